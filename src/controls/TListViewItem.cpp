/*
 * Builds items that carry two creator words beside their text.
 */
#include "controls/TListViewItem.h"

TListViewItem::TListViewItem(const QString& text, TItemWord word, TItemWord word2)
    : QTreeWidgetItem(QStringList{text}, UserType), data(word), data2(word2)
{
}

TListViewItem* TListViewItem::addChild(const QString& text, TItemWord word, TItemWord word2)
{
    auto* child = new TListViewItem(text, word, word2);
    // Adding A, B, C to an unsorted view shows C, B, A.
    insertChild(0, child);
    return child;
}
