#pragma once

#include <QString>

class QLineEdit;
class QWidget;
class TShaderBlock;
class TShaderInOutBase;

// The rules for the names that users type. A test that takes a parent widget has told the user what is wrong by the
// time it fails. The parent may be null; `fieldLabel` names the field in that message.

/// What can be typed into a name field. A mask does not make the text a valid name, nor does it filter preset text.
enum class NameMask {
    Name,          ///< Shaders, categories, user blocks, lights, cameras: letters, digits, '_' and blanks.
    Variable,      ///< Letters, digits and '_'.
    MacroVariable, ///< Also the section sign, which marks block-local names.
    Token,         ///< One identifier, or two with a blank between them.
};

void setNameMask(QLineEdit* field, NameMask mask);

/// The name of the first output of function and macro blocks.
inline constexpr const char* ResultName = "Result";

/// Whether the text begins with an ASCII letter or '_'.
[[nodiscard]] bool isIdentifierStart(const QString& text);
[[nodiscard]] bool isIdentifierChar(QChar c, bool allowBlank);
[[nodiscard]] bool isValidIdentifier(const QString& text, bool allowBlank);
[[nodiscard]] bool isReservedName(const QString& text);

/// Shows a message under the title that all refused names share.
void showParameterError(QWidget* parent, const QString& message);
void showInvalidValueError(QWidget* parent, const QString& value, const QString& fieldLabel);

/// Whether a port other than `except` has this variable. The outputs are searched when `outputsOnly` is set or
/// `except` is an output, otherwise the inputs. Nothing is a duplicate without a block.
[[nodiscard]] bool isDuplicateVariableName(const TShaderBlock* block, const QString& name,
                                           const TShaderInOutBase* except, const QString& fieldLabel, QWidget* parent,
                                           bool outputsOnly);

/// The same test for labels.
[[nodiscard]] bool isDuplicateLabel(const TShaderBlock* block, const QString& name, const TShaderInOutBase* except,
                                    const QString& fieldLabel, QWidget* parent, bool outputsOnly);

/// What keeps a name from being a port's variable.
enum class VariableNameFault {
    None,
    Invalid,   ///< Empty, "Result", or not an identifier.
    Reserved,  ///< A word of RSL's own.
    Duplicate, ///< Another port of the same list has it.
};

/// Why `name` may not become the variable of `parameter`, which is null for a port that is still to be made. Without a
/// block only the spelling is tested. RSL's own words are refused where the variable is written into the source as it
/// is: not for a macro, nor without a block. Tells the user nothing, so that names from files can be tested as well.
[[nodiscard]] VariableNameFault findVariableNameFault(const TShaderBlock* block, const QString& name,
                                                      const TShaderInOutBase* parameter);

/// Whether `name` may become the variable of `parameter`, after `findVariableNameFault`.
[[nodiscard]] bool validateVariableName(const TShaderBlock* block, const QString& name,
                                        const TShaderInOutBase* parameter, const QString& fieldLabel, QWidget* parent);

/// What keeps a name from being a shader's, whose blanks become '_' in its source.
enum class ShaderNameFault {
    None,
    Invalid,  ///< Not a letter or '_' first, or more than letters, digits, '_' and blanks.
    Reserved, ///< A word of RSL's own.
};

[[nodiscard]] ShaderNameFault findShaderNameFault(const QString& name);

[[nodiscard]] inline bool isShaderName(const QString& name)
{
    return findShaderNameFault(name) == ShaderNameFault::None;
}
