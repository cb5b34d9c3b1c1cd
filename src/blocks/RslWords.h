#pragma once

#include <QString>

// What a name has to be to stand in generated RSL: the name of a shader, of a user function, or of a variable.

/// A word that RSL or its preprocessor gives a meaning of its own: a type, a storage class, a statement, a kind of
/// shader, a call with a syntax of its own, a constant that renderers define, or a macro that the preprocessor or the
/// renderer guard defines. A shader, function or variable under such a
/// name breaks the source, in this compiler or in another.
[[nodiscard]] bool isRslReservedWord(QStringView word);

/// A reserved word that may stand before a name that is declared: a type, a storage class or a qualifier.
[[nodiscard]] bool isRslDeclarationWord(QStringView word);

/// Whether the text can name something in RSL: an ASCII letter or '_' first, then letters, digits and '_', and no
/// reserved word.
[[nodiscard]] bool isRslName(const QString& text);

/// How `isRslName` is told to the user, after "a name".
inline constexpr char rslNameRuleText[] = R"(begins with a letter or "_", holds only letters, digits and "_", and is )"
                                          "not a word that RSL reserves for itself";
