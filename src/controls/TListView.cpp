/*
 * Funnels every event that can move the contents into reportPosition(), which stores the scroll
 * position and fires OnScroll. One movement may be reported more than once.
 */
#include "controls/TListView.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>

TListView::TListView(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    header()->setStretchLastSection(true);
    // Enabling sorting sorts by the header's current column and order, so these are set first.
    sortByColumn(0, Qt::AscendingOrder);
    setSortingEnabled(true);
    // Enabling sorting also shows the indicator, so it is hidden afterwards.
    header()->setSortIndicatorShown(false);

    connect(this, &QTreeWidget::itemExpanded, this, &TListView::reportPosition);
    connect(this, &QTreeWidget::itemCollapsed, this, &TListView::reportPosition);
    connect(this, &QTreeWidget::currentItemChanged, this, &TListView::onCurrentChanged);
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, &TListView::reportPosition);
}

TListViewItem* TListView::addItem(const QString& text, TItemWord word, TItemWord word2)
{
    auto* item = new TListViewItem(text, word, word2);
    insertTopLevelItem(0, item);
    return item;
}

void TListView::setContentsPos(int x, int y)
{
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
    // Reports even if neither scroll bar changed its value.
    reportPosition();
}

void TListView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    reportPosition();
}

void TListView::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    reportPosition();
}

void TListView::reportPosition()
{
    if (!OnScroll)
        return;
    scrollX = horizontalScrollBar()->value();
    scrollY = verticalScrollBar()->value();
    // Restores the previous value, so a nested report leaves the flag set until the outer handler
    // returns.
    const QScopedValueRollback scrolling(inScroll, true);
    OnScroll.fire(this);
}

void TListView::onCurrentChanged()
{
    reportPosition();
    OnChange.fire(this);
}
