#pragma once

#include "blocks/Ports.h"

#include <QStringList>

/// The items of a user parameter that is an enumeration. Empty ones are left out, as they are in the host's property,
/// so that an index means the same to both.
QStringList splitEnumItems(const TShaderInOutBase& port);

/// The RSL default of a port that becomes a shader parameter; for an enumeration, the index of its default item.
QString parameterDefault(const TShaderInOutBase& port);
