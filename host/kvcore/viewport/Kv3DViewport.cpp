/*
 * Paints a draft of the scene with selection marks and guides on top, and turns mouse input into
 * camera moves and selection. Changes never draw directly: they invalidate the picture or only the
 * marks, and the next paint or the draft's timer does the work. The draft reports each new picture
 * through its signal, which repaints the widget. Mouse handlers share the last drag position and a
 * flag that tells a click from a drag.
 */
#include "kvcore/viewport/Kv3DViewport.h"

#include "kvcore/render/KvRenderOptions.h"
#include "kvcore/scene/KvPicker.h"
#include "kvcore/scene/KvScene.h"
#include "kvcore/viewport/CameraMoves.h"
#include "kvcore/viewport/KvCameraCube.h"
#include "kvcore/viewport/KvDraftPicture.h"
#include "kvcore/viewport/SurfaceMarks.h"
#include "kvcore/widgets/KvStyle.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr QSize preferredSize(320, 240);
constexpr QSize smallestSize(120, 90);
constexpr QSize frameAspect(4, 3);
constexpr QColor shade(0, 0, 0, 130);
constexpr QColor guideColor(255, 255, 255, 90);

/// The largest rectangle of the given proportions in the middle of `area`.
QRect fitted(QSize proportions, const QRect& area)
{
    // A 4:3 shape in an area of 400 by 240 becomes 320 by 240, with 40 left free on either side.
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, proportions.scaled(area.size(), Qt::KeepAspectRatio),
                               area);
}

} // namespace

Kv3DViewport::Kv3DViewport(QWidget* parent)
    : QWidget(parent), m_picture(std::make_unique<KvDraftPicture>(*this)), m_cameraCube(new KvCameraCube(this)),
      m_background(KvRenderOptions().background)
{
    // Qt then clears nothing before a paint, so `paintEvent` has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    setMinimumSize(smallestSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    const int margin = KvStyle::spacingUnit();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(m_cameraCube, 0, Qt::AlignTop | Qt::AlignRight);

    connect(m_picture.get(), &KvDraftPicture::changed, this, [this] {
        update();
        emit pictureChanged();
    });
    // A change of the scene or its camera needs a new render, while selection and highlight touch
    // only the marks and leave the picture alone.
    connect(kvScene, &KvScene::changed, this, &Kv3DViewport::invalidatePicture);
    connect(kvScene, &KvScene::currentCameraChanged, this, &Kv3DViewport::invalidatePicture);
    connect(kvScene, &KvScene::selectionChanged, this, &Kv3DViewport::invalidateMarks);
    connect(kvScene, &KvScene::highlightChanged, this, &Kv3DViewport::invalidateMarks);
}

Kv3DViewport::~Kv3DViewport() = default;

KvCamera* Kv3DViewport::getCamera() const
{
    // The pointer clears itself when the camera is destroyed, which brings back the scene's
    // current one.
    return m_camera ? qobject_cast<KvCamera*>(m_camera) : kvScene->getCurrentCamera();
}

void Kv3DViewport::setCamera(KvCamera* camera)
{
    m_camera = camera;
    invalidatePicture();
}

KvMaterial* Kv3DViewport::pickOnMaterial(const QPoint& position) const
{
    // Position and size are both in the widget's own units, not in device pixels.
    return KvPicker(*getCamera(), size()).pick(position).material;
}

QImage Kv3DViewport::getPicture() const
{
    return m_picture->image();
}

QStringList Kv3DViewport::getRenderWarnings() const
{
    return m_picture->warnings();
}

void Kv3DViewport::showRender(const QImage& image, const QStringList& warnings)
{
    // The signal this sets off in the draft picture does the repainting and emits
    // `pictureChanged`.
    m_picture->replace(image, warnings);
}

void Kv3DViewport::setBackground(const QColor& color)
{
    m_background = color;
    invalidatePicture();
}

void Kv3DViewport::setToolBarMode(ToolBarMode mode)
{
    m_toolBarMode = mode;
    update();
}

void Kv3DViewport::setAspectFrameOn(bool on)
{
    m_aspectFrame = on;
    update();
}

void Kv3DViewport::setThirdsGuideOn(bool on)
{
    m_thirdsGuide = on;
    update();
}

void Kv3DViewport::showContextMenu(const QPoint& position)
{
    // The menu lives only for this call, so receivers must fill it directly and not through a
    // queued connection.
    KvMenu menu(this);
    emit contextMenuAboutToShow(&menu, position);
    if (!menu.isEmpty())
        menu.exec(mapToGlobal(position));
}

QSize Kv3DViewport::sizeHint() const
{
    return preferredSize;
}

void Kv3DViewport::invalidatePicture()
{
    // This only starts a timer, so several changes in a row lead to one render.
    m_picture->invalidate();
    invalidateMarks();
}

