/*
 * Inlines a macro by rewriting its templates with one scanner, replaceMarkers, which asks a
 * callback what to put in place of a marker. nameLocals goes first and is driven by the body,
 * carrying each new name over to the expression and the outputs; insertArguments then fills in the
 * expression and the body. A failing callback shows its own message, while a sign without partner
 * is reported by succeeded; either one ends the expansion before anything is appended to the code.
 */
#include "blocks/MacroExpansion.h"

#include "blocks/RslTokens.h"
#include "blocks/UniqueNames.h"
#include "common/MessageBoxes.h"

#include <QHash>

namespace {

void showMismatchError(QChar sign)
{
    showCritical("Mismatch Error", QString("There is a mismatch in the number of \"%1\" markers.").arg(sign));
}

void showValueError(const QString& token)
{
    showCritical("Value Error", QString("Token \"%1\" is not a number. Please choose a numeric value.").arg(token));
}

void showRangeError(int number)
{
    showCritical("Range Error",
                 QString("Parameter ID \"%1\" is out of range. Please choose a lower value.").arg(number));
}

/// So that what a template puts beside an inserted text reads as it would alone.
void appendApart(QString& text, QStringView piece)
{
    if (dotJoinsANumber(text, piece))
        text += u' ';
    text += piece;
}

bool succeeded(MarkerScan scan, QChar sign)
{
    // Stopped gets no message here, because the callback that caused it has already shown one.
    if (scan == MarkerScan::Unpaired)
        showMismatchError(sign);
    return scan == MarkerScan::Done;
}

bool insertArguments(QString& text, const QStringList& arguments)
{
    const auto argumentFor = [&](const QString& token) -> std::optional<QString> {
        bool isNumber = false;
        // An empty token, from "%%", fails this conversion and ends in the value error; "%3%" with
        // two arguments converts but ends in the range error.
        const int number = token.toInt(&isNumber);
        if (!isNumber)
            showValueError(token);
        else if (number < 1 || number > arguments.size())
            showRangeError(number);
        else
            return arguments[number - 1];
        return std::nullopt;
    };
    return succeeded(replaceMarkers(text, argumentSign, argumentFor), argumentSign);
}

bool nameLocals(QString& body, QString& expression, const std::vector<std::unique_ptr<TShaderOutput>>& outputs,
                MacroLocals locals)
{
    QHash<QString, QString> newNames;
    const auto newNameOf = [&](const QString& local) {
        // The lookup creates an empty entry for a local not met before, so an empty name marks the
        // first meeting; later markers of the same local reuse the name.
        QString& name = newNames[local];
        if (name.isEmpty()) {
            name = "___m" + makeUniqueName(true);
            if (locals == MacroLocals::Marked)
                name = localSign + name + localSign;
            const QString marker = localSign + local + localSign;
            expression.replace(marker, name);
            // An output that already has a code name keeps it.
            for (const auto& output : outputs)
                if (output->codeName.isEmpty() && output->variable == marker)
                    output->codeName = name;
        }
        return name;
    };
    return succeeded(replaceMarkers(body, localSign, newNameOf), localSign);
}

} // namespace

MarkerScan replaceMarkers(QString& text, QChar sign,
                          const std::function<std::optional<QString>(const QString&)>& replacement)
{
    QString result;
    int done = 0;
    MarkerScan scan = MarkerScan::Done;
    for (int open = text.indexOf(sign); open >= 0; open = text.indexOf(sign, done)) {
        const int close = text.indexOf(sign, open + 1);
        const auto inserted = close < 0 ? std::nullopt : replacement(text.mid(open + 1, close - open - 1));
        if (!inserted) {
            scan = close < 0 ? MarkerScan::Unpaired : MarkerScan::Stopped;
            break;
        }
        // In "a%1%b" the signs are at 1 and 3, so "a" is copied, then the argument, and the search
        // goes on from 4.
        appendApart(result, QStringView(text).mid(done, open - done));
        appendApart(result, *inserted);
        done = close + 1;
    }
    // This runs after a break too: the faulty marker and what follows it are kept as they were.
    appendApart(result, QStringView(text).mid(done));
    // Assigned only now, since the positions and views above refer to the unchanged text; a
    // callback must not alter it either.
    text = result;
    return scan;
}

bool expandMacro(const QStringList& arguments, QString& expression, QString& code, const QString& expressionTemplate,
                 const QString& bodyTemplate, const std::vector<std::unique_ptr<TShaderOutput>>& outputs,
                 MacroLocals locals)
{
    expression = expressionTemplate;
    QString body = bodyTemplate;

    // This macro's own locals are named before the arguments come in, since an argument may hold anything: the marked
    // locals of other blocks, or a section sign that the user typed.
    if (!nameLocals(body, expression, outputs, locals))
        return false;
    if (!insertArguments(expression, arguments) || !insertArguments(body, arguments))
        return false;

    if (!bodyTemplate.isEmpty())
        code.append(body).append('\n');
    return true;
}
