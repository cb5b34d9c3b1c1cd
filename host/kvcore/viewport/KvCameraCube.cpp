/*
 * Draws a small cube turned like the view's camera and lays out the buttons below it. The cube
 * asks the view for its camera at each paint and keeps no orientation of its own. The buttons act
 * on the view directly, and an event filter on the view tracks the mouse to decide which of them
 * are visible.
 */
#include "kvcore/viewport/KvCameraCube.h"

#include "kvcore/scene/KvCamera.h"
#include "kvcore/viewport/CameraMoves.h"
#include "kvcore/viewport/Kv3DViewport.h"

#include <QEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <array>

namespace {

constexpr int cubeWidgetExtent = 56;
constexpr int buttonExtent = 22;
constexpr float cubeHalfEdge = 15;

// A face is given by the directions in which its label reads and stands, in world space. Their
// cross product is the outward normal: for Front, X cross Y gives +Z.
struct CubeFace {
    const char* label;
    glm::vec3 right;
    glm::vec3 up;
};

// The labels are only marked for translation here and are looked up at each paint, under the same
// context name.
constexpr std::array cubeFaces{
    CubeFace{QT_TRANSLATE_NOOP("KvCameraCube", "Front"), {1, 0, 0}, {0, 1, 0}},
    CubeFace{QT_TRANSLATE_NOOP("KvCameraCube", "Back"), {-1, 0, 0}, {0, 1, 0}},
    CubeFace{QT_TRANSLATE_NOOP("KvCameraCube", "Left"), {0, 0, 1}, {0, 1, 0}},
    CubeFace{QT_TRANSLATE_NOOP("KvCameraCube", "Right"), {0, 0, -1}, {0, 1, 0}},
    CubeFace{QT_TRANSLATE_NOOP("KvCameraCube", "Top"), {1, 0, 0}, {0, 0, -1}},
    CubeFace{QT_TRANSLATE_NOOP("KvCameraCube", "Base"), {1, 0, 0}, {0, 0, 1}},
};

class Cube : public QWidget {
public:
    Cube(const Kv3DViewport& view, QWidget* parent) : QWidget(parent), m_view(view)
    {
        setFixedSize(cubeWidgetExtent, cubeWidgetExtent);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont labelFont = font();
        labelFont.setPixelSize(9);
        painter.setFont(labelFont);

        // For a pure rotation the transpose is the inverse, so this takes world directions into
        // the camera's space.
        const glm::mat3 toView = glm::transpose(glm::mat3(m_view.getCamera()->getLens().toWorld));
        for (const CubeFace& face : cubeFaces)
            paintFace(painter, KvCameraCube::tr(face.label), toView * face.right, toView * face.up);
    }

private:
    void paintFace(QPainter& painter, const QString& label, const glm::vec3& right, const glm::vec3& up) const
    {
        const glm::vec3 normal = glm::cross(right, up);
        // The camera looks along -Z, so only faces with a positive Z are seen. Those of a cube
        // never cover each other, so they need no sorting by depth.
        if (normal.z <= 0)
            return;
        // Y is negated because it points down in the widget.
        const QPointF centre = QRectF(rect()).center() + cubeHalfEdge * QPointF(normal.x, -normal.y);
        const QRectF square(-cubeHalfEdge, -cubeHalfEdge, 2 * cubeHalfEdge, 2 * cubeHalfEdge);
        // Maps the square's X axis to `right` and its downward Y axis to the opposite of `up`,
        // both with Y flipped for the widget. A Front face seen straight on is only moved, not
        // turned.
        painter.setTransform({right.x, -right.y, -up.x, up.y, centre.x(), centre.y()});
        // A pen of width zero stays one pixel wide under the transform.
        painter.setPen(QPen(palette().color(QPalette::Shadow), 0));
        // The factor runs from 80, darker than the button colour, for a face nearly edge-on to 130
        // for one seen straight on.
        painter.setBrush(palette().color(QPalette::Button).lighter(80 + static_cast<int>(50 * normal.z)));
        painter.drawRect(square);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(square, Qt::AlignCenter, label);
    }

    const Kv3DViewport& m_view;
};

} // namespace

// The view is still being constructed when it creates this widget, so its camera may be asked for
// only later, on a paint or a click.
KvCameraCube::KvCameraCube(Kv3DViewport* view)
    : QWidget(view), m_cube(new Cube(*view, this)), m_options(createButton(QStringLiteral("≡"), tr("View options"))),
      m_closer(createButton(QStringLiteral("+"), tr("Move closer"))),
      m_away(createButton(QStringLiteral("−"), tr("Move away")))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    for (QWidget* part : std::initializer_list<QWidget*>{m_cube, m_options, m_closer, m_away})
        layout->addWidget(part, 0, Qt::AlignHCenter);

    // The button's geometry is relative to this widget, while the menu position has to be relative
    // to the view.
    connect(m_options, &QToolButton::clicked, view,
            [this, view] { view->showContextMenu(mapToParent(m_options->geometry().bottomLeft())); });
    connect(m_closer, &QToolButton::clicked, view, [view] { dollyCamera(*view->getCamera(), 1); });
    connect(m_away, &QToolButton::clicked, view, [view] { dollyCamera(*view->getCamera(), -1); });
    // Holding a button down repeats its click, so the camera keeps moving.
    m_closer->setAutoRepeat(true);
    m_away->setAutoRepeat(true);
    // Moving onto a child of the view, such as these buttons, does not count as leaving it.
    view->installEventFilter(this);
}

void KvCameraCube::setViewOptionsAutoHidden(bool autoHidden)
{
    m_optionsAutoHidden = autoHidden;
    updateButtons();
}

void KvCameraCube::setViewControlsAutoHidden(bool autoHidden)
{
    m_controlsAutoHidden = autoHidden;
    updateButtons();
}

bool KvCameraCube::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        m_mouseOverView = event->type() == QEvent::Enter;
        updateButtons();
    }
    // The view still has to get the event itself.
    return false;
}

QToolButton* KvCameraCube::createButton(const QString& text, const QString& toolTip)
{
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setToolTip(toolTip);
    button->setFixedSize(buttonExtent, buttonExtent);
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void KvCameraCube::updateButtons()
{
    m_options->setVisible(m_mouseOverView || !m_optionsAutoHidden);
    m_closer->setVisible(m_mouseOverView || !m_controlsAutoHidden);
    m_away->setVisible(m_mouseOverView || !m_controlsAutoHidden);
}
