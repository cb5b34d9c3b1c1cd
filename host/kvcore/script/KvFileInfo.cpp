/*
 * Answers a script's questions about a file's dates and about the version and type named in its
 * first line.
 */
#include "kvcore/script/KvFileInfo.h"

#include <QDateTime>
#include <QRegularExpression>

QString KvFileInfo::created(const QString& format) const
{
    // Not every file system records it.
    const QDateTime birth = m_info.birthTime();
    return birth.isValid() ? birth.toString(format) : lastModified(format);
}

QString KvFileInfo::lastModified(const QString& format) const
{
    return m_info.lastModified().toString(format);
}

QString KvFileInfo::headerField(const QString& field) const
{
    // Bounds the read, so a large file without line breaks is not loaded whole.
    constexpr qint64 longestHeader = 256;
    static const QRegularExpression header(R"(^// \S+ version (?<version>\S+) +filetype (?<type>.*))");
    QFile file(m_info.filePath());
    if (!m_info.isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    // From `// Tool version 2.1 filetype Preset` the field `version` gives `2.1`.
    return header.match(QString::fromLatin1(file.readLine(longestHeader)).trimmed()).captured(field);
}
