#include "common/BinaryStream.h"

#include "common/FileHelpers.h"

#include <QtEndian>

#include <array>

namespace {

/// The files of a catalog repeat the same labels, help texts and macro bodies thousands of times. A text that was read
/// lately shares its characters with the earlier copy, which spares most of the memory and time that loading takes.
QString sharedText(std::string_view characters)
{
    static thread_local std::array<QString, 2048> recent;
    QString& slot = recent[std::hash<std::string_view>()(characters) % recent.size()];
    if (const QLatin1String text(characters.data(), static_cast<int>(characters.size())); slot != text)
        slot = text;
    return slot;
}

} // namespace

std::string_view BinaryReader::take(int count)
{
    const int taken = std::clamp(count, 0, bytesLeft());
    const std::string_view bytes(m_data.constData() + m_position, taken);
    m_position += taken;
    m_cutShort |= taken < count;
    return bytes;
}

qint32 BinaryReader::readInt()
{
    const std::string_view bytes = take(sizeof(qint32));
    return bytes.size() == sizeof(qint32) ? qFromLittleEndian<qint32>(bytes.data()) : 0;
}

QString BinaryReader::readStreamString()
{
    const qint32 length = readInt();
    if (length <= 0 || length > maxStreamStringLength)
        return {};
    const std::string_view text = take(length);
    return sharedText(text.substr(0, text.find('\0')));
}

QByteArray BinaryReader::readBytes(int count)
{
    const std::string_view bytes = take(count);
    return {bytes.data(), static_cast<int>(bytes.size())};
}

void BinaryWriter::writeInt(qint32 value)
{
    const qint32 stored = qToLittleEndian(value);
    m_data.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

void BinaryWriter::writeStreamString(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    const auto length = static_cast<int>(qstrlen(bytes.constData()));
    m_spoiled |= length > maxStreamStringLength;
    writeInt(length);
    m_data.append(bytes.constData(), length);
}

bool BinaryWriter::saveAs(const QString& path) const
{
    return !m_spoiled && writeFile(path, m_data);
}
