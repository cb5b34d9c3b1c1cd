/*
 * Stands in for a real renderer, so that tests can compile and render without one. `FakeRenderer`
 * copies the source instead of compiling it and returns black images, while the two guards change
 * the application's list of renderers and undo that when they go.
 */
#include "support/FakeRenderer.h"

#include "kvcore/KvApp.h"
#include "kvcore/KvFileIO.h"
#include "kvcore/render/KvRenderMgr.h"
#include "support/Files.h"

FakeRenderer::FakeRenderer(const QString& name, QString extension) : KvRenderer(name), extension(std::move(extension))
{
}

QString FakeRenderer::compileShader(const QString& sourcePath, QString& errors)
{
    compiledSources += KvFileIO::getShortFileName(sourcePath);
    QString compiledPath =
        KvFileIO::getFilePath(sourcePath) + '/' + KvFileIO::getBaseFileName(sourcePath) + '.' + extension;
    // Without a hook each compile succeeds. A hook that returns false leaves no new file, but the
    // path is returned all the same, so callers have to look at the errors or the file.
    if (!onCompile || onCompile(sourcePath, errors))
        putFile(compiledPath, fileContent(sourcePath));
    return compiledPath;
}

std::unique_ptr<KvShaderDescription> FakeRenderer::getShaderDescription(const QString& /*compiledPath*/)
{
    return description ? std::make_unique<KvShaderDescription>(*description) : nullptr;
}

QImage FakeRenderer::renderSnapshot(const KvSceneSnapshot& /*snapshot*/, QSize size, const KvRenderOptions& /*options*/,
                                    std::stop_token /*stop*/, QStringList& /*warnings*/)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::black);
    return image;
}

// Answers one exact request, and only if the test has set `toolInfo`; otherwise `answer` stays
// untouched. The pointer handed out leads into this renderer, so it must not outlive it.
void FakeRenderer::setPointer(KvBase* sender, int request, int detail, void* answer)
{
    if (toolInfo && !sender && request == 6666 && detail == 6666)
        *static_cast<GlimmoraToolInfo**>(answer) = &*toolInfo;
}

// The manager owns the renderer, and this keeps a plain pointer to it. The active one is noted
// before the switch, so it can be put back.
ActiveFakeRenderer::ActiveFakeRenderer(const QString& name, const QString& extension)
    : m_previous(kvApp->getRenderMgr()->getActiveRenderer()),
      m_renderer(static_cast<FakeRenderer*>(
          kvApp->getRenderMgr()->addRenderer(std::make_unique<FakeRenderer>(name, extension), "FakeRenderer")))
{
    kvApp->getRenderMgr()->setActiveRenderer(m_renderer);
}

ActiveFakeRenderer::~ActiveFakeRenderer()
{
    kvApp->getRenderMgr()->removeRenderer(m_renderer);
    if (m_previous)
        kvApp->getRenderMgr()->setActiveRenderer(m_previous);
}

NoRenderers::NoRenderers()
{
    KvRenderMgr* manager = kvApp->getRenderMgr();
    // Takes the first until none is left, which keeps their order, so the destructor adds them
    // back in the same sequence.
    while (manager->getNumRenderers() > 0)
        m_removed.push_back(manager->removeRenderer(manager->getRenderer(0)));
}

NoRenderers::~NoRenderers()
{
    for (auto& renderer : m_removed)
        kvApp->getRenderMgr()->addRenderer(std::move(renderer));
}
