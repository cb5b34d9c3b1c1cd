#pragma once

#include <QString>

#include <vector>

class TShaderInOutBase;

/// What follows a property's name in the name of the hidden companion that marks its image as an environment map.
inline constexpr char environmentCompanionSuffix[] = "___envlatl";

/// A value, range or file filter of a parameter that its property line leaves out, since it is not data of the form
/// that the property takes.
struct UnusablePropertyText {
    QString field;    ///< "value", "range" or "file filter".
    QString expected; ///< What it should be, such as "a number".
};
using UnusablePropertyTexts = std::vector<UnusablePropertyText>;

/// The lines of a parameter script that make the host property of one collected port; empty when the port's type and
/// property class do not go together. The port's value, limits and file filter go in as numbers, true or false, colours
/// or quoted texts, as the property class asks; a text of any other form is left out, as an empty one would be, and is
/// added to `unusable`.
QString buildPropertyCall(const TShaderInOutBase& port, const QString& propertyPrefix,
                          UnusablePropertyTexts* unusable = nullptr);
