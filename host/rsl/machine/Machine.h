#pragma once

#include "rsl/Shader.h"
#include "rsl/World.h"
#include "rsl/machine/BatchState.h"
#include "rsl/machine/Code.h"

#include <functional>

namespace rsl {

/// One run of one shader over a batch, and what its kernels work with.
///
/// All lanes go through the instructions together. Where points part ways, each way is run with the others switched
/// off: a kernel computes its result for the active lanes only, and changes variables only there.
class Machine {
public:
    static constexpr int maxLanes = 3 * Batch::maxPoints;

    Machine(BatchState& batch, Frame& frame, World& world);

    /// Gives the frame the batch's globals. A run is `start`, `bind` and `shade`.
    void start();
    /// Gives the parameters their values. Like `shade`, false when the run had to be stopped.
    bool bind();
    bool shade(const Mask& points);

    BatchState& batch() const { return m_batch; }
    Frame& frame() const { return m_frame; }
    World& world() const { return m_world; }
    RegisterFile& registers() const { return m_frame.registers; }
    Globals globals() const { return Globals(m_frame.registers); }
    bool isLight() const { return m_frame.shader->program().type() == ShaderType::Light; }

    // Control flow

    void run(const Block& block);
    const Mask& active() const { return m_active; }
    void setActive(const Mask& points);
    /// The active points at which a register is not zero.
    Mask where(Register condition);
    /// Runs a block at whose end the points that jumped to its label go on. The label is the number of such blocks
    /// around it.
    void runLabelled(const Block& block);
    void jump(size_t label);

    /// The light of the illuminance statement that is running, if any.
    Frame* currentLight() const { return m_currentLight; }
    void setCurrentLight(Frame* light) { m_currentLight = light; }

    // Lanes

    bool hasNeighbours() const { return m_batch.lanes > m_batch.points; }
    int activeLaneCount() const { return m_activeLaneCount; }

    template <class Function>
    void forEachLane(Function function)
    {
        spend(m_activeLaneCount);
        if (m_activeLaneCount == m_batch.lanes) {
            for (int lane = 0, lanes = m_batch.lanes; lane < lanes; ++lane)
                function(lane);
        } else {
            for (const int lane : activeLanes())
                function(lane);
        }
    }

    /// Leaves the neighbours out.
    template <class Function>
    void forEachPoint(Function function)
    {
        const auto points = activeLanes().first(hasNeighbours() ? m_activeLaneCount / 3 : m_activeLaneCount);
        spend(m_activeLaneCount);
        for (const int point : points)
            function(point);
    }

    /// A point and its neighbours.
    template <class Function>
    void forEachLaneOf(int point, Function function) const
    {
        for (int lane = point; lane < m_batch.lanes; lane += m_batch.points)
            function(lane);
    }

    /// Calls the function for each value that a string takes, with only the points active at which it does. Without
    /// an operand the string is empty.
    void forEachString(const Operand* string, const std::function<void(const std::string&)>& function);

    // Values

    bool isUniform(const Operand& operand) const;
    bool hasUniformArguments(const Instruction& instruction) const;

    /// Changes the active lanes of a variable.
    void assign(Register target, float value);
    void assign(Register target, RegisterFile& file, Register source);
    void assign(const Operand& target, const Value& value);

    const std::string& string(float number) const { return m_batch.strings[number]; }
    float intern(std::string_view text);

    /// A fresh random hash for a point.
    std::uint32_t draw(int point);

    // Faults

    /// Reports a fault at the instruction's line.
    void warn(const Instruction& instruction, const std::string& text) const;
    /// A whole number below `count`. Any other is reported and gives the nearest that is.
    size_t checkedIndex(const Instruction& instruction, float index, size_t count);

    /// Counts work, in units of one cheap operation on one lane, and stops a run that has done too much of it.
    void spend(std::int64_t work)
    {
        m_spent += work;
        if (m_spent > m_nextCheck)
            checkProgress();
    }

    std::int64_t spent() const { return m_spent; }

private:
    std::span<const std::int16_t> activeLanes();
    void checkProgress();
    /// Switches the running shader off for the rest of the render, and says why.
    [[noreturn]] void stopRunAway(const std::string& reason);
    bool runGuarded(const Block& block);

    BatchState& m_batch;
    Frame& m_frame;
    World& m_world;
    Frame* m_currentLight = nullptr;

    Mask m_active;
    int m_activeLaneCount = 0;
    bool m_laneListIsCurrent = false;
    std::array<std::int16_t, maxLanes> m_laneList;
    /// For each labelled block that is running, the points that wait for its end.
    std::vector<Mask> m_waiting;

    std::int64_t m_spent = 0;
    std::int64_t m_nextCheck;
    const Instruction* m_lastBadIndex = nullptr;
};

} // namespace rsl
