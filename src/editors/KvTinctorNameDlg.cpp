/*
 * Asks the user for a name, once or until a caller's test accepts it. getName() runs the dialog,
 * askUntilAccepted() holds the loop without knowing how the question is put, and getAcceptedName()
 * joins the two. An empty answer means giving up throughout, so it can never be a valid name.
 */
#include "editors/KvTinctorNameDlg.h"

#include "blocks/RslWords.h"
#include "common/MessageBoxes.h"
#include "editors/FormHelpers.h"
#include "editors/NameRules.h"
#include "kvcore/KvApp.h"

#include <QLabel>
#include <QLineEdit>

KvTinctorNameDlg::KvTinctorNameDlg(QWidget* parent, const char* name)
    : KvBasicDialog(parent, name ? name : "KvTinctorNameDlg"), m_lbl(makeNamed<QLabel>("m_lbl")),
      m_name(makeNamed<QLineEdit>("m_name"))
{
    addWidget(m_lbl);
    addWidget(m_name);
    m_name->setFocus(Qt::OtherFocusReason);
    fixPromptSize(this);
}

QString getName(const QString& title, const QString& label, const QString& defaultText)
{
    KvTinctorNameDlg dialog(kvApp->getDialogParent());
    dialog.setWindowTitle(title);
    dialog.m_lbl->setText(label);
    setNameMask(dialog.m_name, NameMask::Name);
    dialog.m_name->setText(defaultText);
    dialog.m_name->selectAll();

    // Cancelling and accepting an empty field lead to the same null string, so callers need only
    // test for an empty text.
    const bool named = dialog.exec() == QDialog::Accepted && !dialog.m_name->text().isEmpty();
    return named ? dialog.m_name->text() : QString();
}

QString askUntilAccepted(const std::function<QString(const QString& refused)>& ask,
                         const std::function<bool(const QString& answer)>& accept)
{
    QString refused;
    while (true) {
        QString answer = ask(refused);
        // The empty answer must be tested first: handed to `accept`, a cancelled dialog could be
        // refused and asked again without end.
        if (answer.isEmpty() || accept(answer))
            return answer;
        refused = answer;
    }
}

QString getAcceptedName(const QString& title, const QString& label, const QString& defaultText,
                        const std::function<bool(const QString& name)>& accept)
{
    return askUntilAccepted([&](const QString& /*refused*/) { return getName(title, label, defaultText); }, accept);
}

bool acceptRslName(const QString& noun, const QString& name)
{
    const bool accepted = isRslName(name);
    if (!accepted)
        showCritical("Block Name Error",
                     QString(R"(The %1 name "%2" is invalid! A %1's name %3. Please choose another name.)")
                         .arg(noun, name, rslNameRuleText));
    return accepted;
}
