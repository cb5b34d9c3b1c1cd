#pragma once

#include "blocks/TShaderBlock.h"
#include "blocks/catalogue/BuiltinId.h"

#include <QString>

#include <vector>

/// One port of a catalogue entry.
struct ArgSpec {
    const char* name;
    TDataType type;
    TPortFlags flags;
    /// The port's default value; for an output that takes no default, the variable that it delivers.
    const char* defaultText = "";
};

/// All that makes one kind of built-in block.
struct BuiltinBlockEntry {
    BuiltinId id;
    const char* name;
    TBlockClass blockClass = TBlockClass::Function;
    /// Procedures and statements have no result port.
    TDataType resultType{};
    const char* resultName = "Result";
    QString evalCode = name;
    QString initCode;
    QString globalCode;
    std::vector<ArgSpec> inputs;
    /// The outputs that follow the result port.
    std::vector<ArgSpec> extraOutputs;
    QString description;
};

/// The catalogue's tables, and the words in which they are written.
namespace catalogue {

std::vector<BuiltinBlockEntry> functionEntries();
std::vector<BuiltinBlockEntry> noiseEntries();
std::vector<BuiltinBlockEntry> operationEntries();
std::vector<BuiltinBlockEntry> variableEntries();
std::vector<BuiltinBlockEntry> macroEntries();

/// An argument that every call has.
constexpr ArgSpec required(const char* name, TDataType type)
{
    return {name, type, TPortFlag::Required};
}

/// An argument that may be left out, with all that follow it.
constexpr ArgSpec optional(const char* name, TDataType type)
{
    return {name, type, {}};
}

/// An optional argument that is passed as a name and a value.
constexpr ArgSpec named(const char* name, TDataType type)
{
    return {name, type, TPortFlag::NamedArgument};
}

} // namespace catalogue
