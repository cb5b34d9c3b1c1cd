#include "blocks/RslTokens.h"

#include <algorithm>

namespace {

bool isDigit(QChar c)
{
    return static_cast<unsigned>(c.unicode()) - u'0' < 10u;
}

bool isWordCharacter(QChar c)
{
    const char16_t code = c.unicode();
    return isDigit(c) || code == u'_' || (code | 0x20u) - u'a' < 26u;
}

bool isExponentSign(QStringView text, qsizetype at)
{
    return (text[at] == u'+' || text[at] == u'-') && at >= 2 && (text[at - 1] == u'e' || text[at - 1] == u'E') &&
           (isDigit(text[at - 2]) || text[at - 2] == u'.');
}

/// Of a number at the start of the text, as the compiler reads one: digits with one point, then an exponent.
qsizetype numberLength(QStringView text)
{
    qsizetype at = 0;
    const auto skipDigits = [&] {
        while (at < text.size() && isDigit(text[at]))
            ++at;
    };
    skipDigits();
    if (at < text.size() && text[at] == u'.') {
        ++at;
        skipDigits();
    }
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        const qsizetype mantissa = at;
        ++at;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            ++at;
        if (at < text.size() && isDigit(text[at]))
            skipDigits();
        else
            at = mantissa;
    }
    return at;
}

/// The token that the text ends with, as far as a dot after it could join it.
QStringView lastToken(QStringView text)
{
    // Back to where no number or name can have begun, then forward token by token.
    qsizetype start = text.size();
    while (start > 0 &&
           (isWordCharacter(text[start - 1]) || text[start - 1] == u'.' || isExponentSign(text, start - 1)))
        --start;
    qsizetype token = start;
    for (qsizetype at = start; at < text.size();) {
        token = at;
        if (isDigit(text[at]) || (text[at] == u'.' && at + 1 < text.size() && isDigit(text[at + 1])))
            at += numberLength(text.mid(at));
        else if (isWordCharacter(text[at]))
            while (at < text.size() && isWordCharacter(text[at]))
                ++at;
        else
            ++at;
    }
    return text.mid(token);
}

bool isWholeNumber(QStringView token)
{
    return !token.isEmpty() && std::all_of(token.begin(), token.end(), isDigit);
}

} // namespace

bool dotJoinsANumber(QStringView before, QStringView after)
{
    if (before.isEmpty() || after.isEmpty())
        return false;
    if (after.front() == u'.' && (after.size() == 1 || !isDigit(after[1])))
        return isWholeNumber(lastToken(before));
    return isDigit(after.front()) && before.back() == u'.' && lastToken(before) == u".";
}
