/*
 * Changes the shaders of scene materials by one of two routes: it swaps the materials for default
 * ones in C++, or it selects the targets and runs a preset or reset script on them. Both routes
 * first walk the scene for the target materials and hold a borrowed selection while they work. The
 * displacement and volume functions are thin wrappers that fix the shader type and the reset flag
 * of the general function.
 */
#include "scene/SurfaceShaders.h"

#include "kvcore/scene/KvScene.h"
#include "scene/BorrowedSelection.h"
#include "scene/SceneScript.h"

#include <QSet>

namespace {

/// Where a material is first met in the scene.
struct Surface {
    // The pointers are borrowed from the scene, so an entry is of use only while its node, shape
    // and material exist.
    KvNode* node;
    KvShape* shape;
    KvMaterial* material;
};

// Walks nodes, shapes and materials in scene order and lists a material once, at the first shape
// that has it: if shapes A and B share a material, the one entry names A. A null list lets all
// materials through, while an empty list matches none. The result is complete before a caller
// changes anything, so replacing materials cannot disturb the walk.
std::vector<Surface> findSurfaces(const MaterialList* materials)
{
    std::vector<Surface> surfaces;
    QSet<const KvMaterial*> handled;
    for (KvNode* node : kvScene->getNodeList()) {
        const KvObject* object = node->getObject();
        // A node without an object has no shapes to look at, so the loop ends before its first
        // pass.
        for (int i = 0; object && i < object->getNumShapes(); ++i) {
            KvShape* shape = object->getShape(i);
            for (int j = 0; j < shape->getNumMaterials(); ++j) {
                KvMaterial* material = shape->getMaterial(j);
                if ((!materials || materials->contains(material)) && !handled.contains(material)) {
                    handled.insert(material);
                    surfaces.push_back({node, shape, material});
                }
            }
        }
    }
    return surfaces;
}

void giveDefaultMaterials(const MaterialList* materials, bool selectMaterials)
{
    const BorrowedSelection selection(selectMaterials);
    for (const Surface& surface : findSurfaces(materials)) {
        auto plain = std::make_unique<KvDefaultMaterial>();
        // The copy comes first, so that the name and label set after it are the ones that stay.
        // The old material is read for the last time before the replacement, which takes ownership
        // of the new one.
        plain->copyFrom(surface.material);
        plain->setName(surface.material->getName());
        plain->setLabel(surface.material->getName());
        surface.shape->replaceMaterial(surface.material, std::move(plain));
    }
}

/// The scripts act on the selection, so for the time of the run the targets are that.
void runOnSurfaces(const SceneScript& script, const MaterialList* materials, bool selectMaterials)
{
    // Must outlive the run, because the selection goes back when this object is destroyed.
    const BorrowedSelection selection(selectMaterials);
    for (const Surface& surface : findSurfaces(materials)) {
        surface.node->select(true);
        // Without the flag just the nodes are selected here, and the script finds the material
        // selection as the borrowed selection left it.
        if (selectMaterials)
            surface.material->select(true);
    }
    script.run();
}

/// Empty for a type that is not added to a surface's own shader.
QString subShaderClass(ShaderDefinitionType definitionType, VolumeType volumeType)
{
    switch (definitionType) {
    case ShaderDefinitionType::Light:
        return "KvRSLShader.LightArea";
    case ShaderDefinitionType::Displacement:
        return "KvRSLShader.Displacement";
    case ShaderDefinitionType::Volume:
        return volumeShaderClass(volumeType);
    default:
        return {};
    }
}

std::optional<SceneScript> makeSurfaceReset(ShaderDefinitionType definitionType, VolumeType volumeType)
{
    const QString shaderClass = subShaderClass(definitionType, volumeType);
    // Surface and other unlisted types end here without a script or a message, as does a volume
    // type for which no class name comes back.
    if (shaderClass.isEmpty())
        return std::nullopt;
    return SceneScript::makeReset(ScriptTemplate::T_SURFACE_RESET, shaderClass, SceneScript::Report::OneLine);
}

std::optional<SceneScript> loadSurfacePreset(const KvShaderDefinition& definition, ShaderDefinitionType definitionType,
                                             const TUserBlockList* library, VolumeType volumeType)
{
    const bool isVolume = definitionType == ShaderDefinitionType::Volume;
    const QString subFolder = isVolume ? volumeSubFolder(VolumeScope::Surface, volumeType) : QString();
    // An empty sub-folder would make loadPreset look in the shader's own folder, so a volume type
    // without a folder has to stop here instead of running a preset of another kind.
    if (isVolume && subFolder.isEmpty())
        return std::nullopt;
    return SceneScript::loadPreset(definition, subFolder, library, SceneScript::Report::OneLine);
}

} // namespace

void applyShaderToSurfaces(const MaterialList* materials, const KvShaderDefinition* definition, bool selectMaterials,
                           ShaderDefinitionType definitionType, const TUserBlockList* library, VolumeType volumeType,
                           bool resetSubShader)
{
    // Past this point a null definition can only mean a reset, which is what makes the dereference
    // below valid. When both a definition and the reset flag are given, the reset wins.
    if (!definition && !resetSubShader) {
        giveDefaultMaterials(materials, selectMaterials);
        return;
    }
    // The script is obtained before the selection is touched, so a declined compile or a failed
    // load leaves the scene as it was.
    const std::optional<SceneScript> script = resetSubShader
                                                  ? makeSurfaceReset(definitionType, volumeType)
                                                  : loadSurfacePreset(*definition, definitionType, library, volumeType);
    if (script)
        runOnSurfaces(*script, materials, selectMaterials);
}

void applyDisplacementShader(const MaterialList* materials, const KvShaderDefinition* definition, bool selectMaterials,
                             const TUserBlockList* library)
{
    applyShaderToSurfaces(materials, definition, selectMaterials, ShaderDefinitionType::Displacement, library);
}

void resetDisplacementShader(const MaterialList* materials, bool selectMaterials)
{
    // The volume type plays no part for a displacement; it is passed only to reach the reset flag
    // behind it.
    applyShaderToSurfaces(materials, nullptr, selectMaterials, ShaderDefinitionType::Displacement, nullptr,
                          VolumeType::None, true);
}

void applyVolumeToSurfaces(const MaterialList* materials, const KvShaderDefinition* definition, bool selectMaterials,
                           const TUserBlockList* library, VolumeType volumeType)
{
    applyShaderToSurfaces(materials, definition, selectMaterials, ShaderDefinitionType::Volume, library, volumeType);
}

void resetVolumeOnSurfaces(const MaterialList* materials, bool selectMaterials, VolumeType volumeType)
{
    applyShaderToSurfaces(materials, nullptr, selectMaterials, ShaderDefinitionType::Volume, nullptr, volumeType, true);
}
