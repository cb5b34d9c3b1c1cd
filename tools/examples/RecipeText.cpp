/*
 * Splits a recipe into words with regular expressions that match only at the current position.
 * Everything is read through takeMatch(), which also passes over the blanks and comments after a
 * word, so the position rests on the next word or the end. The take methods leave the position
 * alone when they find nothing, which lets callers try one kind after another; the others throw
 * instead.
 */
#include "examples/RecipeText.h"

#include "common/FileHelpers.h"

#include <QColor>

#include <stdexcept>

RecipeText::RecipeText(QString path) : m_path(std::move(path))
{
    const std::optional<QByteArray> content = readFile(m_path);
    if (!content)
        fail("cannot be read");
    m_text = QString::fromUtf8(*content);
    // An empty match passes over blanks and comments at the front, so a file of nothing else is at
    // its end at once.
    takeMatch("()");
}

std::optional<QString> RecipeText::takeMatch(const QString& pattern)
{
    const QRegularExpression expression(pattern + R"((?:\s|//[^\n]*)*)");
    const QRegularExpressionMatch match =
        expression.match(m_text, m_position, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
    if (!match.hasMatch())
        return std::nullopt;
    m_position = match.capturedEnd();
    return match.captured(1);
}

bool RecipeText::take(const QString& word)
{
    // A keyword must end at a word boundary, so "in" does not match the start of "input". A sign
    // needs none.
    return takeMatch(QRegularExpression::escape(word) + (word.back().isLetter() ? "\\b" : "")).has_value();
}

std::optional<QString> RecipeText::takeName()
{
    return takeMatch(R"(([A-Za-z_]\w*))");
}

std::optional<QString> RecipeText::takeLabel()
{
    return takeMatch(R"(([A-Za-z_]\w*):)");
}

std::optional<QString> RecipeText::takeText()
{
    QStringList pieces;
    while (const auto piece = takeMatch(R"re("([^"\n]*)")re"))
        pieces << *piece;
    return pieces.isEmpty() ? std::nullopt : std::optional(pieces.join(' '));
}

std::optional<QString> RecipeText::takeConstant()
{
    if (const auto hex = takeMatch("(#[0-9a-f]{6})")) {
        // #ff8000 becomes "color( 1, 0.502, 0 )".
        const QColor color(*hex);
        const auto component = [](qreal value) { return QString::number(value, 'g', 3); };
        return QString("color( %1, %2, %3 )")
            .arg(component(color.redF()), component(color.greenF()), component(color.blueF()));
    }
    if (const auto string = takeMatch(R"('([^'\n]*)')"))
        return '"' + *string + '"';
    // The fraction needs a digit after the point, so "0..1" yields 0 and leaves ".." to be read.
    if (auto number = takeMatch(R"((-?\d+(?:\.\d+)?))"))
        return number;
    return takeMatch("`([^`\n]*)`");
}

void RecipeText::expect(const QString& word)
{
    if (!take(word))
        fail("expected " + word);
}

QString RecipeText::name()
{
    return required(takeName(), "a name");
}

QString RecipeText::text()
{
    return required(takeText(), "a text");
}

QString RecipeText::constant()
{
    return required(takeConstant(), "a constant");
}

QString RecipeText::code()
{
    // The match is lazy and ends at the first "}" in the first column; indented braces belong to
    // the code.
    QString lines = required(takeMatch(R"(\{\n((?:.*\n)*?)\})"), "code in braces");
    return lines.remove(QRegularExpression("^ {4}", QRegularExpression::MultilineOption));
}

QString RecipeText::required(const std::optional<QString>& word, const QString& what) const
{
    if (!word)
        fail("expected " + what);
    return *word;
}

void RecipeText::fail(const QString& message) const
{
    // The position is already past the separators, so the line is that of the next unread word.
    const int line = m_text.leftRef(m_position).count('\n') + 1;
    throw std::runtime_error(QString("%1:%2: %3").arg(m_path, QString::number(line), message).toStdString());
}
