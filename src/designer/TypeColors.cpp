/*
 * Keeps the colour of each data type and stores the set in a settings file. The first use starts
 * from the defaults and lays the stored colours over them, and later calls share that one set.
 * Colours are matched to types by position alone, in memory and in the file, so the order must
 * agree everywhere.
 */
#include "designer/TypeColors.h"

#include "common/BinaryStream.h"
#include "common/FileHelpers.h"
#include "common/StandardFolders.h"

#include <QDataStream>
#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr qint32 fileTag = 4;

// A record is the colour's spec as an integer, five 16-bit channels and two bytes of padding. The channels are those
// that QDataStream writes after a spec of one byte, which is the only public way to them that loses nothing.
constexpr int recordSize = 16;
constexpr int channelBytes = 10;
constexpr int paddingBytes = 2;
// QColor stores hue in hundredths of a degree, so 360 degrees are 36000. A colour without hue,
// such as a grey, has 0xFFFF instead.
constexpr quint16 fullTurn = 36000;
constexpr quint16 noHue = 0xFFFF;

TypeColors defaultColors()
{
    return {QColor(255, 128, 128), QColor(255, 128, 0),  QColor(128, 255, 128), QColor(128, 255, 0),
            QColor(0, 128, 0),     QColor(0, 128, 255),  QColor(0, 128, 192),   QColor(0, 64, 128),
            QColor(255, 255, 255), QColor(128, 128, 128)};
}

QString colorsFilePath()
{
    makePath(getDataPath());
    return getDataPath() + "/KVSettings.kv";
}

void writeRecord(BinaryWriter& file, const QColor& color)
{
    // Extended RGB is turned into plain RGB, because readRecord accepts no spec beyond Hsl.
    const QColor stored = color.spec() == QColor::ExtendedRgb ? color.toRgb() : color;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << stored;
    file.writeCode(stored.spec());
    // The stream holds 11 bytes, and taking the last 10 drops its one-byte spec, which has just
    // been written as an integer.
    file.writeBytes(bytes.right(channelBytes) + QByteArray(paddingBytes, '\0'));
}

/// An invalid colour for a record that describes none.
QColor readRecord(BinaryReader& file)
{
    const qint32 spec = file.readInt();
    // The whole record is read before anything is tested, so a bad one is skipped and the next
    // still starts in the right place.
    const QByteArray channels = file.readBytes(channelBytes + paddingBytes);
    if (spec < QColor::Rgb || spec > QColor::Hsl)
        return {};
    // Hue is the second channel, after alpha, hence the offset of two bytes.
    const auto hue = qFromLittleEndian<quint16>(channels.constData() + sizeof(quint16));
    if ((spec == QColor::Hsv || spec == QColor::Hsl) && hue > fullTurn && hue != noHue)
        return {};

    QDataStream stream(static_cast<char>(spec) + channels);
    stream.setByteOrder(QDataStream::LittleEndian);
    QColor color;
    stream >> color;
    return color;
}

TDataType drawnLike(TDataType type)
{
    if (type == TDataType::Matrix)
        return TDataType::Vector;
    return type == TDataType::Texture || type == TDataType::Environment ? TDataType::String : type;
}

} // namespace

TypeColors& typeColors()
{
    // The colours are loaded into a local set, as calling typeColors() during its own
    // initialisation would re-enter it.
    static TypeColors colors = [] {
        TypeColors loaded = defaultColors();
        loadTypeColors(loaded);
        return loaded;
    }();
    return colors;
}

QColor colorOfType(TDataType type)
{
    const TypeColors& colors = typeColors();
    const auto position = std::ranges::find(coloredTypes, drawnLike(type));
    return position == coloredTypes.end() ? QColor(Qt::black) : colors[position - coloredTypes.begin()];
}

void loadTypeColors(TypeColors& colors)
{
    const QString path = colorsFilePath();
    if (!QFile::exists(path))
        saveTypeColors(colors);

    BinaryReader file(readFile(path).value_or(QByteArray()));
    file.readInt(); // The tag, which tells nothing.
    for (QColor& color : colors) {
        // A short file sets only the colours it holds: 52 bytes are the tag and three records, and
        // the rest keep their values.
        if (file.bytesLeft() < recordSize)
            break;
        if (const QColor stored = readRecord(file); stored.isValid())
            color = stored;
    }
}

void saveTypeColors(const TypeColors& colors)
{
    BinaryWriter file;
    file.writeInt(fileTag);
    for (const QColor& color : colors)
        writeRecord(file, color);
    if (const QString path = colorsFilePath(); !file.saveAs(path))
        qWarning("Cannot write %s", qUtf8Printable(path));
}
