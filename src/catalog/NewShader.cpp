/*
 * Creates a shader in a category: it asks for a name, refuses one whose file exists, then adds a
 * definition with a default network and saves it. A definition that cannot be saved is taken out
 * of the category again, so a failure leaves no entry without a file. Messages about a taken name
 * or a failed save come from `createNewShader`, those about a malformed name from
 * `acceptShaderName`.
 */
#include "catalog/NewShader.h"

#include "catalog/ApplyFiles.h"
#include "catalog/CatalogTree.h"
#include "common/MessageBoxes.h"
#include "common/StandardFolders.h"
#include "definitions/types/LightShaderName.h"
#include "editors/KvTinctorNameDlg.h"
#include "editors/NameRules.h"

#include <QFile>

namespace {

constexpr char errorTitle[] = "Shader Creation Error";

QString askForName(ShaderDefinitionType type, LightType& lightType)
{
    // The refused name is ignored, so the question for a non-light shader starts with an empty
    // field each time. For a light, the dialog also fills in `lightType`.
    const auto ask = [&](const QString& /*refused*/) {
        if (type == ShaderDefinitionType::Light)
            return getLightShaderName(lightType);
        return getName(QString("Create new %1 shader").arg(shaderTypeFolder(type)), "Shader name:", {});
    };
    return askUntilAccepted(ask, acceptShaderName);
}

KvShaderDefinition* addSavedShader(KvShaderDefinition& category, const QString& path, LightType lightType)
{
    KvShaderDefinition* shader = category.addChild(category.copyDetached(path));
    shader->label = shader->getName();
    shader->type = category.categoryType;
    shader->lightType = lightType;
    shader->createDefaultNetwork();
    // The apply files are dealt with only after the save has succeeded; a failed attempt leaves
    // them alone.
    if (shader->saveNetwork()) {
        forgetEarlierApplyFiles(*shader);
        return shader;
    }
    category.removeChild(shader);
    return nullptr;
}

} // namespace

bool acceptShaderName(const QString& name)
{
    const bool accepted = isShaderName(name);
    if (!accepted)
        showCritical("Shader Name Error",
                     QString(R"(The shader name "%1" is invalid! Please use a different name)").arg(name));
    return accepted;
}

KvShaderDefinition* createNewShader(KvShaderDefinition& category)
{
    LightType lightType = LightType::None;
    const QString name = askForName(category.categoryType, lightType);
    // An empty name means that the user cancelled, so no message follows.
    if (name.isEmpty())
        return nullptr;

    const QString path = networkFilePath(category.getFolderPath(), name);
    // This check comes before anything is added or saved, so an existing shader's file is not
    // overwritten.
    if (QFile::exists(path)) {
        showCritical(errorTitle, QString(R"(A shader named "%1" already exists in the directory specified! )"
                                         "Please choose another name.")
                                     .arg(name));
        return nullptr;
    }
    KvShaderDefinition* shader = addSavedShader(category, path, lightType);
    if (!shader) {
        showCritical(errorTitle,
                     QString(R"(The shader named "%1" could not be created in the directory specified! Please )"
                             "choose another name or check that you have write permission to the directory.")
                         .arg(name));
    }
    return shader;
}
