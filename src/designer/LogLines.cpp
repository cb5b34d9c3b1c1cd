#include "designer/LogLines.h"

#include <algorithm>

namespace {

constexpr int LongestLine = 1023;

QString withoutFolder(const QString& line)
{
    const int separator = std::max(line.lastIndexOf('/'), line.lastIndexOf('\\'));
    return separator > 0 ? line.mid(separator + 1) : line;
}

} // namespace

QStringList logLines(const QString& messages)
{
    const QString text = QString(messages).replace("\r\n", "\n");
    QStringList lines;
    QString line;
    for (const QChar character : text) {
        const bool endsLine = character == '\n' || character == '\r';
        if (!endsLine)
            line += character;
        if (endsLine || line.size() == LongestLine)
            lines << withoutFolder(std::exchange(line, {}));
    }
    if (!line.isEmpty())
        lines << withoutFolder(line);
    return lines;
}
