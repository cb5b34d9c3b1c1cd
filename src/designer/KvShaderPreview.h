#pragma once

#include "controls/TGraphicControl.h"

#include <QPointer>

class KvBasicCamera;
class KvViewport;

/// The designer's own view of the scene, through which previews and thumbnails are rendered.
class KvShaderPreview : public TGraphicControl {
    Q_OBJECT

public:
    explicit KvShaderPreview(QWidget* parent = nullptr, const QString& name = {}, Qt::WindowFlags flags = {});
    ~KvShaderPreview() override;

    /// Makes the viewport, with a camera of its own that starts where the active viewport's is. Does nothing when the
    /// host has no active viewport.
    void setupViewport();

    /// A child of the preview; null until it is set up.
    KvViewport* viewport = nullptr;
    /// In the scene for as long as the preview lives, unless the scene drops it first.
    QPointer<KvBasicCamera> camera;
};

/// Null when the host has no window.
KvViewport* activeViewport();
