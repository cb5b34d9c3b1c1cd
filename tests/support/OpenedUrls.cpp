/*
 * Takes over the desktop's file URLs and records their local paths until destruction.
 */
#include "support/OpenedUrls.h"

#include <QDesktopServices>
#include <QUrl>

OpenedUrls::OpenedUrls()
{
    QDesktopServices::setUrlHandler("file", this, "note");
}

OpenedUrls::~OpenedUrls()
{
    QDesktopServices::unsetUrlHandler("file");
}

void OpenedUrls::note(const QUrl& url)
{
    paths << url.toLocalFile();
}
