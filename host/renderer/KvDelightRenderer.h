#pragma once

#include "kvcore/render/KvRenderer.h"

namespace preview {
class TextureCache;
}

/// The host's own renderer: it compiles RSL, and casts rays at the scene's analytic shapes to shade them with it.
class KvDelightRenderer : public KvRenderer {
    Q_OBJECT

public:
    static constexpr char displayName[] = "Halvane Preview";

    KvDelightRenderer();
    ~KvDelightRenderer() override;

    KvRendererMode getRendererMode() const override { return KvRendererMode(true); }
    QString getShaderExtension() const override;
    QString compileShader(const QString& sourcePath, QString& errors) override;
    std::unique_ptr<KvShaderDescription> getShaderDescription(const QString& compiledPath) override;
    QImage renderSnapshot(const KvSceneSnapshot& snapshot, QSize size, const KvRenderOptions& options,
                          std::stop_token stop, QStringList& warnings) override;

private:
    std::unique_ptr<preview::TextureCache> m_textures;
};
