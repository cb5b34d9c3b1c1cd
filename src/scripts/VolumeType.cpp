/*
 * Turns a volume's scope and kind into script folder names and script expressions, both through
 * prefixedKind.
 */
#include "scripts/VolumeType.h"

namespace {

QString prefixedKind(const QString& prefix, VolumeType type)
{
    switch (type) {
    case VolumeType::Atmosphere:
        return prefix + "Atmosphere";
    case VolumeType::Interior:
        return prefix + "Interior";
    case VolumeType::Exterior:
        return prefix + "Exterior";
    // None lands here too and gives an empty text, without even the prefix.
    default:
        return {};
    }
}

} // namespace

QString volumeSubFolder(VolumeScope scope, VolumeType type)
{
    return prefixedKind(scope == VolumeScope::Global ? "Global/" : "Surface/", type);
}

QString volumeShaderClass(VolumeType type)
{
    return prefixedKind("KvRSLShader.Volume", type);
}
