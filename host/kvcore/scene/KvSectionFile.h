#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// Scene data is stored as sections: a 16-bit id, a 32-bit length and that many bytes, little-endian. A reader can pass
// over the sections that it does not know.

class KvOutFile {
public:
    /// Sections may nest.
    void startSection(short id);
    void endSection();

    void writeInt(qint32 value);
    void writeString(const QString& text);

    const QByteArray& getData() const { return m_data; }

private:
    QByteArray m_data;
    std::vector<int> m_openSections;
};

class KvInFile {
public:
    explicit KvInFile(QByteArray data);

    /// Enters the next section and gives its id; nothing at the end of the data or of the enclosing section.
    std::optional<short> enterSection();
    /// Goes on after the section, however much of it was read.
    void leaveSection();

    // Reading past the end of a section gives zero or nothing, and is an error.
    qint32 readInt();
    QString readString();

    bool hasError() const { return m_error; }

private:
    int remaining() const;
    QByteArray take(int count);

    QByteArray m_data;
    std::vector<int> m_sectionEnds;
    int m_position = 0;
    bool m_error = false;
};
