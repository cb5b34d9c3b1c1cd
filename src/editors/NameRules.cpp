/*
 * Holds the rules for names that users type, in three layers. Masks restrict the keys a field
 * takes, the identifier tests judge spelling, and the fault finders add reserved words and, for
 * variables, duplicates within a block. The finders only return a reason; validateVariableName()
 * and the duplicate tests also show a message when they refuse. Passing a mask is therefore not
 * enough, and a name must still be validated before it is stored.
 */
#include "editors/NameRules.h"

#include "blocks/MacroExpansion.h"
#include "blocks/RslWords.h"
#include "blocks/TShaderBlock.h"
#include "common/MessageBoxes.h"
#include "common/Text.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace {

QRegularExpression patternOf(NameMask mask)
{
    switch (mask) {
    case NameMask::Variable:
        return QRegularExpression("^[A-Za-z0-9_]+$");
    case NameMask::MacroVariable:
        return QRegularExpression("^[A-Za-z0-9_§]+$");
    case NameMask::Token:
        // The second word may not begin with a digit either: "vertex color" matches, "vertex
        // 2color" does not.
        return QRegularExpression(R"(^[A-Za-z_]+[\dA-Za-z_]*[ ]{0,1}[A-Za-z_]+[\dA-Za-z_]*$)");
    case NameMask::Name:
        break;
    }
    // Reached for NameMask::Name, which leaves the switch by its break.
    return nameRule();
}

bool isLetterOrUnderscore(QChar c)
{
    // Compares with ASCII ranges because QChar::isLetter() would also accept letters such as "é".
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The pointer to member lets one search serve both variables and labels.
bool hasDuplicate(QString TShaderInOutBase::*field, const TShaderBlock* block, const QString& name,
                  const TShaderInOutBase* except, bool outputsOnly)
{
    if (!block)
        return false;
    // The port itself is left out by address, not by name, so keeping its old name is no clash. A
    // null `except` leaves out nothing.
    const auto clashes = [&](const auto& port) { return port.get() != except && (*port).*field == name; };
    // The condition is the whole `||` expression. With a null `except` and outputsOnly unset, the
    // inputs are searched.
    return outputsOnly || dynamic_cast<const TShaderOutput*>(except) ? std::ranges::any_of(block->outputs, clashes)
                                                                     : std::ranges::any_of(block->inputs, clashes);
}

void showDuplicateError(QWidget* parent, const QString& name, const QString& fieldLabel)
{
    const QString message = R"(The value "%1" for property "%2" already exists! Please use a different name)";
    showParameterError(parent, message.arg(name, fieldLabel));
}

bool isDuplicate(QString TShaderInOutBase::*field, const TShaderBlock* block, const QString& name,
                 const TShaderInOutBase* except, const QString& fieldLabel, QWidget* parent, bool outputsOnly)
{
    const bool found = hasDuplicate(field, block, name, except, outputsOnly);
    if (found)
        showDuplicateError(parent, name, fieldLabel);
    return found;
}

/// Only an output can deliver a block-local name, and only from a block whose code declares such names.
bool mayBeBlockLocal(const TShaderBlock* block, const TShaderInOutBase* parameter)
{
    using enum TBlockClass;
    // A null parameter passes this test, so a port that is still to be made may get a block-local
    // name.
    if (!block || dynamic_cast<const TShaderInput*>(parameter))
        return false;
    const TBlockClass blockClass = block->blockClass;
    return blockClass == Function || blockClass == Procedure || blockClass == Macro || blockClass == Block;
}

/// Whether the variables of a block's ports are written into the source as they are. A macro's template is the
/// user's own text, and an attribute that a dialog tests without a block belongs to a host script.
bool becomesRsl(const TShaderBlock* block)
{
    return block && block->blockClass != TBlockClass::Macro;
}

} // namespace

void setNameMask(QLineEdit* field, NameMask mask)
{
    // The field becomes the validator's parent and deletes it.
    field->setValidator(new QRegularExpressionValidator(patternOf(mask), field));
}

