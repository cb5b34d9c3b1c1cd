/*
 * Applies shaders to cameras and lights, or resets them, by running scene scripts. An apply
 * function loads the definition's preset, settles the node's name where a new one is wanted,
 * chooses the script's mode and runs it; a reset builds its script from a template and the class
 * of shader to remove. Whatever is missing on the way, such as a definition, a preset or a name,
 * ends the function before the script runs.
 */
#include "scene/NodeShaders.h"

#include "common/MessageBoxes.h"
#include "definitions/KvShaderDefinition.h"
#include "editors/KvTinctorNameDlg.h"
#include "kvcore/scene/KvScene.h"
#include "scene/SceneScript.h"

namespace {

using Report = SceneScript::Report;

struct NamePrompt {
    const char* title;
    const char* label;
    const char* nameTaken;
};

constexpr NamePrompt cameraPrompt{
    .title = "Create new Camera",
    .label = "Camera name:",
    .nameTaken = "A camera node with the name chosen already exists, please choose another name.",
};
constexpr NamePrompt lightPrompt{
    .title = "Create new Light",
    .label = "Light name:",
    .nameTaken = "A light node with the name chosen already exists, please choose another basename.",
};

/// Has the user name the node that the preset is to make, with a name that no node has. False when the user cancels.
bool nameNewNode(SceneScript& preset, const KvShaderDefinition& definition, const NamePrompt& prompt)
{
    // The first suggestion is a free name. After a clash the dialog opens again with the name the
    // user typed, so it can be amended.
    QString name = proposeNodeName(definition);
    while (true) {
        name = getName(prompt.title, prompt.label, name);
        // An empty name counts as cancelling, so a node can't be given one here.
        if (name.isEmpty())
            return false;
        if (!kvScene->findNode(name))
            break;
        showExecutionError(prompt.nameTaken);
    }
    preset.setExternalName(name);
    return true;
}

std::optional<SceneScript> loadPreset(const KvShaderDefinition* definition, const QString& subFolder,
                                      const TUserBlockList* library, Report report)
{
    // Lets callers pass a null definition: they see the same empty result as for a preset that did
    // not load.
    if (!definition)
        return std::nullopt;
    return SceneScript::loadPreset(*definition, subFolder, library, report);
}

void runOnCameras(SceneScript& script, bool newCamera, bool currentCamera)
{
    // A new camera takes precedence when both flags are set. With neither, the script runs without
    // a forced mode.
    if (newCamera)
        script.forceAdd();
    else if (currentCamera)
        script.forceViewport();
    script.run();
}

} // namespace

void applyVolumeToCamera(const QString& cameraName, const KvShaderDefinition* definition, const TUserBlockList* library,
                         VolumeType volumeType, bool newCamera, bool currentCamera)
{
    const QString subFolder = volumeSubFolder(VolumeScope::Global, volumeType);
    if (subFolder.isEmpty())
        return;
    std::optional<SceneScript> preset = loadPreset(definition, subFolder, library, Report::OneLine);
    if (!preset)
        return;
    // The caller supplies the name here and the user is not asked. An empty one leaves the
    // script's external name unset.
    if (newCamera && !cameraName.isEmpty())
        preset->setExternalName(cameraName);
    runOnCameras(*preset, newCamera, currentCamera);
}

void applyImagerShader(const KvShaderDefinition* definition, const TUserBlockList* library, bool newCamera,
                       bool currentCamera)
{
    std::optional<SceneScript> preset = loadPreset(definition, {}, library, Report::TwoLines);
    // The order matters: the user is asked only once the preset has loaded, and only for a new
    // camera. A loaded preset also proves that the definition is not null, which makes the
    // dereference valid.
    if (!preset || (newCamera && !nameNewNode(*preset, *definition, cameraPrompt)))
        return;
    runOnCameras(*preset, newCamera, currentCamera);
}

void applyLightShader(const KvShaderDefinition* definition, const TUserBlockList* library, bool replaceSelected)
{
    std::optional<SceneScript> preset = loadPreset(definition, {}, library, Report::TwoLines);
    if (!preset)
        return;
    // Replacing makes no new light, so the name prompt is passed over.
    if (replaceSelected)
        preset->forceReplace();
    else if (!nameNewNode(*preset, *definition, lightPrompt))
        return;
    preset->run();
}

void resetCameraShader(ShaderDefinitionType definitionType, bool currentCamera, VolumeType volumeType)
{
    QString shaderClass;
    if (definitionType == ShaderDefinitionType::Imager)
        shaderClass = "KvRSLShader.Imager";
    else if (definitionType == ShaderDefinitionType::Volume)
        shaderClass = volumeShaderClass(volumeType);
    // Still empty for any type other than Imager and Volume, or when volumeShaderClass gives no
    // class; there is then nothing to reset.
    if (shaderClass.isEmpty())
        return;

    SceneScript reset = SceneScript::makeReset(ScriptTemplate::T_CAMERA_RESET, shaderClass, Report::TwoLines);
    // A reset never asks for a new camera, hence the fixed false.
    runOnCameras(reset, false, currentCamera);
}

void resetImagerShader(bool currentCamera)
{
    // The volume type is not looked at for an imager, so None merely fills the parameter.
    resetCameraShader(ShaderDefinitionType::Imager, currentCamera, VolumeType::None);
}

void resetCameraVolume(bool currentCamera)
{
    const VolumeType volumeType =
        askVolumeType("Select type of Volume shader", "Please select the type of the Volume shader to reset.");
    resetCameraShader(ShaderDefinitionType::Volume, currentCamera, volumeType);
}

void resetLightShader()
{
    SceneScript::makeReset(ScriptTemplate::T_LIGHT_RESET, {}, Report::OneLine).run();
}

QString proposeNodeName(const KvShaderDefinition& definition)
{
    // Takes the lowest free number, filling gaps: for a definition called Fog, with "Fog 1" and
    // "Fog 3" in the scene, the result is "Fog 2".
    for (int number = 1;; ++number) {
        QString name = definition.getName() + ' ' + QString::number(number);
        if (!kvScene->findNode(name))
            return name;
    }
}

VolumeType askVolumeType(const QString& title, const QString& text, QWidget* parent)
{
    // The user's answer is an index into this array, so its order must match the button texts
    // below: 0 is Atmosphere, 1 Interior, 2 Exterior. An index outside that range makes at()
    // throw.
    constexpr std::array answers = {VolumeType::Atmosphere, VolumeType::Interior, VolumeType::Exterior};
    constexpr int escapeAnswer = 1;
    return answers.at(askQuestion(title, text, {"&Atmosphere", "&Interior", "&Exterior"}, escapeAnswer, parent));
}
