// Compiles any text as a shader, and runs what compiles.

#include "Require.h"
#include "rsl/Batch.h"
#include "rsl/Shader.h"
#include "rsl/Texture.h"
#include "rsl/World.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {

// Lengths between about 0.99 and 1.01 pass. A NaN fails the comparison, so it is rejected too.
bool isUnit(glm::vec3 direction)
{
    return std::abs(glm::length(direction) - 1) < 0.01F;
}

/// Holds the evaluator to what it promises a renderer.
class CheckingWorld : public rsl::World, rsl::Texture {
public:
    // Keeps a pointer to the light, which must outlive this world.
    explicit CheckingWorld(const rsl::Shader& light) : m_light{&light} {}

    std::span<const rsl::Light> lights() override { return {&m_light, 1}; }
    // The name "lost" lets a shader reach the case of a missing texture. For other names the world
    // is itself the texture.
    const rsl::Texture* texture(const std::string& name) override { return name == "lost" ? nullptr : this; }
    std::optional<rsl::Value> query(rsl::Query, std::string_view) override { return rsl::Value::number(2); }
    int samples(int wanted) override { return std::min(wanted, 4); }
    /// Cuts endless loops short.
    bool isCancelled() override { return true; }

    void trace(std::span<const rsl::Ray> rays, rsl::RayPurpose, std::span<rsl::Hit> hits) override
    {
        for (size_t i = 0; i < rays.size(); ++i) {
            require(isUnit(rays[i].direction) && rays[i].maxDistance >= 0 && rays[i].bias >= 0);
            // Only rays towards positive x hit, so a shader can meet both outcomes. The other
            // entries stay as the caller passed them.
            if (rays[i].direction.x > 0)
                hits[i] = {1, glm::vec3(1), glm::vec3(1)};
        }
    }

private:
    glm::ivec2 resolution() const override { return {2, 2}; }
    int channels() const override { return 3; }
    bool isEnvironment() const override { return false; }

    glm::vec4 sample(glm::vec2 st, glm::vec2 width) const override
    {
        require(std::isfinite(st.s) && std::isfinite(st.t) && std::isfinite(width.s) && std::isfinite(width.t));
        // The colour is made of the coordinates, so it varies with what the shader asks for.
        return {st, width};
    }

    glm::vec4 sampleDirection(glm::vec3 direction, float angle) const override
    {
        require(isUnit(direction) && std::isfinite(angle));
        return {direction, angle};
    }

    rsl::Light m_light;
};

std::shared_ptr<const rsl::Program> compile(std::string_view source)
{
    rsl::Diagnostics diagnostics;
    auto program = rsl::Program::compile(source, "input.sl", diagnostics);
    // A program must come without diagnostics, and a failure must give at least one.
    require((program != nullptr) == diagnostics.empty());
    return program;
}

void shade(const rsl::Shader& surface, const rsl::Shader& light)
{
    rsl::Batch batch;
    // Both shaders run on this batch, so derivatives are needed as soon as one of them uses them.
    batch.reset(3, surface.program().usesDerivatives() || light.program().usesDerivatives());
    rsl::Globals globals = batch.globals();
    for (int lane = 0; lane < batch.lanes(); ++lane) {
        const float s = 0.4F * static_cast<float>(lane);
        globals.set(rsl::Scalar::s, lane, s);
        for (const rsl::Triple global : {rsl::Triple::P, rsl::Triple::I, rsl::Triple::N})
            globals.set(global, lane, {s, 1 - s, 1});
    }
    CheckingWorld world(light);
    batch.attach(rsl::Role::Surface, &surface);
    batch.run(rsl::Role::Surface, world);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    // Compiled on the first input and kept, as partners for the program under test.
    static const auto anyLight = compile("light a(string __category = \"a\") { illuminate(point(9)) Cl = 1; }");
    static const auto anySurface = compile("surface a(float a = 1) { illuminance(\"-a\", P) Ci += ambient(); }");

    if (const auto program = compile({reinterpret_cast<const char*>(data), size})) {
        const bool isLight = program->type() == rsl::ShaderType::Light;
        // A light is run through the fixed surface, which calls on it. A program of another type
        // takes the surface's role under the fixed light.
        shade(rsl::Shader(isLight ? anySurface : program), rsl::Shader(isLight ? program : anyLight));
    }
    return 0;
}
