#pragma once

#include "kvcore/render/KvSceneSnapshot.h"
#include "kvcore/scene/KvScene.h"

/// Takes the snapshot of the scene for `KvRenderer::beginRender`.
class KvSceneCapture {
public:
    /// `currentNode` is kept up to date for the render-time scripts.
    KvSceneCapture(QString shaderExtension, KvNode*& currentNode);

    KvSceneSnapshot capture(KvCamera& camera, KvTime time);

private:
    KvSceneSnapshot::Item captureItem(KvShaderOwner& owner, KvNode& node);
    KvSceneSnapshot::Surface captureSurface(KvNode& node, const KvShape& shape);
    KvSceneSnapshot::Light captureLight(KvLight& light);

    QString m_shaderExtension;
    KvNode*& m_currentNode;
};
