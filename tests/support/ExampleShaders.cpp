/*
 * Loads finished networks into a test catalog, applies shaders to the scene by type, and measures
 * their blocks without a designer.
 */
#include "support/ExampleShaders.h"

#include "scene/NodeShaders.h"
#include "scene/SurfaceShaders.h"
#include "support/Dialogs.h"
#include "support/Printers.h"
#include "support/ShaderOwners.h"

#include <QPainter>

KvShaderDefinition& ExampleShaders::load(ShaderDefinitionType type, const QString& path)
{
    // The base name ends at the first dot, so "Steel.old.net" is added as "Steel".
    KvShaderDefinition& shader = addEmptyShader(root(type), QFileInfo(path).baseName());
    int version = 0;
    EXPECT_TRUE(shader.loadNetwork(version, path)) << path;
    return shader;
}

KvElement* applyExample(const KvShaderDefinition& shader, const KvNode* shape)
{
    using enum ShaderDefinitionType;
    if (shader.type == Light && shader.lightType != LightType::Area) {
        // Announced beforehand, because the prompt runs inside the call that follows. The light is
        // then found as the primary selection. Area lights skip this branch and go to a surface.
        expectAnyDialog([](QDialog& namePrompt) { namePrompt.accept(); });
        applyLightShader(&shader, nullptr, false);
        return kvScene->getPrimarySelection();
    }
    if (shader.type == Volume) {
        applyVolumeToCamera({}, &shader, nullptr, VolumeType::Atmosphere, false, true);
        return kvScene->getCurrentCamera();
    }
    if (shader.type == Imager) {
        applyImagerShader(&shader, nullptr, false, true);
        return kvScene->getCurrentCamera();
    }
    const MaterialList targets = {materialOf(shape)};
    applyShaderToSurfaces(&targets, &shader, true, shader.type, nullptr);
    // Asked for again, so that a material put in place by the call is the one returned.
    return materialOf(shape);
}

void measureBlocks(const KvShaderDefinition& shader)
{
    const QImage thumbnail = shader.getThumbnail();
    // The painter needs a device to measure with, and its size does not matter as nothing is kept.
    QPixmap canvas(1, 1);
    QPainter painter(&canvas);
    for (const auto& block : shader.getBlocks()) {
        // Only the root block makes room for the thumbnail, and only if there is one.
        const bool showsThumbnail = block.get() == shader.findRootBlock() && !thumbnail.isNull();
        block->calcSize(showsThumbnail ? &thumbnail : nullptr, &painter);
    }
}
