#pragma once

#include <QByteArray>
#include <QString>

// The program's binary files are sequences of little-endian 32-bit integers and stored strings: a length followed by
// that many Latin-1 characters.

/// The longest string that can be stored.
inline constexpr int maxStreamStringLength = 65536;

/// Reads a file's content field by field. What lies beyond the end reads as zeros and empty texts.
class BinaryReader {
public:
    explicit BinaryReader(QByteArray data) : m_data(std::move(data)) {}

    qint32 readInt();
    /// An integer that is the code of an enumeration; it need not be one of the named values.
    template <class Code>
    Code readCode()
    {
        return static_cast<Code>(readInt());
    }
    /// A length that is out of range, such as the -1 of older files, stands for an empty text.
    QString readStreamString();
    /// As many of the next `count` bytes as there are.
    QByteArray readBytes(int count);

    int bytesLeft() const { return m_data.size() - m_position; }
    bool atEnd() const { return bytesLeft() == 0; }
    /// Whether a read has asked for more than there was.
    bool wasCutShort() const { return m_cutShort; }

private:
    std::string_view take(int count);

    QByteArray m_data;
    int m_position = 0;
    bool m_cutShort = false;
};

/// Builds a file's content in memory, so that the file is touched only once all of it is known to be sound.
class BinaryWriter {
public:
    void writeInt(qint32 value);
    template <class Code>
    void writeCode(Code code)
    {
        writeInt(static_cast<qint32>(code));
    }
    /// Writes the text up to its first zero character. One that is too long to be read back spoils the content.
    void writeStreamString(const QString& text);
    void writeBytes(const QByteArray& bytes) { m_data += bytes; }

    const QByteArray& data() const { return m_data; }
    /// Replaces the file atomically; fails without touching it when the content is spoiled.
    [[nodiscard]] bool saveAs(const QString& path) const;

private:
    QByteArray m_data;
    bool m_spoiled = false;
};
