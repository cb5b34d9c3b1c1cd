/*
 * Turns the parameters of a block into plain strings, so that a test can compare a whole list or a
 * whole parameter at once and a failure shows every field.
 */
#pragma once

#include "blocks/TParameterBlock.h"

#include <QStringList>

/// The variables of the user parameters, in order and separated by blanks.
inline QString variablesOf(const TParameterBlock& block)
{
    QStringList variables;
    for (const auto& output : block.outputs)
        variables += output->variable;
    return variables.join(' ');
}

/// One parameter on one line: "name|group|flags|map mode|map variable|range|value|default|class".
inline QString describe(const TParameterBlock& block, const QString& variable)
{
    const TShaderOutput* parameter = block.findOutput(variable, true);
    // A word in place of the fields lets tests also check that a parameter is absent.
    if (!parameter)
        return "missing";
    // The flags are hexadecimal without a prefix, so 0x838 appears as "838"; the map mode is
    // decimal.
    return QStringList{parameter->name,
                       parameter->group,
                       QString::number(static_cast<int>(parameter->flags), 16),
                       QString::number(static_cast<int>(parameter->mapMode)),
                       parameter->mapVariable,
                       parameter->valueRange,
                       parameter->value,
                       parameter->defaultValue,
                       parameter->getPropertyClassName()}
        .join('|');
}