bool isIdentifierStart(const QString& text)
{
    return !text.isEmpty() && isLetterOrUnderscore(text.front());
}

bool isIdentifierChar(QChar c, bool allowBlank)
{
    return isLetterOrUnderscore(c) || (c >= '0' && c <= '9') || (allowBlank && c == ' ');
}

bool isValidIdentifier(const QString& text, bool allowBlank)
{
    // The first test also refuses an empty text, for which all_of() alone would be true. With
    // blanks allowed, "my 2nd shader" passes, but a leading blank or digit does not.
    return isIdentifierStart(text) &&
           std::ranges::all_of(text, [allowBlank](QChar c) { return isIdentifierChar(c, allowBlank); });
}

bool isReservedName(const QString& text)
{
    // The comparison is exact: "result" is not reserved.
    return text == ResultName;
}

void showParameterError(QWidget* parent, const QString& message)
{
    showCritical("Parameter Error", message, parent);
}

void showInvalidValueError(QWidget* parent, const QString& value, const QString& fieldLabel)
{
    const QString message = R"(The value "%1" for property "%2" is invalid! Please use a different name)";
    showParameterError(parent, message.arg(value, fieldLabel));
}

bool isDuplicateVariableName(const TShaderBlock* block, const QString& name, const TShaderInOutBase* except,
                             const QString& fieldLabel, QWidget* parent, bool outputsOnly)
{
    return isDuplicate(&TShaderInOutBase::variable, block, name, except, fieldLabel, parent, outputsOnly);
}

bool isDuplicateLabel(const TShaderBlock* block, const QString& name, const TShaderInOutBase* except,
                      const QString& fieldLabel, QWidget* parent, bool outputsOnly)
{
    return isDuplicate(&TShaderInOutBase::label, block, name, except, fieldLabel, parent, outputsOnly);
}

VariableNameFault findVariableNameFault(const TShaderBlock* block, const QString& name,
                                        const TShaderInOutBase* parameter)
{
    // Several outputs may deliver the same local, so its name need not be unique.
    if (name.startsWith(localSign) && name.endsWith(localSign) && mayBeBlockLocal(block, parameter))
        return VariableNameFault::None;
    // Comes after the test for block-local names, since their sign is no identifier character and
    // would be refused here.
    if (isReservedName(name) || !isValidIdentifier(name, false))
        return VariableNameFault::Invalid;
    if (becomesRsl(block) && isRslReservedWord(name))
        return VariableNameFault::Reserved;
    // The parameter selects the list: an output is compared with the other outputs, an input or a
    // null parameter with the inputs.
    if (hasDuplicate(&TShaderInOutBase::variable, block, name, parameter, false))
        return VariableNameFault::Duplicate;
    return VariableNameFault::None;
}

bool validateVariableName(const TShaderBlock* block, const QString& name, const TShaderInOutBase* parameter,
                          const QString& fieldLabel, QWidget* parent)
{
    switch (findVariableNameFault(block, name, parameter)) {
    case VariableNameFault::None:
        return true;
    // Both faults share one message, so the user is not told that a well-spelled name failed as a
    // reserved word.
    case VariableNameFault::Invalid:
    case VariableNameFault::Reserved:
        showInvalidValueError(parent, name, fieldLabel);
        return false;
    case VariableNameFault::Duplicate:
        showDuplicateError(parent, name, fieldLabel);
        return false;
    }
    // The switch handles every enumerator; this return covers any other value and counts it as a
    // refusal.
    return false;
}

ShaderNameFault findShaderNameFault(const QString& name)
{
    if (!isValidIdentifier(name, true))
        return ShaderNameFault::Invalid;
    // Tests the form that reaches the source, on a copy: "a b" is looked up as "a_b", and the
    // caller's name keeps its blanks.
    if (isRslReservedWord(QString(name).replace(' ', '_')))
        return ShaderNameFault::Reserved;
    return ShaderNameFault::None;
}
