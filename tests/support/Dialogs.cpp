/*
 * Answers the modal dialogs that a test sets off, which would otherwise block it forever. Tests
 * put handlers into a queue that all functions here share, and `DialogWatcher` sees each dialog
 * appear and hands it to `answer`. That takes the oldest handler, or the fallback of
 * `UnannouncedDialogs` when the queue is empty. With neither, the test fails and the dialog is
 * closed, so the run goes on.
 */
#include "support/Dialogs.h"

#include "support/Printers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>

namespace {

std::deque<std::function<void(QDialog&)>> announced;
std::function<void(QDialog&)> driveUnannounced;

QString describe(const QDialog& dialog)
{
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return '"' + dialog.windowTitle() + "\": " + (box ? box->text() : dialog.metaObject()->className());
}

/// Ends the dialog's event loop without giving it the chance to ask or to refuse.
void forceClose(QDialog& dialog)
{
    dialog.QDialog::done(QDialog::Rejected);
}

void answer(QDialog& dialog)
{
    if (announced.empty() && !driveUnannounced) {
        ADD_FAILURE() << "Unexpected dialog " << describe(dialog);
        forceClose(dialog);
        return;
    }
    // The handler is copied and taken off the queue before it runs, as it may announce further
    // dialogs or run one that needs the next entry.
    const auto drive = announced.empty() ? driveUnannounced : announced.front();
    if (!announced.empty())
        announced.pop_front();
    // The handler may cause the dialog to be deleted, so it is touched afterwards only if the
    // guarded pointer still holds.
    const QPointer<QDialog> alive(&dialog);
    drive(dialog);
    if (alive && dialog.isVisible()) {
        ADD_FAILURE() << "The test left a dialog open: " << describe(dialog);
        forceClose(dialog);
    }
}

// Without a label the box must have exactly one button, as a choice among several would be a
// guess. Ampersands go from both sides, so "&Yes" matches "Yes".
QAbstractButton* findButton(const QMessageBox& box, QString label)
{
    const QList<QAbstractButton*> buttons = box.buttons();
    if (label.isEmpty())
        return buttons.size() == 1 ? buttons.front() : nullptr;
    label.remove('&');
    for (QAbstractButton* button : buttons)
        if (button->text().remove('&') == label)
            return button;
    return nullptr;
}

} // namespace

void expectAnyDialog(std::function<void(QDialog&)> drive)
{
    announced.push_back(std::move(drive));
}

void rejectWrongDialog(QDialog& dialog, const char* expectedClass)
{
    ADD_FAILURE() << "Expected a " << expectedClass << " but got " << describe(dialog);
    forceClose(dialog);
}

void expectBox(const QString& title, const QString& text, const QString& button)
{
    expectDialog<QMessageBox>([=](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), title) << box.text();
        EXPECT_TRUE(box.text().contains(text)) << describe(box) << "\nlacks: " << text;
        QAbstractButton* chosen = findButton(box, button);
        ASSERT_NE(chosen, nullptr) << describe(box) << "\nhas no button \"" << button << '"';
        chosen->click();
    });
}

// There is a single slot, which the destructor empties, so only one of these may live at a time.
UnannouncedDialogs::UnannouncedDialogs(std::function<void(QDialog&)> drive)
{
    driveUnannounced = std::move(drive);
}

UnannouncedDialogs::~UnannouncedDialogs()
{
    driveUnannounced = nullptr;
}

DialogWatcher::DialogWatcher()
{
    qApp->installEventFilter(this);
}

DialogWatcher::~DialogWatcher()
{
    EXPECT_EQ(announced.size(), 0U) << "Announced dialogs never appeared";
    // The queue outlives the watcher; leftovers would answer the dialogs of the next test.
    announced.clear();
}

bool DialogWatcher::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    // The show event comes before `exec` starts its loop, so the check waits for the next timer
    // event. By then a modal dialog runs one loop level deeper than when it was shown. As context
    // object, the dialog cancels the timer if it is deleted first.
    if (dialog && !event->spontaneous()) {
        // Only a dialog that runs an event loop of its own can hang a test; one that is merely shown is left alone.
        QTimer::singleShot(0, dialog, [dialog, levelWhenShown = thread()->loopLevel()] {
            if (dialog->isVisible() && dialog->thread()->loopLevel() > levelWhenShown)
                answer(*dialog);
        });
    }
    return false;
}
