#include "content/Resources.h"

#include "content/Installers.h"

#include <QDir>
#include <QResource>

#include <map>

namespace {

using Registry = std::map<QString, EmbeddedResource>;

QString resourceKey(const QString& name, const QString& type)
{
    return type + "::" + name;
}

/// An example has the name that the install table gives it, and a script that of its file.
QString resourceNameOf(const QFileInfo& file)
{
    for (const ExampleFile& example : exampleFiles()) {
        if (file.fileName() == example.fileName)
            return example.resourceName;
    }
    return file.baseName();
}

Registry registerEmbeddedResources()
{
    Registry entries;
    // The build stores the files uncompressed, so their bytes can be used in place.
    for (const QFileInfo& file : QDir(":/content").entryInfoList(QDir::Files)) {
        const QResource resource(file.filePath());
        entries[resourceKey(resourceNameOf(file), embeddedResourceType)] = {
            reinterpret_cast<const char*>(resource.data()), static_cast<int>(resource.size())};
    }
    return entries;
}

Registry& registry()
{
    static Registry entries = registerEmbeddedResources();
    return entries;
}

} // namespace

void registerResource(const QString& name, const QString& type, EmbeddedResource resource)
{
    registry()[resourceKey(name, type)] = resource;
}

std::optional<EmbeddedResource> findResource(const QString& name, const QString& type)
{
    const auto entry = registry().find(resourceKey(name, type));
    if (entry == registry().end() || !entry->second.data)
        return std::nullopt;
    return entry->second;
}

bool loadEmbeddedText(QString& text, const QString& name)
{
    const auto resource = findResource(name);
    if (resource)
        text = QString::fromLatin1(resource->bytes());
    return resource.has_value();
}
