/*
 * Serves textures in two stages: a cache shared by renders, which checks a file's date and size at
 * each request, and a map for one render, which asks the cache once for each name.
 */
#include "renderer/texture/TextureCache.h"

#include <QFileInfo>

namespace preview {

std::shared_ptr<const TextureMap> TextureCache::get(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return nullptr;

    const std::scoped_lock lock(m_mutex);
    const Entry* entry = m_entries.object(path);
    if (entry && entry->modified == file.lastModified() && entry->fileSize == file.size())
        return entry->texture;

    auto texture = TextureMap::load(path);
    if (texture) {
        const glm::ivec2 size = texture->resolution();
        // One that is larger than the cache pushes all others out, but is not read again for every draft.
        const qint64 cost = std::clamp<qint64>(qint64(size.x) * size.y / 1024, 1, maxKilotexels);
        // The cache owns the entry and may drop others, but textures still in use live on through
        // their shared pointers.
        m_entries.insert(path, new Entry{file.lastModified(), file.size(), texture}, int(cost));
    }
    return texture;
}

const TextureMap* RenderTextures::find(const std::string& path)
{
    const std::scoped_lock lock(m_mutex);
    // When the map is full, names already in it are still answered.
    if (m_textures.size() >= maxNames && !m_textures.contains(path))
        return nullptr;
    const auto [entry, isNew] = m_textures.try_emplace(path);
    // A failure is kept as null, so a missing file is not tried again in this render.
    if (isNew)
        entry->second = m_cache.get(QString::fromStdString(path));
    return entry->second.get();
}

} // namespace preview
