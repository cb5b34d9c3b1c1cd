#pragma once

#include "kvcore/viewport/KvViewportMgr.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class KvCamera;
class KvCameraCube;
class KvDraftPicture;
class KvMaterial;

/// Shows the scene through a camera, shaded in draft quality, and follows every change of it.
///
/// Dragging orbits the camera (with Shift or the middle button it pans), and the wheel moves it closer.
class Kv3DViewport : public QWidget {
    Q_OBJECT

public:
    enum class ToolBarMode { Hidden, CameraLabel };

    explicit Kv3DViewport(QWidget* parent = nullptr);
    ~Kv3DViewport() override;

    /// The camera that was set, or the scene's current camera when none was or it is gone.
    [[nodiscard]] KvCamera* getCamera() const;
    void setCamera(KvCamera* camera);

    /// The surface that is seen at a position of the widget, if any.
    [[nodiscard]] KvMaterial* pickOnMaterial(const QPoint& position) const;

    /// The picture on show, without the marks and guides.
    [[nodiscard]] QImage getPicture() const;

    /// What the renderer warned of while making the picture on show.
    [[nodiscard]] QStringList getRenderWarnings() const;

    /// Shows a finished render in place of the draft, until the scene changes.
    void showRender(const QImage& image, const QStringList& warnings);

    /// The colour where nothing covers the picture.
    [[nodiscard]] QColor getBackground() const { return m_background; }
    void setBackground(const QColor& color);

    [[nodiscard]] ToolBarMode getToolBarMode() const { return m_toolBarMode; }
    void setToolBarMode(ToolBarMode mode);

    /// The aspect frame dims what lies outside a 4:3 picture.
    [[nodiscard]] bool isAspectFrameOn() const { return m_aspectFrame; }
    void setAspectFrameOn(bool on);

    [[nodiscard]] bool isThirdsGuideOn() const { return m_thirdsGuide; }
    void setThirdsGuideOn(bool on);

    /// With the pose tool a click selects the surface under it; with Ctrl it is added to the selection or taken out.
    [[nodiscard]] bool isPoseToolOn() const { return m_poseTool; }
    void setPoseToolOn(bool on) { m_poseTool = on; }

    [[nodiscard]] KvCameraCube* getCameraCube() const { return m_cameraCube; }

    void showContextMenu(const QPoint& position);

    [[nodiscard]] QSize sizeHint() const override;

signals:
    /// Receivers fill the menu, which is shown when it is not empty.
    void contextMenuAboutToShow(KvMenu* menu, const QPoint& position);

    /// A new draft or render is on show.
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void invalidatePicture();
    void invalidateMarks();
    void selectSurfaceAt(const QPoint& position, bool toggle);
    void paintGuides(QPainter& painter) const;
    void paintCameraLabel(QPainter& painter) const;

    QPointer<QObject> m_camera;
    std::unique_ptr<KvDraftPicture> m_picture;
    /// Drawn when it is next needed.
    std::optional<QImage> m_marks;
    QPoint m_dragPosition;
    bool m_dragging = false;
    KvCameraCube* m_cameraCube;
    QColor m_background;
    ToolBarMode m_toolBarMode = ToolBarMode::CameraLabel;
    bool m_aspectFrame = false;
    bool m_thirdsGuide = false;
    bool m_poseTool = true;
};
