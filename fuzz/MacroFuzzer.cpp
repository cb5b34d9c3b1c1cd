// Expands any macro, and holds the result against a plain second way of doing it. The input's first three lines are the
// arguments, the expression and the variable of an output; the rest is the body.

#include "FuzzHost.h"
#include "blocks/MacroExpansion.h"
#include "blocks/RslTokens.h"
#include "blocks/UniqueNames.h"

namespace {

struct Macro {
    QString arguments;
    QString expression;
    QString outputVariable;
    QString body;
};

struct Expansion {
    QString expression;
    QString code;
    QString outputName;

    bool operator==(const Expansion&) const = default;
};

/// Between the signs, every second piece of a text is a marker. A dot that would join a number across two pieces is
/// kept from it by a blank.
template <class Replace>
bool replacePieces(QString& text, QChar sign, Replace replace)
{
    QStringList pieces = text.split(sign);
    for (int i = 1; i < pieces.size(); i += 2)
        if (i + 1 == pieces.size() || !replace(pieces[i]))
            return false;
    text.clear();
    for (const QString& piece : pieces)
        text += (dotJoinsANumber(text, piece) ? " " : "") + piece;
    return true;
}

/// The input's first line lists the arguments, between two tildes.
QStringList argumentsOf(const Macro& macro)
{
    QStringList arguments = macro.arguments.split("~~");
    if (arguments.last().isEmpty())
        arguments.removeLast();
    return arguments;
}

std::optional<Expansion> expectedExpansion(const Macro& macro)
{
    const QStringList arguments = argumentsOf(macro);
    const auto insertArgument = [&](QString& marker) {
        const int number = marker.toInt();
        const bool exists = number >= 1 && number <= arguments.size();
        marker = exists ? arguments[number - 1] : QString();
        return exists;
    };

    Expansion result{macro.expression, macro.body};
    QStringList locals;
    const auto nameLocal = [&](QString& local) {
        const QString marker = localSign + local + localSign;
        if (!locals.contains(marker))
            locals << marker;
        local = "___mV" + QString::number(locals.indexOf(marker));
        return true;
    };
    // The locals are those of the templates, whatever the arguments hold.
    if (!replacePieces(result.code, localSign, nameLocal))
        return std::nullopt;
    for (int i = 0; i < locals.size(); ++i) {
        const QString name = "___mV" + QString::number(i);
        result.expression.replace(locals[i], name);
        if (locals[i] == macro.outputVariable)
            result.outputName = name;
    }
    if (!replacePieces(result.expression, '%', insertArgument) || !replacePieces(result.code, '%', insertArgument))
        return std::nullopt;
    if (!macro.body.isEmpty())
        result.code += '\n';
    return result;
}

/// A failure must be reported once and leave the code alone.
std::optional<Expansion> expand(const Macro& macro, MacroLocals locals)
{
    TShaderBlock block("Macro", 0, 0, TBlockClass::Macro, macro.expression);
    TShaderOutput* output = block.addOutput("Out", TDataType::Float);
    output->variable = macro.outputVariable;

    resetUniqueNames();
    const int dialogsBefore = dialogCount();
    Expansion result;
    const bool expanded = expandMacro(argumentsOf(macro), result.expression, result.code, macro.expression, macro.body,
                                      block.outputs, locals);
    require(dialogCount() - dialogsBefore == (expanded ? 0 : 1) && (expanded || result.code.isEmpty()));
    result.outputName = output->codeName;
    return expanded ? std::optional(result) : std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    startHost();
    const QString text = QString::fromUtf8(bytesOf(data, size));
    const Macro macro{text.section('\n', 0, 0), text.section('\n', 1, 1), text.section('\n', 2, 2),
                      text.section('\n', 3)};

    const std::optional<Expansion> expanded = expand(macro, MacroLocals::Final);
    require(expanded == expectedExpansion(macro));

    // What is left marked is itself a template, whose locals are paired up.
    if (expanded && !macro.arguments.contains(localSign))
        if (const std::optional<Expansion> marked = expand(macro, MacroLocals::Marked))
            require(marked->code.count(localSign) % 2 == 0 && marked->outputName.count(localSign) % 2 == 0);
    return 0;
}
