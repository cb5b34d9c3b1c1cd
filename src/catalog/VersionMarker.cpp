/*
 * Writes the plug-in's version as one packed integer and compares it on reading.
 */
#include "catalog/VersionMarker.h"

#include "common/BinaryStream.h"
#include "common/FileHelpers.h"
#include "kvcore/KvFileIO.h"

namespace {

// One byte per part, so each must stay below 256: 1, 24, 0, 15 gives 0x0118000F.
constexpr qint32 packedVersion =
    pluginVersion.major << 24 | pluginVersion.minor << 16 | pluginVersion.revision << 8 | pluginVersion.build;

} // namespace

bool isVersionMarkerCurrent(const QString& path)
{
    return BinaryReader(readFile(path).value_or(QByteArray())).readInt() == packedVersion;
}

void writeVersionMarker(const QString& path)
{
    BinaryWriter marker;
    marker.writeInt(packedVersion);
    makePath(KvFileIO::getFilePath(path));
    std::ignore = marker.saveAs(path);
}
