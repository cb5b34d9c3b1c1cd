/*
 * Holds the helpers that the shader tests share: compiling a source or collecting its errors, a
 * world with fixed answers, and a small patch to run shaders on. programOf turns source text into
 * a program, which addLight and Patch::attach wrap in shaders that the world or the patch keeps
 * alive. Patch::shade attaches the statements as a surface, runs the batch against a world and
 * reads back Ci; redOf is the short form that keeps the first component. The globals set by the
 * Patch constructor are the numbers on which expected values in the tests are based.
 */
#include "rsl/Patch.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace rsl;
using glm::vec3;

std::shared_ptr<const Program> programOf(const std::string& source)
{
    Diagnostics diagnostics;
    auto program = Program::compile(source, "test.sl", diagnostics);
    // The source follows the messages, since a test that builds it from pieces would otherwise not
    // show what was compiled.
    if (!program)
        throw std::runtime_error(format(diagnostics) + source);
    return program;
}

std::string errorsOf(const std::string& source)
{
    Diagnostics diagnostics;
    const bool compiled = Program::compile(source, "test.sl", diagnostics) != nullptr;
    // Holds for any source: a failure must say why, and a success must leave no diagnostics.
    EXPECT_EQ(compiled, diagnostics.empty());
    return format(diagnostics);
}

testing::AssertionResult isNear(vec3 actual, vec3 expected, float tolerance)
{
    // The tolerance applies to the length of the difference, not to each component. A NaN makes
    // the comparison false and so counts as not near.
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.x << ' ' << actual.y << ' ' << actual.z << " is not " << expected.x
                                       << ' ' << expected.y << ' ' << expected.z;
}

Shader& TestWorld::addLight(const std::string& source, float weight)
{
    // A deque does not move its elements when it grows at the end, so the pointer kept in
    // lightList and the reference handed to the caller stay valid as more lights are added. With a
    // vector they would dangle.
    Shader& shader = lightShaders.emplace_back(programOf(source));
    lightList.push_back({&shader, weight});
    return shader;
}

std::optional<glm::mat4> TestWorld::spaceToCurrent(std::string_view name)
{
    if (name == "world")
        return glm::scale(glm::translate(glm::mat4(1), vec3(10, 0, 0)), vec3(2));
    return name == "camera" ? std::optional(glm::mat4(1)) : std::nullopt;
}

std::optional<Value> TestWorld::query(Query query, std::string_view name)
{
    // depth() in the shaders uses "Clipping", with 1 and 11 as the near and far distance. Other
    // names give nothing, which lets tests check a query that fails.
    if (query == Query::Option && name == "Format")
        return Value::array({320, 240, 1});
    if (query == Query::Option && name == "Clipping")
        return Value::array({1, 11});
    if (query == Query::RayInfo && name == "type")
        return Value::string("camera");
    return std::nullopt;
}

Patch::Patch(bool withNeighbours)
{
    batch.reset(points, withNeighbours);
    Globals globals = batch.globals();
    // There are more lanes than points when neighbours are on. The remainder gives the point that
    // a neighbour lane belongs to, so it takes over that point's values before its own offset is
    // added.
    for (int lane = 0; lane < batch.lanes(); ++lane) {
        const int point = lane % points;
        // Only the u neighbour is shifted in u and only the v neighbour in v. For point 2 they
        // hold u = 0.5 + 1 / 1024 and v = 0.5 + 1 / 1024, and derivatives come from these
        // differences.
        const float u = static_cast<float>(point) / points + (lane == batch.uNeighbour(point) ? step : 0);
        const float v = 0.5F + (lane == batch.vNeighbour(point) ? step : 0);
        for (const Scalar global : {Scalar::u, Scalar::s})
            globals.set(global, lane, u);
        for (const Scalar global : {Scalar::v, Scalar::t})
            globals.set(global, lane, v);
        for (const Triple global : {Triple::P, Triple::I})
            globals.set(global, lane, {2 * u, 3 * v, 5});
        batch.setSeed(point, static_cast<std::uint32_t>(point));
    }
    // The normal points back at the eye, against the +z that the cross product of dPdu and dPdv
    // would give.
    globals.fill(Triple::N, {0, 0, -1});
    globals.fill(Triple::Ng, {0, 0, -1});
    globals.fill(Triple::dPdu, {2, 0, 0});
    globals.fill(Triple::dPdv, {0, 3, 0});
    // du and dv must equal the offset of the neighbours, or a derivative would be off by their
    // ratio.
    globals.fill(Scalar::du, step);
    globals.fill(Scalar::dv, step);
}

Shader& Patch::attach(Role role, const std::string& source, const glm::mat4& shaderToCurrent)
{
    // The batch is given a pointer to the shader, so the deque must keep it in place while further
    // shaders are attached.
    Shader& shader = m_shaders.emplace_back(programOf(source), shaderToCurrent);
    batch.attach(role, &shader);
    return shader;
}

std::vector<vec3> Patch::shade(World& world, const std::string& statements)
{
    attach(Role::Surface, "surface test() {" + statements + "}");
    // A failed run is recorded but does not end the helper, so the caller still gets four values
    // to compare.
    EXPECT_TRUE(batch.run(Role::Surface, world));
    return values(Triple::Ci);
}

std::vector<vec3> Patch::values(Triple global)
{
    // Covers the points alone; the lanes of the neighbours come after them and are left out.
    std::vector<vec3> values(points);
    for (int point = 0; point < points; ++point)
        values[point] = batch.globals().get(global, point);
    return values;
}

std::vector<float> redOf(const std::string& statements, World& world)
{
    std::vector<float> reds;
    // The patch is new for each call, so nothing but the world carries over between calls.
    for (const vec3& color : Patch().shade(world, statements))
        reds.push_back(color.r);
    return reds;
}

std::vector<float> redOf(const std::string& statements)
{
    TestWorld world;
    auto reds = redOf(statements, world);
    // The caller never sees this world, so its warnings have to be checked here.
    EXPECT_THAT(world.warnings, testing::IsEmpty());
    return reds;
}
