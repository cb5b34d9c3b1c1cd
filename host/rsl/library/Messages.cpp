/*
 * Lets a shader ask for values held outside its own variables. `readParameter` copies registers
 * from another shader's frame, while `answerWith` stores a `Value` from the world or from a
 * texture; both report through `answer`. Names may differ between points, so the kernels take them
 * through `forEachString` and do the lookup inside its callback. `shaderName` stands apart and
 * returns a string.
 */
#include "rsl/Texture.h"
#include "rsl/library/Library.h"
#include "rsl/machine/Lights.h"

// Each of these functions gives 1 and sets its last argument when it knows the name as a value of that argument's
// type. Otherwise it gives 0 and leaves the argument alone.
namespace rsl {

namespace {

void answer(Machine& machine, const Instruction& instruction, bool known)
{
    machine.assign(instruction.result.registers[0], known ? 1.0F : 0.0F);
}

void answerWith(Machine& machine, const Instruction& instruction, const std::optional<Value>& value)
{
    const Operand& variable = instruction.arguments.back();
    // An unknown name and a value of another type are treated alike: nothing is assigned and the
    // answer is 0.
    const bool known = value && value->type.matches(variable.type);
    if (known)
        machine.assign(variable, *value);
    answer(machine, instruction, known);
}

// `sender` may be null, when there is no such shader to ask; each name then gets the answer 0.
void readParameter(Machine& machine, const Instruction& instruction, Frame* sender)
{
    const Operand& variable = instruction.arguments[1];
    machine.forEachString(instruction.argument(0), [&](const std::string& name) {
        const Operand* parameter = sender ? findParameter(*sender, name, variable.type) : nullptr;
        if (parameter) {
            // The sender is bound only once a parameter is found, and before its registers are
            // read.
            ensureBound(machine, *sender);
            // The parameter was looked up by the variable's type, so the registers of both pair up
            // one to one.
            for (size_t i = 0; i < variable.registers.size(); ++i)
                machine.assign(variable.registers[i], sender->registers, parameter->registers[i]);
        }
        answer(machine, instruction, parameter != nullptr);
    });
}

// The role is a template argument so that each sender has a plain function to serve as a `Kernel`.
template <Role Sender>
void messageFrom(Machine& machine, const Instruction& instruction)
{
    readParameter(machine, instruction, &machine.batch().frame(Sender));
}

void messageFromLight(Machine& machine, const Instruction& instruction)
{
    // `illuminance` sets the current light around its body, so there this reads from the light
    // being gathered.
    readParameter(machine, instruction, machine.currentLight());
}

template <Query Kind>
void ask(Machine& machine, const Instruction& instruction)
{
    machine.forEachString(instruction.argument(0), [&](const std::string& name) {
        // A flat charge for each lookup, whatever the number of lanes it serves.
        machine.spend(256);
        answerWith(machine, instruction, machine.world().query(Kind, name));
    });
}

std::optional<Value> factOf(const Texture& texture, std::string_view name)
{
    // The resolution comes as an array of two floats, width first, so the shader's variable must
    // be such an array to match.
    if (name == "resolution")
        return Value::array({static_cast<float>(texture.resolution().x), static_cast<float>(texture.resolution().y)});
    if (name == "channels")
        return Value::number(static_cast<float>(texture.channels()));
    if (name == "type")
        return Value::string(texture.isEnvironment() ? "environment" : "texture");
    // Only a texture that was found gets here. For a missing one `textureInfo` answers 0 and
    // leaves the variable alone, so a shader should test the returned number.
    if (name == "exists")
        return Value::number(1);
    return std::nullopt;
}

/// Shaders use it to test for a texture, so a missing one is not reported.
void textureInfo(Machine& machine, const Instruction& instruction)
{
    machine.forEachString(instruction.argument(0), [&](const std::string& name) {
        // An empty name is not looked up and counts as a missing texture.
        const Texture* texture = name.empty() ? nullptr : machine.world().texture(name);
        // The file and the fact may both vary, so the second loop runs inside the first and
        // handles each pair.
        machine.forEachString(instruction.argument(1), [&](const std::string& fact) {
            machine.spend(256);
            answerWith(machine, instruction, texture ? factOf(*texture, fact) : std::nullopt);
        });
    });
}

// The result may be null: for an unknown name, or for "lightsource" when the shader is no light
// and has no current one.
const Frame* frameNamed(Machine& machine, std::string_view name)
{
    constexpr std::pair<std::string_view, Role> roles[] = {
        {"surface", Role::Surface},   {"displacement", Role::Displacement}, {"atmosphere", Role::Atmosphere},
        {"interior", Role::Interior}, {"exterior", Role::Exterior},         {"imager", Role::Imager}};
    // No name means the running shader itself.
    if (name.empty())
        return &machine.frame();
    // A light asking for "lightsource" means itself; another shader means the light it is
    // gathering.
    if (name == "lightsource")
        return machine.isLight() ? &machine.frame() : machine.currentLight();
    const auto* role = std::ranges::find(roles, name, &std::pair<std::string_view, Role>::first);
    return role == std::end(roles) ? nullptr : &machine.batch().frame(role->second);
}

void shaderName(Machine& machine, const Instruction& instruction)
{
    machine.forEachString(instruction.argument(0), [&](const std::string& type) {
        const Frame* frame = frameNamed(machine, type);
        // With no frame, or a frame without a shader, the result is the empty string.
        const std::string name = frame && frame->shader ? frame->shader->program().name() : std::string();
        machine.assign(instruction.result.registers[0], machine.intern(name));
    });
}

} // namespace

void addMessages(Library& library)
{
    // "incident" reads from the exterior shader and "opposite" from the interior one.
    constexpr std::pair<const char*, Kernel> functions[] = {
        {"surface", messageFrom<Role::Surface>},       {"displacement", messageFrom<Role::Displacement>},
        {"atmosphere", messageFrom<Role::Atmosphere>}, {"incident", messageFrom<Role::Exterior>},
        {"opposite", messageFrom<Role::Interior>},     {"lightsource", messageFromLight},
        {"attribute", ask<Query::Attribute>},          {"option", ask<Query::Option>},
        {"rendererinfo", ask<Query::RendererInfo>},    {"rayinfo", ask<Query::RayInfo>}};
    // Builds declarations such as "float surface(string, output any)", so that one kernel serves
    // variables of every type.
    for (const auto& [name, kernel] : functions)
        library.add(std::string("float ") + name + "(string, output any)", kernel);
    library.add("float textureinfo(string, string, output any)", textureInfo);
    library.add("string shadername(string?)", shaderName);
}

} // namespace rsl
