#include "codegen/MacroBodyLocals.h"

#include "blocks/MacroExpansion.h"
#include "blocks/RslCodeText.h"

#include <QRegularExpression>

namespace {

/// The texts of the statements. What comes before a brace that opens a block is its header, and no statement; a
/// preprocessor line ends one. Comments, string literals and preprocessor lines are read as blanks.
QStringList statementTexts(const QString& body)
{
    const QString plain = readRslCode(body).plain;
    QStringList texts;
    QString current;
    int depth = 0;
    bool atLineStart = true;
    const auto finish = [&](bool isHeader) {
        if (!isHeader && !current.trimmed().isEmpty())
            texts << current.trimmed();
        current.clear();
        depth = 0;
    };
    // The reading keeps every character where it was, so the body tells where a preprocessor line begins.
    for (int i = 0; i < plain.size(); ++i) {
        const QChar c = plain[i];
        if (atLineStart && body[i] == '#') {
            finish(false);
        } else if (depth <= 0 && (c == ';' || c == '{' || c == '}')) {
            finish(c == '{');
        } else {
            depth += c == '(' || c == '[' ? 1 : c == ')' || c == ']' ? -1 : 0;
            current += c;
        }
        atLineStart = c == '\n' || (atLineStart && c.isSpace() && body[i] != '#');
    }
    finish(false);
    return texts;
}

/// The locals in a text. A marker followed by an argument list names a function of the body.
QStringList localsIn(const QString& text)
{
    static const QRegularExpression marker(QString("%1[^%1]+%1").arg(localSign));
    static const QRegularExpression call(R"(^\s*\()");
    QStringList locals;
    for (auto matches = marker.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        if (!call.match(text.mid(match.capturedEnd())).hasMatch())
            locals << match.captured();
    }
    return locals;
}

/// The parts of a text between the commas that stand outside of parentheses and brackets.
QStringList topLevelParts(const QString& text)
{
    QStringList parts(QString{});
    int depth = 0;
    for (const QChar c : text) {
        depth += c == '(' || c == '[' ? 1 : c == ')' || c == ']' ? -1 : 0;
        if (c == ',' && depth == 0)
            parts << QString();
        else
            parts.back() += c;
    }
    return parts;
}

/// The statement without the `if`, `else`, `while` or `for` in front of it.
QString withoutConditions(QString text)
{
    static const QRegularExpression elseWord(R"(^else\b\s*)");
    static const QRegularExpression condition(R"(^(?:if|while|for)\s*\()");
    for (;;) {
        if (const auto match = elseWord.match(text); match.hasMatch()) {
            text = text.mid(match.capturedEnd());
        } else if (const auto match = condition.match(text); match.hasMatch()) {
            int depth = 1;
            int i = match.capturedEnd();
            for (; i < text.size() && depth > 0; ++i)
                depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
            text = text.mid(i).trimmed();
        } else {
            return text;
        }
    }
}

QList<int> argumentsIn(const QString& text)
{
    static const QRegularExpression marker(QString("%1(\\d+)%1").arg(argumentSign));
    QList<int> numbers;
    for (auto matches = marker.globalMatch(text); matches.hasNext();)
        numbers << matches.next().captured(1).toInt();
    return numbers;
}

const QRegularExpression& declarationStart()
{
    static const QRegularExpression start(
        R"(^((?:(?:uniform|varying|output|extern)\s+)*)(?:color|float|matrix|normal|point|string|vector)\b)");
    return start;
}

QStringList writtenLocals(const QString& statement, const QStringList& read)
{
    const QRegularExpression& declaration = declarationStart();
    static const QRegularExpression assignment(
        QString(R"(^(%1[^%1]+%1)\s*(?:\[[^\]]*\]\s*)?[-+*/]?=(?!=))").arg(localSign));
    static const QRegularExpression returnWord(R"(^return\b)");

    const QString text = withoutConditions(statement);
    if (returnWord.match(text).hasMatch())
        return {};
    if (const auto match = declaration.match(text); match.hasMatch()) {
        QStringList declared;
        for (const QString& declarator : topLevelParts(text.mid(match.capturedEnd())))
            if (const QStringList locals = localsIn(declarator);
                !locals.isEmpty() && declarator.trimmed().startsWith(locals.front()))
                declared << locals.front();
        return declared;
    }
    if (const auto match = assignment.match(text); match.hasMatch())
        return {match.captured(1)};
    return read;
}

} // namespace

std::vector<LocalsOfStatement> localsOfStatements(const QString& body)
{
    std::vector<LocalsOfStatement> statements;
    for (const QString& text : statementTexts(body)) {
        QStringList read = localsIn(text);
        if (read.isEmpty())
            continue;
        const bool declaresUniform =
            declarationStart().match(withoutConditions(text)).captured(1).contains(QLatin1String("uniform"));
        statements.push_back({writtenLocals(text, read), std::move(read), argumentsIn(text), declaresUniform});
    }
    return statements;
}
