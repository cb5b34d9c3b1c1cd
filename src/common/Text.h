#pragma once

#include <QRegularExpression>
#include <QString>

/// Replaces every occurrence of a token, also one that a replacement forms together with its neighbours. A value that
/// holds the token is inserted as it is.
void replaceToken(QString& text, const QString& token, const QString& value);

/// The number of occurrences of `part` that do not overlap.
int countOccurrences(const QString& text, const QString& part);

/// The marker "%1%", "%2%", ... that stands for a port in the code of a block.
QString portMarker(int number);

/// Escapes a text so that it can stand between the double quotes of a script string literal.
QString escapeForScript(const QString& text);

/// The text as one script string literal, quotes included.
QString scriptLiteral(const QString& text);

/// What the names of shaders, categories, user blocks, lights, cameras and user variables may be made of.
const QRegularExpression& nameRule();

[[nodiscard]] bool followsNameRule(const QString& name);

/// The text with '_' in place of every character that the name rule does not allow.
[[nodiscard]] QString fitNameRule(const QString& text);

/// The name rule as the user is told it, after "a name".
inline constexpr char nameRuleText[] = "may hold only letters, digits, underscores and blanks";
