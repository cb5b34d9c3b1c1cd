#pragma once

#include "rsl/Globals.h"
#include "rsl/Types.h"

#include <limits>
#include <span>

namespace rsl {

class Shader;
class Texture;

/// A light that shines on a batch. An area light is listed once for each of its samples.
struct Light {
    const Shader* shader = nullptr;
    float weight = 1; ///< scales Cl
};

/// A ray that a shader sends out, in current space.
struct Ray {
    glm::vec3 origin{};
    glm::vec3 direction{}; ///< of length 1
    float bias = 0;        ///< nearer hits do not count; the world keeps a margin of its own besides
    float maxDistance = std::numeric_limits<float>::infinity();
    int point = 0;          ///< the point of the batch that sends it
    std::uint32_t seed = 0; ///< for the point that it hits
};

/// What a ray found; handed to the world as a miss.
struct Hit {
    bool found() const { return distance < std::numeric_limits<float>::infinity(); }

    float distance = std::numeric_limits<float>::infinity();
    glm::vec3 color{};
    glm::vec3 opacity{};
};

enum class RayPurpose {
    Distance, ///< only the distance is wanted, so nothing need be shaded
    Specular, ///< trace and environment
    Diffuse   ///< indirectdiffuse
};

/// The function by which a shader asks for a named value.
enum class Query {
    Attribute,    ///< "Sides", ...
    Option,       ///< "Format" as float[3], "Clipping" as float[2] (which `depth` uses too), ...
    RendererInfo, ///< "renderer", "version", "versionstring"
    RayInfo       ///< "depth", "type", ...
};

/// Everything outside a batch that its shaders can reach, called on the batch's thread. As it stands, this class is
/// an empty world; a renderer overrides what it has.
class World {
public:
    virtual ~World() = default;

    /// The lights of the batch; the same throughout a run.
    virtual std::span<const Light> lights() { return {}; }

    /// Called before a light runs, to let an area light set P, N, s and t in every lane to its sample's. They come as
    /// the surface's, but for P, which is the origin of the light's shader space.
    virtual void placeLight(size_t /*light*/, Globals /*globals*/) {}

    /// The matrix from a named coordinate system ("world", "camera", "object", "screen", "NDC", "raster", ...) to
    /// current space. "current" and "shader" are never asked for.
    virtual std::optional<glm::mat4> spaceToCurrent(std::string_view /*name*/) { return std::nullopt; }

    /// Finds what each ray hits. Bounding the depth of rays is the world's matter.
    virtual void trace(std::span<const Ray> /*rays*/, RayPurpose /*purpose*/, std::span<Hit> /*hits*/) {}

    /// How much light passes along each ray; `passed` is handed over as all of it. Serves `transmission`, and
    /// `shadow` with the name "raytrace".
    virtual void transmit(std::span<const Ray> /*rays*/, std::span<glm::vec3> /*passed*/) {}

    /// How many rays a point may send where the shader asks for `wanted`: fewer in a draft or deep in a ray tree.
    virtual int samples(int wanted) { return wanted; }

    /// Null when there is none; the evaluator reports that. The texture must outlive the run.
    virtual const Texture* texture(const std::string& /*name*/) { return nullptr; }

    virtual std::optional<Value> query(Query /*query*/, std::string_view /*name*/) { return std::nullopt; }

    /// A fault in a shader, or something that cannot be done here. Every batch that meets it reports it with the same
    /// text, so the world should drop repetitions.
    virtual void warn(const std::string& /*text*/) {}

    /// What a shader prints with printf.
    virtual void print(const std::string& /*text*/) {}

    /// Polled during long runs.
    virtual bool isCancelled() { return false; }
    /// Polled during long runs: whether the time for all the shading is up. The shader that runs then is switched
    /// off, as one that runs away is.
    virtual bool isOutOfTime() { return false; }
};

} // namespace rsl
