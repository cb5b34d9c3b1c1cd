// KvShaderNotebook: applying the catalog's shaders to what is selected in the scene.

#include "catalog/ApplyFiles.h"
#include "catalog/ApplyTargets.h"
#include "catalog/KvShaderNotebook.h"
#include "catalog/VersionMarker.h"
#include "common/MessageBoxes.h"
#include "common/StandardFolders.h"
#include "compile/Compile.h"
#include "editors/KvNameBlockDlg.h"
#include "editors/KvTinctorNameDlg.h"
#include "kvcore/KvApp.h"
#include "kvcore/scene/KvScene.h"
#include "scene/NodeShaders.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace {

using enum ShaderDefinitionType;

/// One choice from a shader's menu, with the answers that it needs.
struct Request {
    // Held by reference, so a request must not outlive the call that it was made for.
    KvShaderDefinition& shader;
    int which;
    const TUserBlockList* library;
    MaterialList surfaces;
    // Stays empty unless a volume shader goes to a new camera.
    QString cameraName;
    // Asked for volume shaders only. The other types keep this default, which `compileIfStale`
    // passes on when it looks up their folder.
    VolumeType volumeKind = VolumeType::Atmosphere;
};

// Decides whether an empty selection stops the request before any question is asked. Volume and
// light shaders depend on the menu choice: a light for `SelectedLights` needs no surface, one for
// `AreaLightSurfaces` does.
bool needsSurfaces(const KvShaderDefinition& definition, int which)
{
    // The reset item is judged by its category's type. Volume is left out because the user has yet
    // to choose between camera and surfaces; `resetVolume` checks the selection itself once that
    // is known.
    if (isResetItem(definition))
        return definition.categoryType == Surface || definition.categoryType == Displacement;
    return definition.type == Surface || definition.type == Displacement ||
           (definition.type == Volume && which == ApplyTo::VolumeSurfaces) ||
           (definition.type == Light && which == ApplyTo::AreaLightSurfaces);
}

void resetVolume(const MaterialList& surfaces)
{
    constexpr int cameraButton = 0;
    constexpr int surfacesButton = 1;
    // The answer is the position of the button in the list, 0 for the camera and 1 for the
    // surfaces, so the constants and the list must keep the same order.
    const int scope =
        askQuestion("Select scope of volume shader", "Please select the scope of the volume shader to reset.",
                    {"&Camera", "&Surface(s)"}, -1, nullptr, surfacesButton);
    if (scope == cameraButton)
        resetCameraVolume(false);
    else if (surfaces.isEmpty())
        showCritical("Selection Error", "You must first select one or more surfaces to reset a shader.");
    else
        resetVolumeOnSurfaces(&surfaces, false, VolumeType::Atmosphere);
}

void reset(const Request& request)
{
    switch (request.shader.categoryType) {
    case Surface:
        // A null shader asks for the reset; `apply` makes the same call with a shader.
        return applyShaderToSurfaces(&request.surfaces, nullptr, false, Surface, request.library);
    case Displacement:
        return resetDisplacementShader(&request.surfaces, false);
    case Light:
        return resetLightShader();
    case Volume:
        return resetVolume(request.surfaces);
    case Imager:
        return resetImagerShader(false);
    default:
        return;
    }
}

/// Each question after the first offers the name that was refused.
NewVolumeCamera askForUnusedCameraName(const KvShaderDefinition& shader)
{
    // The dialog yields a name and a kind, but `askUntilAccepted` passes on just the name. The
    // kind gets out through this captured variable, which holds the answers of the last dialog.
    NewVolumeCamera camera;
    const auto ask = [&](const QString& refused) {
        // Nothing has been refused at the first question, so it offers a name derived from the
        // shader.
        camera = KvShaderNotebook::getNewCameraName(refused.isEmpty() ? proposeNodeName(shader) : refused);
        return camera.name;
    };
    const auto isUnused = [](const QString& name) {
        if (!kvScene->findNode(name))
            return true;
        showCritical("Shader Execution Error",
                     "A node with the name you chose already exists, please choose another name.");
        return false;
    };
    camera.name = askUntilAccepted(ask, isUnused);
    return camera;
}

/// False when the user cancels.
bool askForVolume(Request& request)
{
    // An existing target needs no name, so the kind of volume is the one question, and this branch
    // never reports a cancel.
    if (request.which != ApplyTo::NewCamera) {
        request.volumeKind = askVolumeTypeToApply();
        return true;
    }
    const NewVolumeCamera camera = askForUnusedCameraName(request.shader);
    request.cameraName = camera.name;
    request.volumeKind = camera.kind;
    return !camera.name.isEmpty();
}

