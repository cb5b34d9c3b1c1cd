#include "common/MessageBoxes.h"

#include "kvcore/KvApp.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

class PlainBox : public QMessageBox {
public:
    PlainBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent)
        : QMessageBox(icon, title, text, buttons, parent ? parent : kvApp->getDialogParent())
    {
        setTextFormat(Qt::PlainText);
    }
};

int ask(QMessageBox::Icon icon, const QString& title, const QString& text, const QStringList& buttons, int escapeButton,
        QWidget* parent, int defaultButton = 0)
{
    PlainBox box(icon, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> choices;
    // One role for all keeps the buttons in the order given, whatever the platform's habit.
    for (const QString& label : buttons)
        choices << box.addButton(label, QMessageBox::ActionRole);
    box.setDefaultButton(qobject_cast<QPushButton*>(choices.value(defaultButton)));
    box.setEscapeButton(choices.value(escapeButton));
    box.exec();
    return box.clickedButton() ? choices.indexOf(box.clickedButton()) : escapeButton;
}

} // namespace

void showCritical(const QString& title, const QString& text, QWidget* parent)
{
    PlainBox(QMessageBox::Critical, title, text, QMessageBox::Ok, parent).exec();
}

void showCriticalWithCancel(const QString& title, const QString& text)
{
    PlainBox(QMessageBox::Critical, title, text, QMessageBox::Ok | QMessageBox::Cancel, nullptr).exec();
}

void showWarning(const QString& title, const QString& text, QWidget* parent)
{
    PlainBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent).exec();
}

void showInformation(const QString& title, const QString& text, QWidget* parent)
{
    PlainBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent).exec();
}

int askQuestion(const QString& title, const QString& text, const QStringList& buttons, int escapeButton,
                QWidget* parent, int defaultButton)
{
    return ask(QMessageBox::Information, title, text, buttons, escapeButton, parent, defaultButton);
}

int askCritical(const QString& title, const QString& text, const QStringList& buttons, QWidget* parent)
{
    return ask(QMessageBox::Critical, title, text, buttons, -1, parent);
}

bool confirm(const QString& title, const QString& text, QWidget* parent)
{
    enum Answer { Yes, No };
    return askQuestion(title, text, {"Yes", "No"}, No, parent) == Yes;
}
