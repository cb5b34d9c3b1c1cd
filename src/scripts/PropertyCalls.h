#pragma once

#include <QString>

class TShaderInOutBase;

/// What follows a property's name in the name of the hidden companion that marks its image as an environment map.
inline constexpr char environmentCompanionSuffix[] = "___envlatl";

/// The lines of a parameter script that make the host property of one collected port; empty when the port's type and
/// property class do not go together. The port's value, limits and file filter are script text and go in as they are.
QString buildPropertyCall(const TShaderInOutBase& port, const QString& propertyPrefix);
