// KvShaderFolderView: moving and copying the shaders that are dropped on a category.

#include "catalog/ApplyFiles.h"
#include "catalog/KvShaderFolderView.h"
#include "catalog/KvShaderIconView.h"
#include "catalog/TMyTextDrag.h"
#include "common/FileHelpers.h"
#include "common/MessageBoxes.h"
#include "compile/Compile.h"
#include "definitions/KvShaderDefinition.h"
#include "kvcore/KvFileIO.h"

#include <QDropEvent>
#include <QFile>

namespace {

struct ShaderDrop {
    KvShaderIconView& source;
    KvShaderDefinition& shader;
    KvShaderDefinition& target;
    QString targetPath;
};

/// Nothing unless a shader of the catalog is over another category of its type.
std::optional<ShaderDrop> validateDrop(const KvShaderFolderView& view, const QDropEvent& event)
{
    KvShaderIconView* source = TMyTextDrag::sourceOf(event);
    KvShaderDefinition* shader = source ? source->draggedDefinition : nullptr;
    KvShaderDefinition* target = KvShaderFolderView::folderDefinition(view.itemAt(event.pos()));
    if (!shader || !target || target->categoryType != shader->type || target == shader->parent)
        return std::nullopt;
    return ShaderDrop{*source, *shader, *target,
                      target->getFolderPath() + '/' + KvFileIO::getShortFileName(shader->filePath)};
}

void reportCopyError()
{
    showCritical("Shader Copy Error", "Cannot copy the shader to the target category.");
}

void copyShader(const ShaderDrop& drop)
{
    const KvShaderDefinition* copy =
        QFile::exists(drop.targetPath) ? nullptr : drop.shader.copyTo(drop.targetPath, &drop.target);
    if (!copy) {
        reportCopyError();
        return;
    }
    forgetEarlierApplyFiles(*copy);
}

void moveShader(const ShaderDrop& drop)
{
    // The next compile writes them anew in the target category; left behind, they would keep this one from being
    // deleted once it looks empty.
    const QStringList written = filesWrittenBeside(drop.shader);
    const QStringList applied = applyFilesOf(drop.shader);
    if (!copyFile(drop.shader.filePath, drop.targetPath, true)) {
        reportCopyError();
        return;
    }
    if (!QFile::remove(drop.shader.filePath)) {
        QFile::remove(drop.targetPath);
        showCritical("Shader Move Error", QString(R"(Cannot remove the shader "%1" from its category. Please check if )"
                                                  "you have permissions to change this folder.")
                                              .arg(drop.shader.getName()));
        return;
    }
    removeFiles(written);
    KvShaderDefinition* moved = drop.target.addChild(drop.source.takeShader(drop.shader));
    moved->filePath = drop.targetPath;
    // Its preset stays in the old category, where a new shader of its name would be applied with it.
    forgetApplyFiles(applied, typeRootOf(*moved));
    forgetEarlierApplyFiles(*moved, applied);
}

} // namespace

void KvShaderFolderView::dragEnterEvent(QDragEnterEvent* event)
{
    event->accept();
}

void KvShaderFolderView::dragMoveEvent(QDragMoveEvent* event)
{
    event->setAccepted(validateDrop(*this, *event).has_value());
}

void KvShaderFolderView::dropEvent(QDropEvent* event)
{
    const std::optional<ShaderDrop> drop = validateDrop(*this, *event);
    event->setAccepted(drop.has_value());
    if (!drop)
        return;
    if (event->keyboardModifiers().testFlag(Qt::ControlModifier))
        copyShader(*drop);
    else
        moveShader(*drop);
    drop->source.refresh();
}
