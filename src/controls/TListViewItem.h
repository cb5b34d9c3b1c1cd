#pragma once

#include <QTreeWidgetItem>

/// A value that an item carries for its creator: a number or a borrowed pointer.
class TItemWord {
public:
    TItemWord(qint64 number = 0) : m_number(number) {}

    template <class T>
    TItemWord(T* pointer) : m_pointer(pointer)
    {
    }

    /// 0 when the word holds a pointer.
    [[nodiscard]] qint64 number() const { return m_number; }

    /// The pointer, asked for by the type that it was stored with. Null when the word holds a number.
    template <class T>
    [[nodiscard]] T* pointer() const
    {
        return static_cast<T*>(m_pointer);
    }

    bool operator==(const TItemWord& other) const = default;

private:
    qint64 m_number = 0;
    void* m_pointer = nullptr;
};

/// An item of a TListView, with a text and two words of its creator's.
class TListViewItem : public QTreeWidgetItem {
public:
    TListViewItem(const QString& text, TItemWord word, TItemWord word2);

    /// `item` as a TListViewItem; null when it is none.
    [[nodiscard]] static TListViewItem* from(QTreeWidgetItem* item) { return dynamic_cast<TListViewItem*>(item); }

    /// Makes a child of this item. In an unsorted view it comes before its siblings.
    TListViewItem* addChild(const QString& text, TItemWord word = {}, TItemWord word2 = {});

    TItemWord data;
    TItemWord data2;
};
