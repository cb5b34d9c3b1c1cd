/*
 * Answers what a shader asks about the render as a whole by passing each request on to the Stage
 * that all threads share. Named queries go through query(), which gives nullopt for a kind or name
 * it does not know. SurfaceWorld answers attributes and ray information itself and falls back on
 * this for the rest, so an imager, which runs with a plain StageWorld, gets nullopt for those.
 */
#include "renderer/StageWorld.h"

#include "renderer/KvDelightRenderer.h"
#include "renderer/Stage.h"

namespace preview {
namespace {

std::optional<rsl::Value> rendererInfo(std::string_view name)
{
    if (name == "renderer")
        return rsl::Value::string(KvDelightRenderer::displayName);
    if (name == "version")
        return rsl::Value::array({1, 0, 0, 0});
    if (name == "versionstring")
        return rsl::Value::string("1.0.0.0");
    return std::nullopt;
}

} // namespace

std::optional<glm::mat4> StageWorld::spaceToCurrent(std::string_view name)
{
    return m_stage.view().spaceToCamera(name);
}

const rsl::Texture* StageWorld::texture(const std::string& name)
{
    return m_stage.textures().find(name);
}

std::optional<rsl::Value> StageWorld::query(rsl::Query query, std::string_view name)
{
    if (query == rsl::Query::Option)
        return option(name);
    if (query == rsl::Query::RendererInfo)
        return rendererInfo(name);
    return std::nullopt;
}

void StageWorld::warn(const std::string& text)
{
    m_stage.log().warn(text);
}

void StageWorld::print(const std::string& text)
{
    m_stage.log().print(text);
}

bool StageWorld::isCancelled()
{
    return m_stage.settings().stop.stop_requested();
}

bool StageWorld::isOutOfTime()
{
    // A limit apart from isCancelled(): it is never reached while the deadline keeps its default.
    return m_stage.isOutOfTime();
}

std::optional<rsl::Value> StageWorld::option(std::string_view name) const
{
    const View& view = m_stage.view();
    const auto width = float(view.size().width());
    const auto height = float(view.size().height());
    if (name == "Format" || name == "DeviceResolution")
        return rsl::Value::array({width, height, 1});
    // Both sizes are floats by now, so 640 by 480 gives 1.333 and not 1.
    if (name == "FrameAspectRatio")
        return rsl::Value::number(width / height);
    if (name == "CropWindow")
        return rsl::Value::array({0, 1, 0, 1});
    if (name == "Clipping")
        return rsl::Value::array({view.clipping().x, view.clipping().y});
    // Start and end are the same, so the interval has no length.
    if (name == "Shutter")
        return rsl::Value::array({m_stage.snapshot().time, m_stage.snapshot().time});
    return std::nullopt;
}

} // namespace preview
