/*
 * Reads the scene into a snapshot in a fixed order: camera, lights, then surfaces by render
 * priority. Each passes through `captureItem`, which publishes the current node, runs the scripts
 * of its shaders and collects their tokens and attributes. The order matters, because a script can
 * change what is read after it, and because the head lamp, used when no light counts, is placed by
 * the camera's lens.
 */
#include "kvcore/render/KvSceneCapture.h"

#include "kvcore/KvApp.h"
#include "kvcore/render/KvRenderMgr.h"

#include <glm/ext/matrix_transform.hpp>

namespace {

using Snapshot = KvSceneSnapshot;

struct PlacedShape {
    KvNode* node;
    const KvShape* shape;
    int priority;
};

// The shape's own material sets the base, normal if it is no shader material. Other materials of
// the node can only raise it, and only if they propagate: low with a propagating high gives high,
// while high with a propagating low stays high.
int priorityOf(const KvNode& node, const KvShape& shape)
{
    const auto* own = qobject_cast<const KvShaderMaterial*>(shape.getMaterial());
    int priority = own ? own->getRenderPriority() : KvRenderMgr::RENDER_PRIORITY_NORMAL;
    for (const KvMaterial* material : node.getMaterials()) {
        const auto* other = qobject_cast<const KvShaderMaterial*>(material);
        if (other && other->propagatesRenderPriorityToNodes())
            priority = std::max(priority, other->getRenderPriority());
    }
    return priority;
}

std::vector<PlacedShape> shapesByPriority()
{
    std::vector<PlacedShape> shapes;
    for (KvNode* node : kvScene->getNodeList()) {
        for (const KvShape* shape : node->getShapes()) {
            // A shape flattened by a zero scale, for example, has no inverse transform. It is left
            // out, and no scripts run on its behalf.
            if (isInvertible(node->getWorldTransform() * shape->getTransform()))
                shapes.push_back({node, shape, priorityOf(*node, *shape)});
        }
    }
    // Highest priority first, which also decides whose scripts run first. The stable sort keeps
    // scene order among equals.
    std::ranges::stable_sort(shapes, std::greater(), &PlacedShape::priority);
    return shapes;
}

glm::vec3 colorOf(const KvColorProperty& property)
{
    const QColor color = property.getColorValue();
    return {color.redF(), color.greenF(), color.blueF()};
}

/// Every light shader gets these, whether or not it linked the two properties.
KvShaderValues standardTokens(const KvLight& light)
{
    const glm::vec3 rgb = colorOf(*light.getColorControl());
    const KvShaderValue color{KvShaderValue::Type::Color, {rgb.r, rgb.g, rgb.b}, {}};
    // Tokens go by parameter name, so the colour is given under both spellings.
    return {{"intensity", KvShaderValue::fromFloat(light.getIntensityControl()->getValue())},
            {"lightcolor", color},
            {"lightColor", color}};
}

/// A light from the camera alone shows no shadows and little form. So half of the head lamp shines over the viewer's
/// left shoulder, and the two halves together give a surface that faces the camera a light of 1.
std::vector<Snapshot::Light> headLamp(const KvLens& lens)
{
    const auto lamp = [](const glm::mat4& toWorld, KvShaderValues tokens) {
        return Snapshot::Light{
            {"Head Lamp", {{KvRSLShader::Light, KvHostShader::distantLight, {}, std::move(tokens)}}, {}}, toWorld};
    };
    const glm::vec3 shoulder = glm::normalize(glm::vec3(-0.75F, 0.65F, 1));
    // `lookAt` maps world to view, so its inverse puts the lamp at the shoulder with its -Z
    // towards the origin, the direction in which host lights shine.
    const glm::mat4 fromShoulder = glm::inverse(glm::lookAt(shoulder, glm::vec3(0), glm::vec3(0, 1, 0)));
    // `shoulder.z` is the cosine between the slanted light and a surface facing the camera, 1 /
    // 1.409 = 0.71. An intensity of 0.5 / 0.71 = 0.70 therefore adds 0.5 there, and the straight
    // lamp adds the other 0.5.
    return {lamp(lens.toWorld,
                 {{"intensity", KvShaderValue::fromFloat(0.5)}, {"__nonspecular", KvShaderValue::fromFloat(1)}}),
            lamp(lens.toWorld * fromShoulder, {{"intensity", KvShaderValue::fromFloat(0.5 / shoulder.z)},
                                               {"shadowmap", KvShaderValue::fromString("raytrace")}})};
}

} // namespace

