#include "definitions/types/ParameterRows.h"

void ParameterSettings::applyTo(TShaderOutput& parameter) const
{
    if (range)
        parameter.valueRange = range;
    if (value)
        parameter.value = value;
    if (defaultValue)
        parameter.defaultValue = defaultValue;
    if (propertyClass)
        parameter.propertyClass = *propertyClass;
}

void defineParameters(TParameterBlock& block, std::initializer_list<ParameterRow> rows)
{
    TShaderOutput* parameter = nullptr;
    for (const ParameterRow& row : rows) {
        if (row.map.mode == companion.mode && !parameter)
            continue;
        parameter = block.defineParameter(row.name, row.group, row.variable, row.type, row.flags, row.map.mode,
                                          row.map.variable);
        if (!parameter)
            continue;
        row.settings.applyTo(*parameter);
        // Only a new port turns this mode into the flag. Without it the texture would get a property of its own, which
        // would compete with its parameter's map for the same variable.
        if (parameter->mapMode == companion.mode) {
            parameter->mapMode = TMapMode::NotMappable;
            parameter->flags |= TPortFlag::MapCompanion;
        }
    }
}
