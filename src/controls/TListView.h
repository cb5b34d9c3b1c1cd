#pragma once

#include "controls/TCallback.h"
#include "controls/TListViewItem.h"

#include <QTreeWidget>

/// A tree of TListViewItem that reports scrolling and a change of its current item to callbacks. Each level is sorted
/// by text until sorting is switched off.
class TListView : public QTreeWidget {
    Q_OBJECT

public:
    explicit TListView(QWidget* parent = nullptr);

    /// Makes a top-level item. In an unsorted view it comes before its siblings.
    TListViewItem* addItem(const QString& text, TItemWord word = {}, TItemWord word2 = {});

    /// Scrolls the contents to a position in pixels.
    void setContentsPos(int x, int y);

    /// Fires whenever the contents may have moved. The handler finds their position in scrollX and scrollY.
    TCallback<TListView> OnScroll;
    /// True only while the handler of OnScroll runs.
    bool inScroll = false;
    int scrollX = 0;
    int scrollY = 0;

    /// Fires, after OnScroll, when another item becomes current.
    TCallback<TListView> OnChange;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void reportPosition();
    void onCurrentChanged();
};
