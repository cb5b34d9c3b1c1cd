/*
 * Prepares a snapshot for rendering: objects with their shaders in camera space, the lights that
 * reach each object, and the depth of the scene. The constructor's steps build on each other.
 * Camera volumes fill gaps in objects that exist already, lights look for emitters among all
 * objects, and the check for derivatives reads the finished lights. Lighting holds pointers to the
 * shapes in `m_objects`, so that container must not change once lights are applied.
 */
#include "renderer/Stage.h"

#include <algorithm>

namespace preview {
namespace {

using SnapshotShader = KvSceneSnapshot::Shader;

/// An item's last shader of a type that takes part in a pass.
const SnapshotShader* findShader(const KvSceneSnapshot::Item& item, KvRSLShader::ShaderType type,
                                 bool SnapshotShader::*pass = &SnapshotShader::inBeautyPass)
{
    // Searching from the back finds the last match. The result points into the snapshot, which
    // therefore has to outlive it.
    const auto found = std::find_if(item.shaders.rbegin(), item.shaders.rend(),
                                    [&](const SnapshotShader& shader) { return shader.type == type && shader.*pass; });
    return found == item.shaders.rend() ? nullptr : &*found;
}

float numberIn(const KvShaderValues& values, const QString& name, float absent)
{
    const auto found = values.find(name);
    // An entry without numbers counts as absent too, so an attribute that holds only a text gets
    // the default.
    return found == values.end() || found->second.numbers.empty() ? absent : found->second.numbers.front();
}

QString textIn(const KvShaderValues& values, const QString& name)
{
    const auto found = values.find(name);
    return found == values.end() ? QString() : found->second.text;
}

void readVisibility(Object& object)
{
    const KvSceneSnapshot::Surface& surface = *object.source;
    // Whatever is not set is on; only an explicit 0 switches it off.
    const auto isOn = [&](const char* attribute) { return numberIn(surface.attributes, attribute, 1) != 0; };
    // The attribute may be a number or a text. A text without numbers passes `isOn`, so
    // "transparent" needs the second test.
    object.castsShadows = surface.castsShadows && isOn("visibility:transmission") &&
                          textIn(surface.attributes, "visibility:transmission") != "transparent";
    object.seenBySpecularRays = isOn("visibility:trace") && isOn("visibility:specular");
    object.seenByDiffuseRays = isOn("visibility:trace") && isOn("visibility:diffuse");
    if (const SnapshotShader* shader = findShader(surface, KvRSLShader::Surface))
        object.acceptsShadows = numberIn(shader->tokens, "__noshadows", 0) == 0;
}

bool usesDerivatives(const Object& object)
{
    const auto differentiates = [](const rsl::Shader* shader) { return shader && shader->program().usesDerivatives(); };
    // A displacement counts whatever its program says. Lights count as well, so this gives the
    // full answer only after `applyLights`.
    return object.displacement || differentiates(object.surface) ||
           std::ranges::any_of(object.lighting.lights, differentiates, &rsl::Light::shader);
}

} // namespace

// The view reads the size from `m_settings` because the parameter has been moved from by then; the
// member must be declared before `m_view`.
Stage::Stage(const KvSceneSnapshot& snapshot, Settings settings, TextureCache& textureCache)
    : m_snapshot(snapshot), m_settings(std::move(settings)), m_view(snapshot.camera.lens, m_settings.size),
      m_textures(textureCache)
{
    for (const KvSceneSnapshot::Surface& surface : snapshot.surfaces)
        addObject(surface);
    applyCameraShaders();
    applyLights();

    // Starting at 0 keeps the depth from being negative when the scene is empty or lies behind the
    // camera.
    float farthest = 0;
    for (Object& object : m_objects) {
        object.usesDerivatives = usesDerivatives(object);
        farthest = std::max(farthest, object.shape.farthestDepth());
    }
    m_view.setFarthestDepth(farthest);
}

const rsl::Shader* Stage::load(const KvSceneSnapshot::Item& item, KvRSLShader::ShaderType type,
                               const glm::mat4& toCamera)
{
    const SnapshotShader* shader = findShader(item, type);
    return shader ? m_shaders.load(*shader, toCamera) : nullptr;
}

void Stage::addObject(const KvSceneSnapshot::Surface& surface)
{
    const glm::mat4 toCamera = m_view.worldToCamera() * surface.toWorld;
    Object object{Shape(surface.kind, toCamera), &surface};
    // Loaded for every object, even if its own surface shader works. Only the file is given, since
    // host shaders are found by name.
    object.standIn = m_shaders.load({.file = KvHostShader::plastic}, toCamera);
    object.surface = load(surface, KvRSLShader::Surface, toCamera);
    if (!object.surface)
        object.surface = object.standIn;
    object.displacement = load(surface, KvRSLShader::Displacement, toCamera);
    object.atmosphere = load(surface, KvRSLShader::VolumeAtmosphere, toCamera);
    object.interior = load(surface, KvRSLShader::VolumeInterior, toCamera);
    object.exterior = load(surface, KvRSLShader::VolumeExterior, toCamera);
    object.areaLight = load(surface, KvRSLShader::LightArea, toCamera);
    // Needs `surface` to be settled, as it may return that very shader.
    object.shadowSurface = loadShadowSurface(object);
    readVisibility(object);
    m_objects.push_back(std::move(object));
}

/// Running a shader for every shadow ray is dear, so it takes the shader's passes or an attribute to ask for that.
const rsl::Shader* Stage::loadShadowSurface(const Object& object)
{
    const KvSceneSnapshot::Surface& surface = *object.source;
    const SnapshotShader* shader = findShader(surface, KvRSLShader::Surface, &SnapshotShader::inShadowPass);
    // Without a shader in the shadow pass, either attribute can still ask for the one from the
    // beauty pass.
    if (!shader && (textIn(surface.attributes, "shade:transmissionhitmode") == "shader" ||
                    textIn(surface.attributes, "visibility:transmission") == "shader"))
        shader = findShader(surface, KvRSLShader::Surface);
    // The host's plastic is worth running for shadows only when a map varies its opacity. Null
    // means that no shader runs for shadow rays.
    if (!shader || (shader->file == KvHostShader::plastic && textIn(shader->tokens, "OpacityValueMap").isEmpty()))
        return nullptr;

    // Both searches return pointers into the snapshot, so equal pointers mean the same entry, and
    // the shader loaded for the object is used again. A separate shadow shader gets an instance of
    // its own.
    const rsl::Shader* loaded = shader == findShader(surface, KvRSLShader::Surface)
                                    ? object.surface
                                    : m_shaders.load(*shader, object.shape.toCamera());
    // A program that does not set opacity could not change a shadow, so it is left out here.
    return loaded && loaded->program().setsOpacity() ? loaded : nullptr;
}

/// The camera's volumes fill the whole scene: they hold for every object that has none of its own.
void Stage::applyCameraShaders()
{
    // The identity makes camera space the imager's own space, while the volumes below are placed
    // in world space.
    m_imager = load(m_snapshot.camera, KvRSLShader::Imager, glm::mat4(1));
    for (const auto& [type, member] : {std::pair{KvRSLShader::VolumeAtmosphere, &Object::atmosphere},
                                       {KvRSLShader::VolumeInterior, &Object::interior},
                                       {KvRSLShader::VolumeExterior, &Object::exterior}}) {
        // Loaded once for each type and shared by all objects without their own. When the camera
        // has none either, the null changes nothing.
        const rsl::Shader* volume = load(m_snapshot.camera, type, m_view.worldToCamera());
        for (Object& object : m_objects) {
            if (!(object.*member))
                object.*member = volume;
        }
    }
}

void Stage::applyLights()
{
    Lighting common;
    for (const KvSceneSnapshot::Light& light : m_snapshot.lights) {
        if (const rsl::Shader* shader = load(light, KvRSLShader::Light, m_view.worldToCamera() * light.toWorld)) {
            // `lights` and `emitters` run in parallel: the same index means the same light. A
            // light without an area gets an empty emitter to keep them in step, and one whose
            // shader fails to load enters neither list.
            common.lights.push_back({shader});
            common.emitters.emplace_back();
        }
    }

    const int samples = m_settings.quality.areaLightSamples;
    for (Object& object : m_objects) {
        object.lighting = common;
        for (const Object& emitter : m_objects) {
            // A convex shape cannot shine on itself.
            if (!emitter.areaLight || &emitter == &object)
                continue;
            for (int sample = 0; sample < samples; ++sample) {
                // Each point of an emitter is a light of its own with an equal part of the weight.
                // Four samples give four entries of 1/4, so brightness does not depend on the
                // quality. With one plain light, two other emitters and 8 samples, an object has 1
                // + 2 · 8 = 17 lights.
                object.lighting.lights.push_back({emitter.areaLight, 1 / float(samples)});
                object.lighting.emitters.push_back({&emitter.shape, sample});
            }
        }
    }
}

} // namespace preview