void Kv3DViewport::invalidateMarks()
{
    m_marks.reset();
    update();
}

void Kv3DViewport::paintEvent(QPaintEvent* /*event*/)
{
    // The marks depend on the camera and the size, so whatever invalidates the picture drops them
    // too.
    if (!m_marks)
        m_marks = drawSurfaceMarks(*getCamera(), size());

    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    // Until the draft for a new size arrives, the old one keeps its proportions.
    if (const QImage& picture = m_picture->image(); !picture.isNull())
        painter.drawImage(fitted(picture.size(), rect()), picture);
    // Drawn at the widget's size, the marks fit the current view even over an older picture.
    painter.drawImage(0, 0, *m_marks);
    paintGuides(painter);
    if (m_toolBarMode == ToolBarMode::CameraLabel)
        paintCameraLabel(painter);
}

void Kv3DViewport::paintGuides(QPainter& painter) const
{
    const QRect frame = m_aspectFrame ? fitted(frameAspect, rect()) : rect();
    // Without the aspect frame the subtraction leaves nothing, and the loop does not run.
    for (const QRect& margin : QRegion(rect()) - frame)
        painter.fillRect(margin, shade);
    if (!m_thirdsGuide)
        return;
    for (const int third : {1, 2}) {
        // Multiplying first keeps the rounding small: a width of 320 gives 106 and 213, where
        // dividing first would give 212.
        painter.fillRect(frame.x() + frame.width() * third / 3, frame.y(), 1, frame.height(), guideColor);
        painter.fillRect(frame.x(), frame.y() + frame.height() * third / 3, frame.width(), 1, guideColor);
    }
}

void Kv3DViewport::paintCameraLabel(QPainter& painter) const
{
    const int unit = KvStyle::spacingUnit();
    const QString label = getCamera()->getLabel();
    // The centred text gets two units of room on each side and half a unit above and below.
    const QRect plate(QPoint(unit, unit), fontMetrics().size(Qt::TextSingleLine, label) + QSize(4 * unit, unit));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(plate, unit, unit);
    painter.setPen(Qt::white);
    painter.drawText(plate, Qt::AlignCenter, label);
}

void Kv3DViewport::resizeEvent(QResizeEvent* /*event*/)
{
    invalidatePicture();
}

void Kv3DViewport::showEvent(QShowEvent* /*event*/)
{
    // No draft is started while the view is hidden, so one has to be asked for now.
    invalidatePicture();
}

void Kv3DViewport::mousePressEvent(QMouseEvent* event)
{
    m_dragPosition = event->pos();
    m_dragging = false;
}

void Kv3DViewport::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint moved = event->pos() - m_dragPosition;
    if (!(event->buttons() & (Qt::LeftButton | Qt::MiddleButton)))
        return;
    // Until the drag begins the start position stays put, so small moves add up to the threshold.
    // After that every move counts.
    if (!m_dragging && moved.manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragging = true;
    m_dragPosition = event->pos();

    // In a view of 800 by 400, 200 pixels make 0.5, which orbits by 90 degrees. The minimum size
    // keeps the divisor above zero.
    const QPointF drag = QPointF(moved) / std::min(width(), height());
    if (event->buttons().testFlag(Qt::MiddleButton) || event->modifiers().testFlag(Qt::ShiftModifier))
        panCamera(*getCamera(), drag);
    else
        orbitCamera(*getCamera(), drag);
}

void Kv3DViewport::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag stays set from the last move until the next press, so letting go after a drag
    // selects nothing.
    if (m_poseTool && !m_dragging && event->button() == Qt::LeftButton)
        selectSurfaceAt(event->pos(), event->modifiers().testFlag(Qt::ControlModifier));
}

void Kv3DViewport::wheelEvent(QWheelEvent* event)
{
    // Fine wheels send parts of a step, such as 30 of 120 for 0.25, which an integer division
    // would lose.
    dollyCamera(*getCamera(), event->angleDelta().y() / static_cast<double>(QWheelEvent::DefaultDeltasPerStep));
}

void Kv3DViewport::contextMenuEvent(QContextMenuEvent* event)
{
    showContextMenu(event->pos());
}

void Kv3DViewport::selectSurfaceAt(const QPoint& position, bool toggle)
{
    const auto [node, material] = KvPicker(*getCamera(), size()).pick(position);
    // With everything deselected first, the toggle below can only select, and a click beside all
    // surfaces clears the selection. With Ctrl such a click changes nothing.
    if (!toggle) {
        kvScene->selectAllMaterials(false);
        kvScene->selectAllNodes(false);
    }
    if (!material)
        return;
    material->select(!material->isSelected());
    // A node stays selected as long as one of its materials is, so taking out the last one
    // deselects the node as well.
    node->select(std::ranges::any_of(node->getMaterials(), &KvMaterial::isSelected));
}
