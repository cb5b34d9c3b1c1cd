#pragma once

#include "support/Dialogs.h"
#include "support/Printers.h"

#include <QWidget>
#include <gmock/gmock.h>

#include <stdexcept>

/// Works a dialog as a user does, with keys and clicks. Widgets go by their object names.
class Form {
public:
    /// Shows the window unless it is visible.
    explicit Form(QWidget& window);

    template <class Widget = QWidget>
    Widget* find(const char* name) const
    {
        auto* widget = m_window.findChild<Widget*>(name);
        if (!widget)
            throw std::runtime_error(std::string("The form has no ") + name);
        return widget;
    }

    /// Types over all of a field's text.
    void type(const char* name, const QString& text) const;
    /// Picks an entry from a combo box's list.
    void choose(const char* name, const QString& entry) const;
    /// Clicks a button, a check box or the check box of a group.
    void click(const char* name) const;
    /// Clicks a row of the list, counted as rows() lists them.
    void clickRow(int index) const;
    void ok() const;
    void cancel() const;

    /// What a line edit, a text edit, a combo box or a label shows.
    QString text(const char* name) const;
    QStringList entries(const char* name) const;
    bool isChecked(const char* name) const;
    /// Those of the named widgets that are enabled, separated by blanks like the names.
    QString enabledAmong(const QString& names) const;
    /// The rows of the list with '|' between their columns, or one column of them. A child row starts with '>'.
    QStringList rows(int column = -1) const;
    /// The index of the one selected row, or -1.
    int markedRow() const;
    /// The object names along the tab order; buttons without one give their text.
    QStringList tabOrder() const;
    bool isOpen() const { return m_window.isVisible(); }

private:
    QWidget& m_window;
};
