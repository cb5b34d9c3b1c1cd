#pragma once

#include "blocks/TParameterBlock.h"

#include <initializer_list>
#include <optional>

/// The flag words on which the standard parameters build. Their reserved bits mean nothing to the program, but stored
/// networks carry them in just these combinations.
namespace BaseFlags {
inline constexpr TPortFlags standard = TPortFlag::FixedVariable | TPortFlag::Reserved10 | TPortFlag::Reserved20;
inline constexpr TPortFlags surface = TPortFlag::FixedVariable | TPortFlag::Reserved20;
inline constexpr TPortFlags ambient = TPortFlag::FixedVariable | TPortFlag::Reserved10;
inline constexpr TPortFlags global = TPortFlag::Global | TPortFlag::Reserved10;
} // namespace BaseFlags

/// The settings of a user parameter that a table may give. One that is left out stays as the parameter has it.
struct ParameterSettings {
    const char* range = nullptr;
    const char* value = nullptr;        ///< Script text.
    const char* defaultValue = nullptr; ///< RSL text.
    std::optional<TPropertyClass> propertyClass;

    void applyTo(TShaderOutput& parameter) const;
};

struct ParameterMap {
    TMapMode mode = TMapMode::NotMappable;
    const char* variable = "";
};

constexpr ParameterMap canMap(const char* variable)
{
    return {TMapMode::CanMap, variable};
}

constexpr ParameterMap mustMap(const char* variable)
{
    return {TMapMode::MustMap, variable};
}

/// Marks the row of the texture that maps the row before it.
inline constexpr ParameterMap companion{TMapMode::Mapped};

/// One user parameter in a table of standard ones. It is identified by its variable.
struct ParameterRow {
    const char* name;
    const char* group;
    const char* variable;
    TDataType type;
    TPortFlags flags;
    ParameterSettings settings;
    ParameterMap map;
};

/// Adds or updates the parameters, in order. A row whose variable belongs to a parameter of another type is skipped,
/// and its companion with it.
void defineParameters(TParameterBlock& block, std::initializer_list<ParameterRow> rows);

/// Calls `apply(parameter, row)` for every parameter of the block whose variable is that of a row in the table.
template <class Table, class Function>
void forEachParameterIn(TParameterBlock& block, const Table& table, Function apply)
{
    for (const auto& parameter : block.outputs)
        for (const auto& row : table)
            if (parameter->variable == QLatin1String(row.variable))
                apply(*parameter, row);
}
