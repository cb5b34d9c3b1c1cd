#pragma once

#include <QDialog>
#include <QMessageBox>

#include <functional>
#include <typeinfo>

// A test announces, in order, the modal dialogs that its next steps will run. One that was not announced fails the
// test and is closed; so does one that was announced and never came.

/// Announces a dialog. `drive` runs inside its event loop, may announce further dialogs, and must close it.
void expectAnyDialog(std::function<void(QDialog&)> drive);

/// Fails the test because `dialog` is not of the announced class, and closes it.
void rejectWrongDialog(QDialog& dialog, const char* expectedClass);

/// Announces a dialog of the given class.
template <class Dialog>
void expectDialog(std::function<void(Dialog&)> drive)
{
    expectAnyDialog([drive = std::move(drive)](QDialog& dialog) {
        if (auto* expected = dynamic_cast<Dialog*>(&dialog))
            drive(*expected);
        else
            rejectWrongDialog(dialog, typeid(Dialog).name());
    });
}

/// Announces a message box with this title whose text contains `text`. It is answered with the button labelled
/// `button` (mnemonic ampersands do not count), or with its only button.
void expectBox(const QString& title, const QString& text = {}, const QString& button = {});

/// While this lives, a dialog that was not announced is no failure: `drive` gets it, and must close it.
class UnannouncedDialogs {
public:
    explicit UnannouncedDialogs(std::function<void(QDialog&)> drive);
    ~UnannouncedDialogs();
    Q_DISABLE_COPY_MOVE(UnannouncedDialogs)
};

/// Watches the application for the dialogs of one test.
class DialogWatcher : public QObject {
public:
    DialogWatcher();
    ~DialogWatcher() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
