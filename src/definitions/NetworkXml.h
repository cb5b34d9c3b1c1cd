#pragma once

class QString;
class TBlockList;

/// Replaces a file atomically with the XML description of a network. Nothing in the program reads these files.
[[nodiscard]] bool writeNetworkXml(const QString& path, const QString& shaderName, const TBlockList& blocks);
