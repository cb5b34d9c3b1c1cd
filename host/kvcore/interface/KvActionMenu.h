#pragma once

#include <QStringList>

/// The outline of a menu: actions, named by their classes, and separators.
class KvActionMenu {
public:
    /// The index that appends.
    static constexpr int End = -1;

    void insertAction(const QString& className, int index = End)
    {
        m_entries.insert(index < 0 ? m_entries.size() : index, className);
    }

    void insertSeparator(int index = End) { insertAction({}, index); }

    /// The class names in order; an empty one is a separator.
    [[nodiscard]] const QStringList& getEntries() const { return m_entries; }

private:
    QStringList m_entries;
};
