#pragma once

#include "blocks/TBlockList.h"
#include "common/ShaderDefinitionType.h"
#include "definitions/LightType.h"

#include <optional>

// The network file, ".kvs": a header, the blocks, each behind the code of its class, and the connections.

/// The versions of the file, named after what each brought. Those after the third left the layout as it was.
namespace NetworkVersion {
inline constexpr int withLightType = 2;
inline constexpr int withThumbnail = 3;
inline constexpr int withGroupsAndMaps = 4;
inline constexpr int withShadowSwitches = 7;
inline constexpr int withPropertyClasses = 8;
inline constexpr int current = 8;
} // namespace NetworkVersion

/// What precedes the blocks. A field that the version lacks is neither read nor written.
struct NetworkHeader {
    int version = NetworkVersion::current;
    ShaderDefinitionType type = ShaderDefinitionType::Surface;
    QString name; ///< For the record only: a shader is named after its file.
    LightType lightType = LightType::None;
    QByteArray thumbnail;       ///< PNG bytes.
    qint32 noThumbnailSize = 0; ///< The size that is stored when there is no thumbnail: 0 or less.
};

struct StoredNetwork {
    NetworkHeader header;
    TBlockList blocks;
};

/// Reads a file as it stands, without upgrades. Of one that is cut short, what is there is kept, and connections that
/// point nowhere are skipped. Fails when the file cannot be read, holds no shader type, or ends within the thumbnail.
[[nodiscard]] std::optional<StoredNetwork> readNetworkFile(const QString& path);

/// Replaces the file atomically, in the layout of the header's version.
[[nodiscard]] bool writeNetworkFile(const QString& path, const NetworkHeader& header, const TBlockList& blocks);
