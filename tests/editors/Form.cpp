/*
 * Turns the steps of a test into key and mouse events, so that a dialog reacts as it does to a
 * user. Widgets are looked up through find(), which throws on an unknown name. Row numbers come
 * from allRows(), which clickRow(), rows() and markedRow() share, so an index from one fits the
 * others. The list is expected under the name "m_propertiesLV".
 */
#include "editors/Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// Lists the rows depth first: a child follows its parent directly and is counted even while the
// parent is collapsed.
QList<QTreeWidgetItem*> allRows(QTreeWidget* list)
{
    QList<QTreeWidgetItem*> rows;
    for (QTreeWidgetItemIterator row(list); *row; ++row)
        rows << *row;
    return rows;
}

// A null point makes QTest click the centre of the widget. Events are processed afterwards so that
// queued work is done before the next step.
void clickAt(QWidget* widget, QPoint point = {})
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);
    QCoreApplication::processEvents();
}

} // namespace

Form::Form(QWidget& window) : m_window(window)
{
    window.show();
    QCoreApplication::processEvents();
}

void Form::type(const char* name, const QString& text) const
{
    QWidget* field = find(name);
    // A failed ASSERT leaves just this method; the caller's further steps still run.
    ASSERT_TRUE(field->isEnabled()) << name;
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    // The field inserts the text that the event carries, so Key_A can stand for any character,
    // even "§". A newline becomes Return, which in a line edit may press the dialog's default
    // button.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, c == '\n' ? Qt::Key_Return : Qt::Key_A, c, Qt::NoModifier);
}

void Form::choose(const char* name, const QString& entry) const
{
    auto* box = find<QComboBox>(name);
    ASSERT_TRUE(box->isEnabled()) << name;
    ASSERT_THAT(entries(name), testing::Contains(entry));
    // Going through the popup makes the box emit activated(), which setting its index from code
    // would not do.
    box->showPopup();
    box->view()->setCurrentIndex(box->model()->index(box->findText(entry), 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
    ASSERT_EQ(box->currentText(), entry);
}

void Form::click(const char* name) const
{
    QWidget* widget = find(name);
    ASSERT_TRUE(widget->isEnabled()) << name;
    // A check box or group box may not react to a click at its centre, so these are toggled with
    // the space bar.
    if (qobject_cast<QPushButton*>(widget))
        clickAt(widget);
    else
        QTest::keyClick(widget, Qt::Key_Space);
}

void Form::clickRow(int index) const
{
    auto* list = find<QTreeWidget>("m_propertiesLV");
    // value() gives null for an index out of range, which the next line catches.
    QTreeWidgetItem* row = allRows(list).value(index);
    ASSERT_NE(row, nullptr);
    // Scrolling comes first because visualItemRect() is relative to the viewport, and the click
    // must land inside it.
    list->scrollToItem(row);
    clickAt(list->viewport(), {list->viewport()->width() / 2, list->visualItemRect(row).center().y()});
}

void Form::ok() const
{
    clickAt(m_window.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
}

void Form::cancel() const
{
    clickAt(m_window.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
}

QString Form::text(const char* name) const
{
    const QWidget* widget = find(name);
    if (const auto* box = qobject_cast<const QComboBox*>(widget))
        return box->currentText();
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget))
        return edit->toPlainText();
    // Line edits, labels and buttons have this property; for a widget without it the result is
    // empty.
    return widget->property("text").toString();
}

QStringList Form::entries(const char* name) const
{
    const auto* box = find<QComboBox>(name);
    QStringList texts;
    for (int index = 0; index < box->count(); ++index)
        texts << box->itemText(index);
    return texts;
}

bool Form::isChecked(const char* name) const
{
    return find(name)->property("checked").toBool();
}

QString Form::enabledAmong(const QString& names) const
{
    QStringList enabled;
    for (const QString& name : names.split(' '))
        if (find(qPrintable(name))->isEnabled())
            enabled << name;
    return enabled.join(' ');
}

QStringList Form::rows(int column) const
{
    QStringList texts;
    for (const QTreeWidgetItem* row : allRows(find<QTreeWidget>("m_propertiesLV"))) {
        QStringList cells;
        for (int index = 0; index < row->columnCount(); ++index)
            if (column < 0 || index == column)
                cells << row->text(index);
        texts << (row->parent() ? ">" : "") + cells.join('|');
    }
    return texts;
}

int Form::markedRow() const
{
    auto* list = find<QTreeWidget>("m_propertiesLV");
    // The current row counts if it is also the sole selected one. In an empty list the current
    // item is null and nothing is selected, so the lists differ and the result is -1.
    return list->selectedItems() == QList{list->currentItem()} ? allRows(list).indexOf(list->currentItem()) : -1;
}

QStringList Form::tabOrder() const
{
    QStringList names;
    // The focus chain is a ring, so the walk ends when it is back at the window. Widgets with a
    // focus proxy are skipped because they pass the focus on.
    for (QWidget* widget = m_window.nextInFocusChain(); widget != &m_window; widget = widget->nextInFocusChain())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && !widget->focusProxy())
            names << (widget->objectName().isEmpty() ? widget->property("text").toString() : widget->objectName());
    return names;
}
