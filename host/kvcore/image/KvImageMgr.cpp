#include "kvcore/image/KvImageMgr.h"

#include "kvcore/KvFileIO.h"

#include <QDir>
#include <QImageReader>
#include <QImageWriter>

KvTexture* KvImageMgr::getImage(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    const QString filename = QDir::cleanPath(path);
    std::unique_ptr<KvTexture>& texture = m_textures[filename];
    if (!texture) {
        texture = std::make_unique<KvTexture>(filename);
        texture->setParent(this);
    }
    return texture.get();
}

KvTexture* KvImageMgr::findImage(const QString& path) const
{
    const auto found = m_textures.find(QDir::cleanPath(path));
    return found == m_textures.end() ? nullptr : found->second.get();
}

std::unique_ptr<KvImageImporter> KvImageMgr::findImporter(const QString& path) const
{
    const QByteArray format = QImageReader::imageFormat(path);
    return format.isEmpty() ? nullptr : std::make_unique<KvImageImporter>(format);
}

std::unique_ptr<KvImageExporter> KvImageMgr::findExporter(const QString& path) const
{
    const QByteArray format = KvFileIO::getFileExtension(path).toLower().toUtf8();
    return QImageWriter::supportedImageFormats().contains(format) ? std::make_unique<KvImageExporter>(format) : nullptr;
}

void KvImageMgr::beginRender()
{
    for (const auto& [filename, texture] : m_textures)
        texture->beginRender();
}
