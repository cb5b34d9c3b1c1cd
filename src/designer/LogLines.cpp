#include "designer/LogLines.h"

#include <algorithm>

namespace {

constexpr int LongestLine = 1023;

bool isSeparator(QChar character)
{
    return character == '/' || character == '\\';
}

/// A line such as "/home/me/Wood.sl:3: error: ..." loses the folder of the path that starts it. That path ends where
/// the message begins, at the first ": ", and it starts the line only when a separator comes before any blank: in
/// "The shader name "a/b" is not valid" nothing is a path. What the message names is never cut.
QString withoutLeadingFolder(const QString& line)
{
    const QString head = line.left(line.indexOf(": "));
    const auto separator = std::ranges::find_if(head, isSeparator);
    if (std::any_of(head.begin(), separator, [](QChar character) { return character.isSpace(); }))
        return line;
    const int last = std::max(head.lastIndexOf('/'), head.lastIndexOf('\\'));
    return last > 0 ? line.mid(last + 1) : line;
}

} // namespace

QStringList logLines(const QString& messages)
{
    const QString text = QString(messages).replace("\r\n", "\n");
    QStringList lines;
    QString line;
    bool startsLine = true;
    const auto append = [&] {
        lines << (startsLine ? withoutLeadingFolder(line) : line);
        line.clear();
    };
    for (const QChar character : text) {
        const bool endsLine = character == '\n' || character == '\r';
        if (!endsLine)
            line += character;
        if (endsLine || line.size() == LongestLine) {
            append();
            startsLine = endsLine;
        }
    }
    if (!line.isEmpty())
        append();
    return lines;
}
