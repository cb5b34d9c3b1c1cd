#pragma once

#include "blocks/Ports.h"

[[nodiscard]] inline bool isOutput(const TShaderInOutBase& port)
{
    return dynamic_cast<const TShaderOutput*>(&port) != nullptr;
}

/// Whether the shader relies on a user parameter as it is, so that it cannot be renamed, retyped or deleted.
[[nodiscard]] inline bool isProtected(const TShaderInOutBase& parameter)
{
    return parameter.has(TPortFlag::Global) || parameter.has(TPortFlag::Locked);
}
