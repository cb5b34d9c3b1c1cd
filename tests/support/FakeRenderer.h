#pragma once

#include "compile/Renderers.h"
#include "kvcore/render/KvRenderer.h"

#include <QStringList>

#include <functional>
#include <optional>

/// Stands in for a renderer that the host does not have. By default its compiler copies the source.
class FakeRenderer : public KvRenderer {
public:
    FakeRenderer(const QString& name, QString extension);

    KvRendererMode getRendererMode() const override { return KvRendererMode(compliant); }
    QString getShaderExtension() const override { return extension; }
    QString compileShader(const QString& sourcePath, QString& errors) override;
    std::unique_ptr<KvShaderDescription> getShaderDescription(const QString& compiledPath) override;
    QImage renderSnapshot(const KvSceneSnapshot& snapshot, QSize size, const KvRenderOptions& options,
                          std::stop_token stop, QStringList& warnings) override;
    void setPointer(KvBase* sender, int request, int detail, void* answer) override;

    QString extension;
    bool compliant = true;
    /// Runs for every source, and returns whether the compiled file is to be written.
    std::function<bool(const QString& sourcePath, QString& errors)> onCompile;
    std::optional<KvShaderDescription> description;
    std::optional<GlimmoraToolInfo> toolInfo;
    /// The file names of the sources that it was given, in order.
    QStringList compiledSources;
};

/// While this lives, a fake is the host's active renderer.
class ActiveFakeRenderer {
public:
    explicit ActiveFakeRenderer(const QString& name = "Fake", const QString& extension = "slo");
    ~ActiveFakeRenderer();
    Q_DISABLE_COPY_MOVE(ActiveFakeRenderer)

    FakeRenderer* get() const { return m_renderer; }
    FakeRenderer* operator->() const { return m_renderer; }

private:
    KvRenderer* m_previous;
    FakeRenderer* m_renderer;
};

/// While this lives, the host has lost all the renderers that it had.
class NoRenderers {
public:
    NoRenderers();
    ~NoRenderers();
    Q_DISABLE_COPY_MOVE(NoRenderers)

private:
    std::vector<std::unique_ptr<KvRenderer>> m_removed;
};
