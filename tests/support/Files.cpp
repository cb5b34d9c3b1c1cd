/*
 * Writes and reads test files, lays out binary content by hand, and makes writes fail by capping
 * the process's file size.
 */
#include "support/Files.h"

#include "support/Printers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

/// Returns the limit that held before.
rlim_t limitFileSize(rlim_t size)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves. The hard one stays, so the destructor may raise the limit again
    // without privileges.
    const rlim_t previous = std::exchange(limit.rlim_cur, size);
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

} // namespace

QString homeFile(const QString& relativePath)
{
    return QDir::home().filePath(relativePath);
}

void putFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    ASSERT_EQ(file.write(content), content.size()) << path;
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

FullDisk::FullDisk(unsigned largestFile) : m_previousLimit(limitFileSize(largestFile))
{
    // Without this, a write past the limit would kill the process instead of returning an error.
    std::signal(SIGXFSZ, SIG_IGN);
}

FullDisk::~FullDisk()
{
    limitFileSize(m_previousLimit);
}

Bytes& Bytes::operator<<(qint32 value)
{
    // Lowest byte first on every machine: 258 becomes 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        append(static_cast<char>(value >> shift));
    return *this;
}

Bytes& Bytes::operator<<(const char* text)
{
    *this << static_cast<qint32>(qstrlen(text));
    // The count is in bytes, and no terminator follows.
    append(text);
    return *this;
}

Bytes& Bytes::operator<<(const Bytes& more)
{
    append(more);
    return *this;
}
