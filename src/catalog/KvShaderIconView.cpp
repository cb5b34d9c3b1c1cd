/*
 * Keeps the grid of icons and the one current icon that the menu commands act on, and starts
 * drags. Clicks and selection changes meet in doClicked, which moves m_currentItem and passes the
 * icon on with iconItemClicked. A left press arms a drag, and a move that goes far enough puts the
 * definition into draggedDefinition, where the drop target reads it. Both pointers would dangle
 * once their icon or shader is gone, so takeShader and clearIcons reset them.
 */
#include "catalog/KvShaderIconView.h"

#include "catalog/CatalogTree.h"
#include "catalog/KvShaderIconViewItem.h"
#include "catalog/TMyTextDrag.h"
#include "designer/BlockToolTip.h"
#include "kvcore/widgets/KvStyle.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

// Lets each icon paint itself. The view must hold nothing but KvShaderIconViewItem objects,
// because paint uses the result of from directly.
class IconDelegate : public QStyledItemDelegate {
public:
    explicit IconDelegate(QListWidget& view) : QStyledItemDelegate(&view), m_view(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        KvShaderIconViewItem::from(m_view.item(index.row()))->paintItem(*painter, option);
    }

private:
    const QListWidget& m_view;
};

QString toolTipOf(const KvShaderIconViewItem* icon, QPoint position)
{
    const TRootBlock* root = icon ? icon->definition->findRootBlock() : nullptr;
    if (!root)
        return {};
    return root->annotation.isEmpty() ? root->toolTipText(position) : root->annotation;
}

} // namespace

KvShaderIconView::KvShaderIconView(KvShaderItemView* owner, QWidget* parent) : QListWidget(parent), m_owner(owner)
{
    setViewMode(IconMode);
    setMovement(Static);
    setResizeMode(Adjust);
    setSelectionRectVisible(false);
    setVerticalScrollMode(ScrollPerPixel);
    setSpacing(KvStyle::spacingUnit());
    setSortingEnabled(true);
    setItemDelegate(new IconDelegate(*this));

    // A click that also changes the selection reaches doClicked twice, here and through
    // itemSelectionChanged, so receivers of iconItemClicked must bear repeats.
    connect(this, &QListWidget::itemClicked, this, &KvShaderIconView::doClicked);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit iconItemDoubleClicked(KvShaderIconViewItem::from(item)); });
    // The keyboard and the right button select without a click.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] { doClicked(selectedItems().value(0)); });
}

void KvShaderIconView::addShaderItem(KvShaderDefinition* definition)
{
    auto* icon = new KvShaderIconViewItem(*this, definition);
    addItem(icon);
    if (!m_currentItem)
        m_currentItem = icon;
}

std::unique_ptr<KvShaderDefinition> KvShaderIconView::takeShader(KvShaderDefinition& shader)
{
    // Sent first, while the shader still has its icon and its parent.
    emit shaderLeaving(&shader);
    // Otherwise the selection would pass to a neighbour.
    selectionModel()->clear();
    // Clearing the selection calls doClicked with null, which leaves m_currentItem alone, so it
    // has to be reset before the icon is deleted.
    m_currentItem = nullptr;
    draggedDefinition = nullptr;
    // This takes the icon off the list as well, and its destructor clears shader.iconItem.
    delete shader.iconItem;
    return shader.parent->removeChild(&shader);
}

void KvShaderIconView::clearIcons()
{
    clear();
    m_currentItem = nullptr;
    draggedDefinition = nullptr;
}

void KvShaderIconView::refresh()
{
    sortItems();
    doItemsLayout();
}

KvShaderIconViewItem* KvShaderIconView::iconAt(QPoint position) const
{
    return KvShaderIconViewItem::from(itemAt(position));
}

KvShaderDefinition* KvShaderIconView::currentShader() const
{
    return m_currentItem && isShader(*m_currentItem->definition) ? m_currentItem->definition : nullptr;
}

void KvShaderIconView::doClicked(QListWidgetItem* item)
{
    KvShaderIconViewItem* icon = KvShaderIconViewItem::from(item);
    // A click on empty space leaves the current icon as it is, though receivers are told null.
    if (icon)
        m_currentItem = icon;
    emit iconItemClicked(icon);
}

bool KvShaderIconView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QListWidget::viewportEvent(event);
    const auto& help = static_cast<const QHelpEvent&>(*event);
    showPlainToolTip(help.globalPos(), toolTipOf(iconAt(help.pos()), help.pos()), this);
    return true;
}

void KvShaderIconView::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    draggedDefinition = nullptr;
    m_dragArmed = event->button() == Qt::LeftButton;
    m_pressPosition = event->pos();
    if (KvShaderIconViewItem* icon = iconAt(event->pos()); icon && m_dragArmed)
        m_currentItem = icon;
}

// The distance is the sum of both axes. With a start distance of 10, a move from (20, 20) to (26,
// 23) gives 9 and does nothing, while (26, 24) gives 10 and starts the drag.
void KvShaderIconView::mouseMoveEvent(QMouseEvent* event)
{
    // The hand that double-clicks is not perfectly still.
    if (!m_dragArmed || !event->buttons().testFlag(Qt::LeftButton) ||
        (event->pos() - m_pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    const KvShaderIconViewItem* icon = iconAt(m_pressPosition);
    if (!icon)
        icon = iconAt(event->pos());
    // The drag stays armed, so after a press on empty space the first icon that the pointer
    // reaches is picked up.
    if (!icon)
        return;

    m_dragArmed = false;
    // Must be set before the drag runs, since validateDrop reads it while the pointer is over a
    // category.
    draggedDefinition = icon->definition;
    auto* drag = new TMyTextDrag(m_owner, icon->definition, icon->caption, this);
    drag->setPixmap(icon->picture().scaled(icon->picture().size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // A drop that moves the shader deletes its icon, so nothing may use the icon after this.
    drag->run();
}