KvSceneCapture::KvSceneCapture(QString shaderExtension, KvNode*& currentNode)
    : m_shaderExtension(std::move(shaderExtension)), m_currentNode(currentNode)
{
}

Snapshot KvSceneCapture::capture(KvCamera& camera, KvTime time)
{
    Snapshot snapshot;
    // The divisor is ticks per second: at 160 ticks a frame and 30 frames a second, 2400 ticks
    // would give 0.5.
    snapshot.time = static_cast<float>(time) / (KvScene::getTimeStep() * KvScene::framesPerSecond);
    // Braces evaluate from left to right, so the camera's scripts have run before its lens is
    // read.
    snapshot.camera = {captureItem(camera, camera), camera.getLens()};
    for (KvLight* light : kvScene->getLightList()) {
        // A shader light counts even without a shader: that is how a scene lit by area lights turns the head lamp off.
        if (light->getNumShaders() > 0 || qobject_cast<KvShaderLight*>(light))
            snapshot.lights.push_back(captureLight(*light));
    }
    if (snapshot.lights.empty())
        snapshot.lights = headLamp(snapshot.camera.lens);
    for (const PlacedShape& placed : shapesByPriority())
        snapshot.surfaces.push_back(captureSurface(*placed.node, *placed.shape));
    return snapshot;
}

Snapshot::Item KvSceneCapture::captureItem(KvShaderOwner& owner, KvNode& node)
{
    // Set before any script runs. A material shared by several nodes is evaluated anew for each,
    // so its scripts can answer differently per node.
    m_currentNode = &node;
    Snapshot::Item item{owner.getName(), {}, {}};
    // A copy, because the scripts may add and remove shaders.
    for (KvRSLShader* shader : QList(owner.getShaders())) {
        auto [tokens, attributes] = shader->evaluate();
        // Asked for after `evaluate`, so that a file chosen by a script counts.
        const QString file = shader->getShaderFile();
        item.shaders.push_back({
            .type = shader->getShaderType(),
            .file = file,
            .path = QDir(kvApp->getGeneratedShadersPath()).absoluteFilePath(file + '.' + m_shaderExtension),
            .tokens = std::move(tokens),
            .inBeautyPass = shader->isActiveInBeautyPass() && !shader->isOnlyInShadowPass(),
            .inShadowPass = shader->isActiveInShadowPass(),
        });
        // `merge` keeps what the target already has, so the later shader wins: if the first sets
        // an attribute to 1 and the second sets it to 0, the item ends with 0.
        attributes.merge(item.attributes);
        item.attributes = std::move(attributes);
    }
    return item;
}

Snapshot::Surface KvSceneCapture::captureSurface(KvNode& node, const KvShape& shape)
{
    KvMaterial& material = *shape.getMaterial();
    // The scripts run first here too; transform, colour, opacity and shadow flag are read after
    // them.
    Snapshot::Surface surface{captureItem(material, node),
                              shape.getKind(),
                              node.getWorldTransform() * shape.getTransform(),
                              colorOf(*material.getDiffuseProperty()),
                              static_cast<float>(material.getOpacityProperty()->getValue()),
                              node.castsShadows()};
    const auto showsSurface = [](const Snapshot::Shader& shader) {
        return shader.type == KvRSLShader::Surface && shader.inBeautyPass;
    };
    // The snapshot promises a surface shader for the beauty pass. The added one gets its type and
    // `inBeautyPass` from the defaults.
    if (std::ranges::none_of(surface.shaders, showsSurface))
        surface.shaders.push_back({.file = KvHostShader::plastic, .inShadowPass = false});
    return surface;
}

Snapshot::Light KvSceneCapture::captureLight(KvLight& light)
{
    const auto* shaderLight = qobject_cast<const KvShaderLight*>(&light);
    // With the identity instead, the shader space of the light is world space.
    const bool local = !shaderLight || shaderLight->usesLocalShaderSpace();
    Snapshot::Light captured{captureItem(light, light), local ? light.getWorldTransform() : glm::mat4(1)};
    for (Snapshot::Shader& shader : captured.shaders) {
        // Tokens the shader already has win over the light's controls: its own intensity of 2
        // stays 2 when the control says 1.
        shader.tokens.merge(standardTokens(light));
        // A shader light's render-time script sees to its shadows.
        if (!shaderLight && light.getShadowType() != KvLight::None) {
            const bool traced = light.getShadowType() == KvLight::Raytraced;
            // Assigned rather than merged, so the light's shadow setting replaces a value the
            // shader brought.
            shader.tokens["shadowmap"] = KvShaderValue::fromString(traced ? "raytrace" : light.getShadowMapPath());
        }
    }
    return captured;
}