/// False, and the user is told, when the shader had to be compiled and that failed.
bool compileIfStale(const Request& request)
{
    // Scope, type and volume kind together pick the folder whose marker is read, so `askForVolume`
    // must have run before. A volume shader for surfaces can thus be stale while its camera
    // version is current.
    const VolumeScope scope = request.which == ApplyTo::VolumeSurfaces ? VolumeScope::Surface : VolumeScope::Global;
    const QString folder = applyScopeFolder(request.shader.type, scope, request.volumeKind);
    const QString marker = versionMarkerPath(folder, request.shader.getName());
    // Both conditions must hold: a current marker does not help if the presets file of this shader
    // is gone, and a presets file under an old marker is compiled again.
    if (isVersionMarkerCurrent(marker) &&
        QFile::exists(getShaderPresetsPath(folder + request.shader.getName() + ".hvs")))
        return true;

    QString messages;
    if (!compileShaderNetwork(request.shader, request.shader.getBlocks(), request.library, messages)) {
        showCompileFailure(request.shader, messages);
        return false;
    }
    showCompileWarnings(messages);
    // Written last and only after success, so a failed compile leaves the marker as it was and is
    // not mistaken for a finished one.
    writeVersionMarker(marker);
    return true;
}

void apply(const Request& request)
{
    // The names are references into the request, so nothing is copied.
    auto& [shader, which, library, surfaces, cameraName, volumeKind] = request;
    // Both flags are false for the remaining choices, and the camera and imager calls receive them
    // as a pair.
    const bool newCamera = which == ApplyTo::NewCamera;
    const bool currentCamera = which == ApplyTo::CurrentCamera;
    switch (shader.type) {
    case Surface:
        return applyShaderToSurfaces(&surfaces, &shader, false, Surface, library);
    case Displacement:
        return applyDisplacementShader(&surfaces, &shader, false, library);
    case Light:
        // Area lights are applied to surfaces like a material, with `Light` as the type; other
        // choices go to light sources, and the last argument tells whether to the selected ones.
        if (which == ApplyTo::AreaLightSurfaces)
            return applyShaderToSurfaces(&surfaces, &shader, false, Light, library);
        return applyLightShader(&shader, library, which == ApplyTo::SelectedLights);
    case Volume:
        if (which == ApplyTo::VolumeSurfaces)
            return applyVolumeToSurfaces(&surfaces, &shader, false, library, volumeKind);
        return applyVolumeToCamera(cameraName, &shader, library, volumeKind, newCamera, currentCamera);
    case Imager:
        // An imager shader has nothing to do with surfaces, so that choice is ignored.
        if (which != ApplyTo::VolumeSurfaces)
            applyImagerShader(&shader, library, newCamera, currentCamera);
        return;
    default:
        return;
    }
}

} // namespace

// The steps go from cheap to costly: the selection is checked before the user has to answer
// questions, and the answers are in before the compile, which needs the volume kind. The reset
// item branches off early, as it has no network to compile.
void KvShaderNotebook::applyCatalogShader(KvShaderDefinition* definition, int which)
{
    if (!definition)
        return;
    Request request{*definition, which, &blockLibrary, selectedSurfaces()};
    if (needsSurfaces(*definition, which) && request.surfaces.isEmpty()) {
        showCritical("Tinctor : Shader Assignment Error",
                     "You must first select one or more surfaces to assign a shader.");
        return;
    }
    if (isResetItem(*definition)) {
        reset(request);
        return;
    }
    if (definition->type == Volume && !askForVolume(request))
        return;
    // A failed compile has been reported already, and the scene is then left untouched.
    if (compileIfStale(request))
        apply(request);
}

NewVolumeCamera KvShaderNotebook::getNewCameraName(const QString& defaultName)
{
    // The entries must stay in the order of the combo box items below, because the index links
    // them: choosing "Interior" gives index 1 and so `VolumeType::Interior`.
    static constexpr std::array kinds{VolumeType::Atmosphere, VolumeType::Interior, VolumeType::Exterior};

    KvNameBlockDlg dialog(kvApp->getDialogParent());
    dialog.setWindowTitle("Create new Camera");
    dialog.m_nameLabel->setText("Camera name:");
    dialog.m_name->setText(defaultName);
    // Removes whatever entries the dialog has, so that the indices start at 0 with "Atmosphere".
    dialog.m_type->clear();
    dialog.m_type->addItems({"Atmosphere", "Interior", "Exterior"});
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return {dialog.m_name->text(), kinds.at(dialog.m_type->currentIndex())};
}
