#include "kvcore/image/KvTexture.h"

#include "kvcore/KvFileIO.h"

#include <QDir>

KvTexture::KvTexture(const QString& filename) : KvBase(KvFileIO::getShortFileName(filename)), m_filename(filename) {}

void KvTexture::setTempFilename(const QString& filename)
{
    m_tempFilename = filename;
    m_namedForThisRender = !filename.isEmpty();
    // A name without a folder only says that a conversion failed; the next one must not build on it.
    if (filename.isEmpty() || (m_firstTempFilename.isEmpty() && QDir::isAbsolutePath(filename)))
        m_firstTempFilename = filename;
}

QString KvTexture::getRenderFilename() const
{
    return m_namedForThisRender ? m_tempFilename : m_filename;
}

void KvTexture::beginRender()
{
    m_tempFilename = m_firstTempFilename;
    m_namedForThisRender = false;
}
