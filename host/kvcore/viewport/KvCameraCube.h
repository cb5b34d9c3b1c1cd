#pragma once

#include <QWidget>

class Kv3DViewport;
class QToolButton;

/// The corner of a 3D view: a cube that turns with the camera, buttons that move the camera closer and away (the
/// view controls), and a button that opens the view's menu (the view options).
class KvCameraCube : public QWidget {
    Q_OBJECT

public:
    explicit KvCameraCube(Kv3DViewport* view);

    [[nodiscard]] bool isCubeShown() const { return !m_cube->isHidden(); }
    void setCubeShown(bool shown) { m_cube->setVisible(shown); }

    // Buttons that are auto-hidden are there only while the mouse is over the view.
    void setViewOptionsAutoHidden(bool autoHidden);
    void setViewControlsAutoHidden(bool autoHidden);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* createButton(const QString& text, const QString& toolTip);
    void updateButtons();

    QWidget* m_cube;
    QToolButton* m_options;
    QToolButton* m_closer;
    QToolButton* m_away;
    bool m_optionsAutoHidden = false;
    bool m_controlsAutoHidden = false;
    bool m_mouseOverView = false;
};
