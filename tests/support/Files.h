#pragma once

#include <QByteArray>
#include <QString>

/// A path inside the test's home folder, which is empty when the test starts.
QString homeFile(const QString& relativePath);

/// Writes a file, and the folders that lead to it.
void putFile(const QString& path, const QByteArray& content);

/// The content of a file that must exist.
QByteArray fileContent(const QString& path);

/// While this lives the disk is as good as full: no file grows beyond the given size.
class FullDisk {
public:
    explicit FullDisk(unsigned largestFile = 0);
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    unsigned long m_previousLimit;
};

/// Bytes laid out by hand, as the binary files hold them: little-endian integers and counted strings.
struct Bytes : QByteArray {
    Bytes& operator<<(qint32 value);
    Bytes& operator<<(const char* text);
    Bytes& operator<<(const Bytes& more);
};
