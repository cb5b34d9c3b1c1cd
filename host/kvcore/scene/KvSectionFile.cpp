/*
 * Writes and reads nested sections in a byte array. The writer puts a zero where the length
 * belongs and fills it in when the section ends; the reader keeps a stack of section ends that
 * bounds each read. Reads go through `take`, and the error flag is never cleared, so one check at
 * the end is enough.
 */
#include "kvcore/scene/KvSectionFile.h"

#include <QtEndian>

namespace {

constexpr int idSize = sizeof(qint16);
constexpr int intSize = sizeof(qint32);

template <class Number>
QByteArray bytesOf(Number number)
{
    QByteArray bytes(sizeof number, Qt::Uninitialized);
    qToLittleEndian(number, bytes.data());
    return bytes;
}

template <class Number>
Number numberOf(const QByteArray& bytes)
{
    return bytes.isEmpty() ? 0 : qFromLittleEndian<Number>(bytes.constData());
}

} // namespace

void KvOutFile::startSection(short id)
{
    m_data += bytesOf<qint16>(id);
    writeInt(0);
    m_openSections.push_back(m_data.size());
}

// Closes the section opened last. A first section with one integer has its content at 6, after 2
// bytes of id and 4 of length; at size 10 it writes 10 - 6 = 4 at offset 2.
void KvOutFile::endSection()
{
    if (m_openSections.empty())
        return;
    const int start = m_openSections.back();
    m_openSections.pop_back();
    m_data.replace(start - intSize, intSize, bytesOf<qint32>(m_data.size() - start));
}

void KvOutFile::writeInt(qint32 value)
{
    m_data += bytesOf(value);
}

void KvOutFile::writeString(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    writeInt(bytes.size());
    m_data += bytes;
}

KvInFile::KvInFile(QByteArray data) : m_data(std::move(data)) {}

// After an error it enters no more sections, so `hasError` tells damaged data from a plain end.
std::optional<short> KvInFile::enterSection()
{
    if (remaining() == 0)
        return std::nullopt;
    const auto id = numberOf<qint16>(take(idSize));
    const qint32 length = readInt();
    if (length < 0 || length > remaining())
        m_error = true;
    if (m_error)
        return std::nullopt;
    m_sectionEnds.push_back(m_position + length);
    return id;
}

void KvInFile::leaveSection()
{
    if (m_sectionEnds.empty())
        return;
    m_position = m_sectionEnds.back();
    m_sectionEnds.pop_back();
}

qint32 KvInFile::readInt()
{
    return numberOf<qint32>(take(intSize));
}

QString KvInFile::readString()
{
    return QString::fromUtf8(take(readInt()));
}

int KvInFile::remaining() const
{
    return (m_sectionEnds.empty() ? m_data.size() : m_sectionEnds.back()) - m_position;
}

QByteArray KvInFile::take(int count)
{
    if (count < 0 || count > remaining()) {
        m_error = true;
        return {};
    }
    return m_data.mid(std::exchange(m_position, m_position + count), count);
}
