/*
 * Runs the compiled instructions of a shader over all lanes of a batch and keeps track of which
 * lanes are active. A run goes through start, bind and shade; the last two execute blocks under a
 * guard that turns a forced stop into false. Kernels narrow the active points for branches, and
 * jumps park points until the end of a labelled block. Nearly all work is reported to spend, which
 * now and then checks for cancellation, the work limit and the clock.
 */
#include "rsl/machine/Machine.h"

#include "rsl/machine/Random.h"

#include <utility>

namespace rsl {

namespace {

/// Counted, not timed, so that a shader finishes or fails alike on every computer. It comes to a second or less in an
/// optimised build; costly statements or a slow build can stretch it to minutes, which the world's clock cuts short.
constexpr std::int64_t workLimit = std::int64_t{1} << 28;
// With a limit of 2^28, a run is checked about 1024 times before it is stopped for its work.
constexpr std::int64_t workBetweenChecks = std::int64_t{1} << 18;
constexpr int workOfInstruction = 16;
/// Also bounds the memory that a run can fill with strings.
constexpr int workOfString = 1024;
// A new string of 10 characters costs 1024 + 16 * 10 = 1184, so the work limit allows fewer than
// 262144 new strings in a run.
constexpr int workOfCharacter = 16;

/// Unwinds the blocks of a run that must stop.
struct Stop {};

} // namespace

Machine::Machine(BatchState& batch, Frame& frame, World& world)
    : m_batch(batch), m_frame(frame), m_world(world), m_nextCheck(workBetweenChecks)
{
}

void Machine::start()
{
    // Wipes the parameters along with everything else, so bind has to come after this.
    registers().reset(m_frame.shader->program().code().registerCount, m_batch.lanes);
    for (Register r = 0; r < globalRegisterCount; ++r)
        registers().copy(r, m_batch.globals, r);
    for (int c = 0; c < 3; ++c)
        registers().copy(registerOf(Triple::Ns, c), m_batch.globals, registerOf(Triple::N, c));
    // Counting draws from zero makes a repeated run see the same random numbers.
    m_frame.draws.fill(0);
}

bool Machine::bind()
{
    // Set first, since a default may ask for a parameter of this very shader.
    m_frame.bound = true;
    const auto& parameters = m_frame.shader->program().code().parameters;
    for (size_t i = 0; i < parameters.size(); ++i) {
        // Repeated for each parameter, since the code of a default may leave other points active.
        setActive(m_batch.all);
        if (const Value* value = m_frame.shader->value(i))
            assign(parameters[i].variable, *value);
        else if (!runGuarded(parameters[i].setDefault))
            return false;
    }
    return true;
}

bool Machine::shade(const Mask& points)
{
    setActive(points);
    return runGuarded(m_frame.shader->program().code().body);
}

// The one place that catches Stop, so that it never leaves bind or shade of the machine that threw
// it. A shader already marked as run away is refused before it does anything.
bool Machine::runGuarded(const Block& block)
{
    if (m_frame.shader->hasRunAway())
        return false;
    // A run that traces rays may do little itself and still start a great many others, each too small to be stopped.
    // None is to blame more than another.
    if (m_world.isOutOfTime()) {
        m_world.warn("the render ran out of time: what was still to be shaded is left out");
        return false;
    }
    try {
        run(block);
        return true;
    } catch (const Stop&) {
        return false;
    }
}

void Machine::checkProgress()
{
    m_nextCheck = m_spent + workBetweenChecks;
    // Stops silently: either nobody wants the result any more, or the shader was marked, and
    // reported, by another run.
    if (m_world.isCancelled() || m_frame.shader->hasRunAway())
        throw Stop();
    if (m_spent > workLimit)
        stopRunAway("it seems to loop endlessly");
    if (m_world.isOutOfTime())
        stopRunAway("the render ran out of time");
}

void Machine::stopRunAway(const std::string& reason)
{
    // The mark outlasts this run and makes every later one of the shader end at once.
    m_frame.shader->markRunAway();
    m_world.warn("shader \"" + m_frame.shader->program().name() + "\" was stopped: " + reason);
    throw Stop();
}

void Machine::run(const Block& block)
{
    for (const Instruction& instruction : block) {
        // Tested before each instruction, because the one before may have switched off the last
        // point, as jump does.
        if (m_activeLaneCount == 0)
            return;
        // The fixed part lets even a loop that computes nothing reach the limit. A triple as
        // result costs 16 + 3 = 19.
        spend(workOfInstruction + static_cast<std::int64_t>(instruction.result.registers.size()));
        instruction.kernel(*this, instruction);
    }
}

void Machine::setActive(const Mask& points)
{
    // An unchanged mask keeps the lane list, which is costly to rebuild.
    if (points == m_active)
        return;
    m_active = points;
    // With neighbours each point owns three lanes: itself and the two at one and two times the
    // number of points further on.
    m_activeLaneCount = static_cast<int>(points.count()) * (hasNeighbours() ? 3 : 1);
    m_laneListIsCurrent = false;
}

std::span<const std::int16_t> Machine::activeLanes()
{
    if (!m_laneListIsCurrent) {
        int count = 0;
        for (int point = 0; point < m_batch.points; ++point) {
            m_laneList[count] = static_cast<std::int16_t>(point);
            // Every point is written but the place advances only for an active one, so the next
            // overwrites an inactive one. No branch is needed.
            count += m_active[point];
        }
        // Each entry is derived from the one a full group earlier. With 4 points of which 1 and 3
        // are active, the list becomes 1, 3, 5, 7, 9, 11.
        for (int i = count; i < m_activeLaneCount; ++i)
            m_laneList[i] = static_cast<std::int16_t>(m_laneList[i - count] + m_batch.points);
        m_laneListIsCurrent = true;
    }
    return std::span(m_laneList).first(m_activeLaneCount);
}

Mask Machine::where(Register condition)
{
    if (registers().isUniform(condition))
        return registers().at(condition, 0) != 0 ? m_active : Mask();
    Mask points;
    const float* lanes = registers().read(condition);
    // Neighbours have no say of their own: they follow the condition at their point.
    forEachPoint([&](int point) { points[point] = lanes[point] != 0; });
    return points;
}

void Machine::runLabelled(const Block& block)
{
    // The new entry's index is the label. Blocks must therefore be nested at run time just as they
    // were when the labels were numbered.
    m_waiting.emplace_back();
    run(block);
    // Points that jumped to an outer label are not in this entry and stay off until that block
    // ends.
    setActive(m_active | m_waiting.back());
    m_waiting.pop_back();
}

void Machine::jump(size_t label)
{
    m_waiting[label] |= m_active;
    // With no point left active, the blocks being run end before their next instruction.
    setActive({});
}

void Machine::forEachString(const Operand* string, const std::function<void(const std::string&)>& function)
{
    if (!string || isUniform(*string)) {
        function(this->string(string ? registers().at(string->registers[0], 0) : 0));
        return;
    }

    std::vector<std::pair<const std::string*, Mask>> groups;
    forEachPoint([&](int point) {
        // The pool keeps one copy of each string at a fixed address, so comparing pointers is
        // enough to group equal strings.
        const std::string* value = &this->string(registers().at(string->registers[0], point));
        auto group = std::ranges::find(groups, value, &decltype(groups)::value_type::first);
        if (group == groups.end())
            group = groups.insert(group, {value, {}});
        group->second.set(point);
    });

    Mask remaining;
    for (const auto& [value, points] : groups) {
        setActive(points);
        function(*value);
        // The function may switch points off, for instance by a jump. Only those still active
        // after their call are active again at the end.
        remaining |= m_active;
    }
    setActive(remaining);
}

bool Machine::isUniform(const Operand& operand) const
{
    return std::ranges::all_of(operand.registers, [this](Register r) { return registers().isUniform(r); });
}

bool Machine::hasUniformArguments(const Instruction& instruction) const
{
    return std::ranges::all_of(instruction.arguments, [this](const Operand& operand) { return isUniform(operand); }) &&
           std::ranges::all_of(instruction.options, [this](const Option& option) { return isUniform(option.value); });
}

void Machine::assign(Register target, float value)
{
    // With every lane written, the register can hold a single value. Otherwise the other lanes
    // must keep theirs, so it is changed lane by lane.
    if (m_activeLaneCount == m_batch.lanes) {
        registers().setUniform(target, value);
    } else {
        float* lanes = registers().modify(target);
        forEachLane([=](int lane) { lanes[lane] = value; });
    }
}

void Machine::assign(Register target, RegisterFile& file, Register source)
{
    // Passing on the single value keeps the target uniform where possible, which spares later
    // kernels work.
    if (file.isUniform(source)) {
        assign(target, file.at(source, 0));
    } else if (m_activeLaneCount == m_batch.lanes) {
        // The copy does not go through forEachLane, so its work is counted here.
        spend(m_activeLaneCount);
        registers().copy(target, file, source);
    } else {
        const float* values = file.read(source);
        float* lanes = registers().modify(target);
        forEachLane([=](int lane) { lanes[lane] = values[lane]; });
    }
}

void Machine::assign(const Operand& target, const Value& value)
{
    const bool strings = target.type.base == BaseType::String;
    // Surplus values are ignored, and registers without a value stay as they are.
    const size_t count = std::min(target.registers.size(), strings ? value.strings.size() : value.numbers.size());
    for (size_t i = 0; i < count; ++i)
        assign(target.registers[i], strings ? m_batch.strings.add(value.strings[i]) : value.numbers[i]);
}

float Machine::intern(std::string_view text)
{
    // The pool grows only for a string it did not have, so comparing sizes shows whether to charge
    // for storing it or just for looking it up.
    const size_t known = m_batch.strings.size();
    const float number = m_batch.strings.add(text);
    const auto length = static_cast<std::int64_t>(text.size());
    spend(m_batch.strings.size() > known ? workOfString + workOfCharacter * length : length);
    return number;
}

std::uint32_t Machine::draw(int point)
{
    // The seed separates points, the stream separates shaders at one point, and the count, raised
    // by each call, separates draws within a run.
    return mixHash(mixHash(m_batch.seeds[point], m_frame.stream), m_frame.draws[point]++);
}

void Machine::warn(const Instruction& instruction, const std::string& text) const
{
    const SourceFiles& files = m_frame.shader->program().code().files;
    m_world.warn(files[instruction.location.file] + ':' + std::to_string(instruction.location.line) + ": " + text);
}

size_t Machine::checkedIndex(const Instruction& instruction, float index, size_t count)
{
    // With a count of 4, an index of 2.7 gives 2, 9 gives 3 and -1 gives 0. NaN fails both
    // comparisons here and ends as 0, with a warning.
    if (index >= 0 && index < static_cast<float>(count))
        return static_cast<size_t>(index);
    // Warns once while the same instruction keeps failing, not for each lane. Another
    // instruction's fault in between lets it warn again.
    if (std::exchange(m_lastBadIndex, &instruction) != &instruction)
        warn(instruction, "index out of range");
    return index > 0 ? count - 1 : 0;
}

} // namespace rsl
