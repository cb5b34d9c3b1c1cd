/*
 * Renders the scene to a single PNG in the data folder; for a thumbnail the picture is read back,
 * scaled and handed to the canvas. Both commands go through renderToFile, and an empty path from
 * it leaves the present thumbnail as it is.
 */
#include "common/FileHelpers.h"
#include "common/StandardFolders.h"
#include "compile/Renderers.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"
#include "designer/KvShaderPreview.h"
#include "kvcore/render/KvRenderer.h"
#include "kvcore/scene/KvScene.h"
#include "kvcore/viewport/Kv3DViewRenderHandler.h"
#include "kvcore/viewport/Kv3DViewport.h"
#include "kvcore/viewport/KvViewport.h"

#include <QFile>

namespace {

constexpr QSize largestThumbnail(91, 91);

} // namespace

void KvShaderEditor::render()
{
    renderToFile();
}

void KvShaderEditor::renderThumbnail()
{
    const QString path = renderToFile();
    // The aspect ratio is kept within the largest size, so a 640x480 picture becomes 91x68.
    if (QImage picture; !path.isEmpty() && picture.load(path))
        client->setThumbnail(picture.scaled(largestThumbnail, Qt::KeepAspectRatio, Qt::FastTransformation));
}

QString KvShaderEditor::renderToFile()
{
    KvViewport* viewport = preview ? preview->viewport : activeViewport();
    KvRenderer* renderer = getRenderManRenderer();
    if (!viewport || !renderer)
        return {};

    const QString folder = getDataPath() + "/Shaders";
    const QString path = folder + "/render.png";
    makePath(folder);
    // All shaders share the file, so what is there now may show any of them.
    QFile::remove(path);

    Kv3DViewRenderHandler handler(viewport, kvScene->getTime(), path);
    const bool written = renderer->render(handler, *viewport->get3DViewport()->getCamera(), renderOptions);
    // Warnings are passed on before the result is looked at, so those of a failed render are
    // reported too.
    if (!handler.getWarnings().isEmpty())
        OnRenderWarnings.fire(this, handler.getWarnings());
    return written ? path : QString();
}
