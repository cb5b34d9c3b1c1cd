#pragma once

#include "rsl/Batch.h"
#include "rsl/Shader.h"
#include "rsl/World.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>

/// Throws, with the compiler's messages, when the source does not compile.
std::shared_ptr<const rsl::Program> programOf(const std::string& source);

/// The compiler's messages for a source named "test.sl".
std::string errorsOf(const std::string& source);

testing::AssertionResult isNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4F);

/// A world whose contents a test lays out, and that keeps what shaders say.
struct TestWorld : rsl::World {
    rsl::Shader& addLight(const std::string& source, float weight = 1);

    std::span<const rsl::Light> lights() override { return lightList; }
    std::optional<glm::mat4> spaceToCurrent(std::string_view name) override;
    const rsl::Texture* texture(const std::string& name) override { return textures[name]; }
    std::optional<rsl::Value> query(rsl::Query query, std::string_view name) override;
    void warn(const std::string& text) override { warnings.push_back(text); }
    void print(const std::string& text) override { printed += text; }

    std::deque<rsl::Shader> lightShaders;
    std::vector<rsl::Light> lightList;
    std::map<std::string, const rsl::Texture*> textures;
    std::vector<std::string> warnings;
    std::string printed;
};

/// A row of points on the plane P = (2u, 3v, 5), facing an eye at the origin, with s = u = 0, 0.25, 0.5, 0.75 and
/// t = v = 0.5. "world" space is current space moved by (10, 0, 0) and doubled.
class Patch {
public:
    static constexpr int points = 4;
    static constexpr float step = 1.0F / 1024;

    explicit Patch(bool withNeighbours = true);

    rsl::Shader& attach(rsl::Role role, const std::string& source, const glm::mat4& shaderToCurrent = glm::mat4(1));
    /// Runs the statements as a surface shader and gives Ci at each point.
    std::vector<glm::vec3> shade(rsl::World& world, const std::string& statements);
    std::vector<glm::vec3> values(rsl::Triple global);

    rsl::Batch batch;

private:
    std::deque<rsl::Shader> m_shaders;
};

/// The first component of Ci at each point of a patch.
std::vector<float> redOf(const std::string& statements, rsl::World& world);
std::vector<float> redOf(const std::string& statements);
