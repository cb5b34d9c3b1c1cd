// KvShaderIconView: the commands that act on the current icon's shader.

#include "catalog/ApplyFiles.h"
#include "catalog/CatalogTree.h"
#include "catalog/KvShaderIconView.h"
#include "catalog/KvShaderIconViewItem.h"
#include "catalog/KvShaderItemView.h"
#include "catalog/NewShader.h"
#include "common/FileHelpers.h"
#include "common/MessageBoxes.h"
#include "compile/Compile.h"
#include "designer/KvShaderEditor.h"
#include "editors/KvTinctorNameDlg.h"

#include <QFile>

namespace {

/// Asks until the shader has been renamed, or the user gives up.
bool askAndRename(KvShaderDefinition& shader)
{
    const auto rename = [&](const QString& name) {
        if (!acceptShaderName(name))
            return false;
        // What the compiles wrote under the old name would keep the category from being deleted once it looks empty.
        const QStringList written = filesWrittenBeside(shader);
        const QStringList applied = applyFilesOf(shader);
        if (!shader.rename(name))
            return false;
        removeFiles(written);
        // Otherwise a new shader of the old name would be applied with this one's compile.
        forgetApplyFiles(applied, typeRootOf(shader));
        forgetEarlierApplyFiles(shader);
        return true;
    };
    return !getAcceptedName(QString("Rename Shader (%1)").arg(shader.getName()),
                            "Enter new name of shader:", shader.getName(), rename)
                .isEmpty();
}

/// Asks for the name of a copy until one is free, and gives its path; empty when the user gives up.
QString askForCopyPath(const KvShaderDefinition& shader)
{
    const auto isFree = [&](const QString& name) {
        if (!acceptShaderName(name))
            return false;
        if (QFile::exists(networkFilePath(shader.getFolderPath(), name))) {
            showCritical("Shader Creation Error",
                         QString(R"(The shader named "%1" already exists! Please choose another name.)").arg(name));
            return false;
        }
        return true;
    };
    const QString name = getAcceptedName(QString("Duplicate Shader (%1)").arg(shader.getName()),
                                         "New shader name:", QString("%1 Copy").arg(shader.getName()), isFree);
    return name.isEmpty() ? QString() : networkFilePath(shader.getFolderPath(), name);
}

} // namespace

void KvShaderIconView::editShader()
{
    if (currentShader())
        emit iconItemDoubleClicked(m_currentItem);
}

void KvShaderIconView::renameShader()
{
    KvShaderDefinition* shader = currentShader();
    if (!shader || !askAndRename(*shader))
        return;
    // The file has its new name whether or not the save succeeds.
    shader->label = m_currentItem->caption = shader->getName();
    m_currentItem->setText(shader->getName());
    refresh();
    emit iconItemClicked(m_currentItem);
    if (!shader->saveNetwork())
        KvShaderEditor::reportFailedSave(*shader);
    m_owner->OnChanged.fire(m_owner);
}

void KvShaderIconView::duplicateShader()
{
    const KvShaderDefinition* shader = currentShader();
    const QString path = shader ? askForCopyPath(*shader) : QString();
    if (path.isEmpty())
        return;
    KvShaderDefinition* copy = shader->copyTo(path);
    if (!copy) {
        KvShaderEditor::reportFailedSave(*shader);
        return;
    }
    copy->label = copy->getName();
    forgetEarlierApplyFiles(*copy);
    addShaderItem(copy);
    m_owner->OnChanged.fire(m_owner);
    refresh();
}

void KvShaderIconView::deleteShader()
{
    constexpr int noButton = 1;
    KvShaderDefinition* shader = currentShader();
    if (!shader ||
        askQuestion("Delete Shader", QString(R"(This will delete shader "%1". Are you sure?)").arg(shader->getName()),
                    {"&Yes", "&No"}, noButton, this) == noButton)
        return;
    if (!QFile::remove(shader->filePath) && QFile::exists(shader->filePath)) {
        showCritical("Shader Delete Error",
                     QString(R"(Cannot delete shader "%1." Please check if you have permissions to delete this file.)")
                         .arg(shader->getName()));
        return;
    }
    // Otherwise they would keep its category from being deleted once it looks empty.
    removeFiles(filesWrittenBeside(*shader));
    const QStringList applied = applyFilesOf(*shader);
    const KvShaderDefinition& typeRoot = typeRootOf(*shader);
    takeShader(*shader);
    // Otherwise a new shader of its name would be applied with this one's compile.
    forgetApplyFiles(applied, typeRoot);
    m_owner->OnChanged.fire(m_owner);
    refresh();
}

void KvShaderIconView::exportXML()
{
    if (const KvShaderDefinition* shader = currentShader(); shader && !shader->writeXmlDescription())
        showCritical("Shader Export Error", QString("Cannot export shader to %1").arg(shader->getFolderPath()));
}
