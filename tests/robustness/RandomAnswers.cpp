/*
 * Plays a user who fills in a dialog carelessly: widgets found at run time are picked by the dice
 * and operated through their own input functions or keys, then the dialog is accepted or rejected.
 * Every choice comes from the one Dice object, so a seed repeats a run only as long as the number
 * and order of the throws stay the same.
 */
#include "RandomAnswers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

constexpr int mostActions = 8;

/// Few enough for names to collide, and some that no name may be.
constexpr const char* fieldTexts[] = {"Oak",  "Slate", "Old Oak", "gain", "tint", "map",   "a",     "b2",   "c3", "d4",
                                      "Dune", "Fern",  "Moss",    "1",    "0.5",  "color", "a;b;c", "../x", ""};
constexpr const char* codeTexts[] = {"", "%1%", "float §1§ = %1%;\n§1§ *= 2;", "%9% §", "<b> \"é\" ]]>"};

template <class Widget>
std::vector<Widget*> usable(const QDialog& dialog)
{
    std::vector<Widget*> widgets;
    // The buttons of a button box are left out because they would close the dialog in the middle
    // of filling it in.
    for (Widget* widget : dialog.findChildren<Widget*>())
        if (widget->isVisible() && widget->isEnabled() && !qobject_cast<QDialogButtonBox*>(widget->parent()))
            widgets.push_back(widget);
    return widgets;
}

void use(QLineEdit& field, Dice& dice)
{
    if (field.isReadOnly())
        return;
    // Replacing a selection with insert respects the field's validator, which setText would pass
    // by.
    field.selectAll();
    field.insert(dice.among(fieldTexts));
}

void use(QPlainTextEdit& field, Dice& dice)
{
    if (field.isReadOnly())
        return;
    field.selectAll();
    field.insertPlainText(dice.among(codeTexts));
}

void use(QComboBox& box, Dice& dice)
{
    const Qt::Key key = dice.oneIn(2) ? Qt::Key_Up : Qt::Key_Down;
    // One to three presses; at either end of the list a press changes nothing.
    for (int presses = 1 + dice.below(3); presses > 0; --presses)
        QTest::keyClick(&box, key);
}

void use(QTreeWidget& list, Dice& dice)
{
    if (list.topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* row = list.topLevelItem(dice.below(list.topLevelItemCount()));
    list.setCurrentItem(row->childCount() > 0 && dice.oneIn(2) ? row->child(0) : row);
}

void use(QGroupBox& group, Dice& /*dice*/)
{
    // Space toggles a group that can be checked and does nothing to any other.
    QTest::keyClick(&group, Qt::Key_Space);
}

void use(QAbstractButton& button, Dice& /*dice*/)
{
    button.click();
}

template <class Widget>
void useOne(const QDialog& dialog, Dice& dice)
{
    // The widgets are looked up anew each time, since the action before may have shown, hidden or
    // disabled some.
    if (const std::vector<Widget*> widgets = usable<Widget>(dialog); !widgets.empty())
        use(*dice.among(widgets), dice);
    QCoreApplication::processEvents();
}

void fillIn(const QDialog& dialog, Dice& dice)
{
    // Line edits stand here twice and so get two throws in eight.
    static constexpr std::array actions{useOne<QLineEdit>,   useOne<QLineEdit>,      useOne<QPlainTextEdit>,
                                        useOne<QComboBox>,   useOne<QTreeWidget>,    useOne<QGroupBox>,
                                        useOne<QPushButton>, useOne<QAbstractButton>};
    useOne<QLineEdit>(dialog, dice);
    // Zero to seven more actions follow the first.
    for (int left = dice.below(mostActions); left > 0; --left)
        dice.among(actions)(dialog, dice);
}

} // namespace

void answerAtRandom(QDialog& dialog, Dice& dice)
{
    if (const auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        const QList<QAbstractButton*> buttons = box->buttons();
        (dice.oneIn(2) ? buttons.front() : dice.among(buttons))->click();
        return;
    }
    // A dialog stays open while it refuses what is in its fields.
    while (dialog.isVisible()) {
        fillIn(dialog, dice);
        // The occasional rejection ends a dialog whose demands random texts may never meet.
        if (dice.oneIn(5))
            dialog.reject();
        else
            dialog.accept();
    }
}
