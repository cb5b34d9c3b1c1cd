#pragma once

#include "kvcore/render/KvRenderHandler.h"
#include "kvcore/render/KvRenderOptions.h"
#include "kvcore/render/KvSceneSnapshot.h"
#include "kvcore/render/KvShaderDescription.h"

#include <memory>
#include <stop_token>

class KvCamera;
class KvNode;

/// What kind of input a renderer takes.
class KvRendererMode {
public:
    explicit KvRendererMode(bool renderManCompliant) : m_renderManCompliant(renderManCompliant) {}

    /// Whether it compiles and runs RSL shaders.
    bool isRenderManCompliant() const { return m_renderManCompliant; }

private:
    bool m_renderManCompliant;
};

/// A renderer. Its name is the one shown to the user.
class KvRenderer : public KvBase {
    Q_OBJECT

public:
    using KvBase::KvBase;

    virtual KvRendererMode getRendererMode() const = 0;

    /// The extension of compiled shaders, without its dot.
    virtual QString getShaderExtension() const = 0;

    /// Compiles a source file and adds the compiler's messages to `errors`. The result is the path of the compiled
    /// file, at which a failed compile leaves none or an old one.
    virtual QString compileShader(const QString& sourcePath, QString& errors) = 0;

    /// Null when the file is no compiled shader.
    virtual std::unique_ptr<KvShaderDescription> getShaderDescription(const QString& compiledPath) = 0;

    /// Makes the picture of a snapshot. May be called on any thread, and on several at once. Gives a null image soon
    /// after a stop is requested. With a picture, `warnings` receives what the renderer warned of while making it,
    /// each once and as the log has it.
    virtual QImage renderSnapshot(const KvSceneSnapshot& snapshot, QSize size, const KvRenderOptions& options,
                                  std::stop_token stop, QStringList& warnings) = 0;

    /// Renders the scene and returns when the handler has the picture. False when it could not keep it, or when
    /// the user cancelled a long render.
    bool render(KvRenderHandler& handler, KvCamera& camera, const KvRenderOptions& options = {});

    // The two ends of `render`, for those who call `renderSnapshot` themselves. Both belong on the GUI thread.

    /// Emits `aboutToRender`, runs the render-time scripts and takes the snapshot.
    KvSceneSnapshot beginRender(KvCamera& camera, KvTime time);
    /// Emits `renderFinished`.
    void endRender() { emit renderFinished(this); }

    /// The node whose render-time scripts are running, or null.
    Q_INVOKABLE KvNode* getCurrentNode() const;

signals:
    /// Comes before the scene and its textures are read.
    void aboutToRender(KvRenderer* renderer);
    void renderFinished(KvRenderer* renderer);
};
