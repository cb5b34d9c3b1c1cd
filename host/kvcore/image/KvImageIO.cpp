#include "kvcore/image/KvImageIO.h"

#include "kvcore/KvApp.h"

#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

bool KvImageImporter::loadImage(const QString& path, QImage& image) const
{
    QImageReader reader(path, m_format);
    image = reader.read();
    if (image.isNull())
        kvApp->log(KvApp::tr("Cannot read the image %1: %2").arg(path, reader.errorString()));
    return !image.isNull();
}

bool KvImageExporter::saveImage(const QString& path, const QImage& image) const
{
    QSaveFile file(path);
    QImageWriter writer(&file, m_format);
    if (file.open(QIODevice::WriteOnly) && writer.write(image) && file.flush() && file.commit())
        return true;
    const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
    kvApp->log(KvApp::tr("Cannot write the image %1: %2").arg(path, reason));
    return false;
}
