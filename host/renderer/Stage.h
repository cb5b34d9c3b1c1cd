#pragma once

#include "renderer/Quality.h"
#include "renderer/RenderLog.h"
#include "renderer/ShaderLoader.h"
#include "renderer/Shape.h"
#include "renderer/View.h"
#include "renderer/texture/TextureCache.h"
#include "rsl/World.h"

#include <chrono>
#include <stop_token>

namespace preview {

/// The lights that shine on one object.
struct Lighting {
    /// Which of its samples a light stands for, if it is an area light.
    struct Emitter {
        const Shape* shape = nullptr;
        int sample = 0;
    };

    std::vector<rsl::Light> lights;
    /// One for each of the lights.
    std::vector<Emitter> emitters;
};

/// A surface of the scene with all its shaders. Any of them may be null but `surface` and `standIn`.
struct Object {
    Shape shape;
    const KvSceneSnapshot::Surface* source;

    const rsl::Shader* surface = nullptr;
    /// Plain plastic, for when the surface shader has run away.
    const rsl::Shader* standIn = nullptr;
    const rsl::Shader* displacement = nullptr;
    const rsl::Shader* atmosphere = nullptr;
    const rsl::Shader* interior = nullptr;
    const rsl::Shader* exterior = nullptr;
    const rsl::Shader* areaLight = nullptr;
    /// What gives the opacity for shadow rays; without it that is Os.
    const rsl::Shader* shadowSurface = nullptr;

    Lighting lighting;
    bool usesDerivatives = false;
    bool castsShadows = true;
    bool acceptsShadows = true;
    bool seenBySpecularRays = true;
    bool seenByDiffuseRays = true;
};

/// A snapshot made ready for one render: everything is in camera space and every shader is loaded. All threads of
/// the render share it.
class Stage {
public:
    struct Settings {
        QSize size;
        Quality quality;
        glm::vec3 background;
        std::stop_token stop;
        /// When the shaders that still run are to be stopped, so that the render comes to an end.
        std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    };

    /// The snapshot must outlive the stage.
    Stage(const KvSceneSnapshot& snapshot, Settings settings, TextureCache& textureCache);
    Q_DISABLE_COPY_MOVE(Stage)
    ~Stage() = default;

    const KvSceneSnapshot& snapshot() const { return m_snapshot; }
    const Settings& settings() const { return m_settings; }
    const View& view() const { return m_view; }
    /// The width, at a distance of 1, of the cone that one camera ray stands for.
    float sampleAngle() const { return m_view.pixelAngle() * (m_settings.quality.pixelSamples > 1 ? 0.5F : 1); }
    const std::vector<Object>& objects() const { return m_objects; }
    /// Null when the camera has none.
    const rsl::Shader* imager() const { return m_imager; }

    size_t runawayCount() const { return m_shaders.runawayCount(); }
    bool isOutOfTime() const { return std::chrono::steady_clock::now() >= m_settings.deadline; }
    RenderLog& log() { return m_log; }
    RenderTextures& textures() { return m_textures; }

private:
    /// The item's shader of a type for the picture itself, or null.
    const rsl::Shader* load(const KvSceneSnapshot::Item& item, KvRSLShader::ShaderType type, const glm::mat4& toCamera);
    void addObject(const KvSceneSnapshot::Surface& surface);
    const rsl::Shader* loadShadowSurface(const Object& object);
    void applyCameraShaders();
    void applyLights();

    const KvSceneSnapshot& m_snapshot;
    Settings m_settings;
    View m_view;
    RenderLog m_log;
    RenderTextures m_textures;
    ShaderLoader m_shaders{m_log};
    std::vector<Object> m_objects;
    const rsl::Shader* m_imager = nullptr;
};

} // namespace preview
