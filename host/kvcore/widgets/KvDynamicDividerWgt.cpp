/*
 * Wraps a two-widget splitter whose sizes are set through setExtent(). A preferred extent is
 * applied again after each resize until the user drags the bar or toggle() runs, as both clear it.
 */
#include "kvcore/widgets/KvDynamicDividerWgt.h"

#include <QEvent>

#include <algorithm>

namespace {

constexpr int barThickness = 5;

} // namespace

KvDynamicDividerWgt::KvDynamicDividerWgt(QWidget* first, QWidget* second, QWidget* parent,
                                         Qt::Orientation barOrientation, const QString& name, BarStyle barStyle)
    : QSplitter(barOrientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal, parent)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    addWidget(first);
    addWidget(second);
    setSpacing(0);
    // Folding sets an extent of 0, which the splitter honours only for collapsible children.
    setChildrenCollapsible(barStyle == ToggleBar);
    // Handle 1 is the bar between the widgets; handle 0 is always hidden.
    if (barStyle == ToggleBar)
        handle(1)->installEventFilter(this);
    connect(this, &QSplitter::splitterMoved, this, [this] { m_preferred.reset(); });
}

void KvDynamicDividerWgt::setResizeType(ResizeType type)
{
    // With a stretch of 0 the first widget keeps its extent, and the second takes the whole
    // change.
    setStretchFactor(0, type == KeepProportion ? 1 : 0);
    setStretchFactor(1, 1);
}

void KvDynamicDividerWgt::setPreferredWidgetExtent(int index, int extent)
{
    m_preferred = {index, extent};
    setExtent(index, extent);
}

void KvDynamicDividerWgt::setMargin(int margin)
{
    setContentsMargins(margin, margin, margin, margin);
}

void KvDynamicDividerWgt::setSpacing(int spacing)
{
    setHandleWidth(barThickness + 2 * spacing);
}

void KvDynamicDividerWgt::toggle()
{
    const int index = m_toggleDirection == ToggleFirst ? 0 : 1;
    const int extent = sizes().at(index);
    // A preference left in place would undo the folding at the next resize.
    m_preferred.reset();
    // A widget that was dragged shut has no extent to return to; any extent but 0 reopens it at its minimum.
    setExtent(index, extent > 0 ? 0 : std::max(m_unfoldedExtent, 1));
    // Holds the extent from before the toggle: folding from 120 stores 120, and reopening stores
    // 0.
    m_unfoldedExtent = extent;
}

bool KvDynamicDividerWgt::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonDblClick)
        return QSplitter::eventFilter(watched, event);
    toggle();
    return true;
}

void KvDynamicDividerWgt::resizeEvent(QResizeEvent* event)
{
    // The base class shares out the new size by stretch first, and the preferred extent then
    // overrides that.
    QSplitter::resizeEvent(event);
    if (m_preferred)
        setExtent(m_preferred->index, m_preferred->extent);
}

void KvDynamicDividerWgt::setExtent(int index, int extent)
{
    const QRect area = contentsRect();
    const int total = (orientation() == Qt::Horizontal ? area.width() : area.height()) - handleWidth();
    // With 405 pixels and a bar of 5, an extent of 100 leaves 300. The minimum of 1 keeps the
    // other widget from being collapsed.
    const int rest = std::max(total - extent, 1);
    setSizes(index == 0 ? QList{extent, rest} : QList{rest, extent});
}
