#pragma once

#include "renderer/texture/TextureMap.h"

#include <QCache>
#include <QDateTime>

#include <map>
#include <mutex>

namespace preview {

/// Keeps recently used textures from one render to the next, for as long as their files stay the same.
class TextureCache {
public:
    /// Null when the file cannot be read. May be called on any thread.
    std::shared_ptr<const TextureMap> get(const QString& path);

private:
    struct Entry {
        QDateTime modified;
        qint64 fileSize;
        std::shared_ptr<const TextureMap> texture;
    };

    static constexpr int maxKilotexels = 48 * 1024;

    std::mutex m_mutex;
    QCache<QString, Entry> m_entries{maxKilotexels};
};

/// The textures of one render. Each is looked for once, and then stays as it is whatever happens to its file.
class RenderTextures {
public:
    explicit RenderTextures(TextureCache& cache) : m_cache(cache) {}

    /// Null when the file cannot be read. May be called on any thread.
    const TextureMap* find(const std::string& path);

private:
    /// A shader can make a new name up at every point.
    static constexpr size_t maxNames = 256;

    TextureCache& m_cache;
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<const TextureMap>> m_textures;
};

} // namespace preview
