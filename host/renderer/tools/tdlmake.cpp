// The renderer's texture tool: tdlmake -envlatl SOURCE TARGET

#include "renderer/texture/TextureMap.h"

#include <QCoreApplication>
#include <QImageReader>

#include <cstdio>

namespace {

// Gives back the exit code, so that `main` can report and leave in one statement.
int fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The count is tested first, as `arguments[1]` may be read only when it exists.
    if (arguments.size() != 4 || arguments[1] != "-envlatl")
        return fail("usage: tdlmake -envlatl SOURCE TARGET");
    const QString& source = arguments[2];
    const QString& target = arguments[3];

    QImageReader reader(source);
    // The content decides the format, whatever the file's extension says.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return fail(QString("tdlmake: cannot read %1: %2").arg(source, reader.errorString()));
    // The pixels are not resampled; the text stored with them is what makes `TextureMap` report an
    // environment.
    if (!preview::TextureMap::saveAsEnvironment(image, target))
        return fail(QString("tdlmake: cannot write %1").arg(target));
    return 0;
}
