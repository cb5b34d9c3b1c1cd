#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The registry of the files that the module carries inside itself. They are in it from its first use on.

/// The type under which every embedded file is registered.
inline constexpr char embeddedResourceType[] = "RCDATA";

/// The place of one embedded file in the module's data. The bytes are not terminated.
struct EmbeddedResource {
    const char* data = nullptr;
    int size = 0;

    /// The bytes where they lie, not a copy of them.
    QByteArray bytes() const { return QByteArray::fromRawData(data, size); }
};

/// Adds an entry, or replaces the one of that name and type. The bytes must last as long as the module.
void registerResource(const QString& name, const QString& type, EmbeddedResource resource);

/// Names and types are compared exactly.
std::optional<EmbeddedResource> findResource(const QString& name, const QString& type = embeddedResourceType);

/// Copies an embedded 8-bit text, line ends as stored. Leaves `text` alone when there is no such resource.
bool loadEmbeddedText(QString& text, const QString& name);
