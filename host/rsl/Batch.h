#pragma once

#include "rsl/Globals.h"

#include <memory>

namespace rsl {

class Shader;
class World;
struct BatchState;

/// What a shader is to the points of a batch. Shaders pass messages to each other by these names.
enum class Role { Displacement, Surface, Atmosphere, Interior, Exterior, Imager, Count };

/// Points that share their shaders and are shaded together: `reset`, fill `globals`, `attach` the shaders, `run`
/// each in turn and read the results from `globals`. Keep a batch for reuse, since it keeps its storage. One thread
/// uses it, and a ray that a running shader traces is shaded in another batch.
///
/// Derivatives are differences between a point and its two neighbours, the surface at (u + du, v) and at
/// (u, v + dv), where du and dv are about what a pixel covers. The neighbours are lanes like the points and get
/// their globals like them; they take every branch that their point takes. Without them all derivatives are zero
/// and `calculatenormal` gives Ng, so ask for them when a shader `usesDerivatives`.
class Batch {
public:
    static constexpr int maxPoints = 128;

    Batch();
    ~Batch();
    Batch(Batch&&) noexcept;
    Batch& operator=(Batch&&) noexcept;

    /// Starts over with 1 to `maxPoints` points and no shaders. Cs and Os are 1, every other global is 0.
    void reset(int points, bool withNeighbours);

    int points() const;
    /// The points are the first lanes; all u neighbours and then all v neighbours follow.
    int lanes() const;
    int uNeighbour(int point) const { return points() + point; }
    int vNeighbour(int point) const { return 2 * points() + point; }

    Globals globals();

    /// What `random` and the sampling functions draw from at a point. A point's result depends on its seed and its
    /// globals, never on the other points of the batch.
    void setSeed(int point, std::uint32_t seed);

    /// The shader (or null) must outlive the batch's use. Attach all before running one, as they can ask each other
    /// for parameters.
    void attach(Role role, const Shader* shader);

    /// Runs the shader of a role, if there is one. A displacement changes P and N; a surface sets Ci and Oi (Os when
    /// it says nothing); volumes change Ci and Oi; an imager Ci, Oi and alpha.
    /// False, with the globals untouched, when the shader has run away or the world has cancelled it.
    bool run(Role role, World& world);

private:
    std::unique_ptr<BatchState> m_state;
};

} // namespace rsl
