#pragma once

#include "kvcore/image/KvImageIO.h"
#include "kvcore/image/KvTexture.h"

#include <map>
#include <memory>

/// Owns the textures, and knows the image formats.
class KvImageMgr : public KvBase {
    Q_OBJECT

public:
    /// The texture of a file, made on first request; null for an empty path. It lives as long as the application.
    Q_INVOKABLE KvTexture* getImage(const QString& path);

    /// The texture of a file if one was requested before, else null.
    Q_INVOKABLE KvTexture* findImage(const QString& path) const;

    /// Null when the file holds no image of a known format.
    std::unique_ptr<KvImageImporter> findImporter(const QString& path) const;

    /// Null when the extension names no format that can be written.
    std::unique_ptr<KvImageExporter> findExporter(const QString& path) const;

    /// Calls `KvTexture::beginRender` on every texture.
    void beginRender();

private:
    std::map<QString, std::unique_ptr<KvTexture>> m_textures;
};
