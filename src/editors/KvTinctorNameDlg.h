#pragma once

#include "kvcore/widgets/KvBasicDialog.h"

#include <functional>

class QLabel;
class QLineEdit;

/// Asks for one name. The caller gives it its title and its prompt.
class KvTinctorNameDlg : public KvBasicDialog {
    Q_OBJECT

public:
    explicit KvTinctorNameDlg(QWidget* parent = nullptr, const char* name = nullptr);

    QLabel* const m_lbl;
    QLineEdit* const m_name;
};

/// Asks for a name made of letters, digits, '_' and blanks, and returns it as typed. The default text is not checked.
/// The answer is a null string when the user cancels or leaves the field empty.
[[nodiscard]] QString getName(const QString& title, const QString& label, const QString& defaultText);

/// Asks until `accept` takes an answer, and gives that; an empty text when the user cancels. `ask` is handed the answer
/// that was refused last, or an empty text the first time. `accept` tells the user why it refuses an answer.
[[nodiscard]] QString askUntilAccepted(const std::function<QString(const QString& refused)>& ask,
                                       const std::function<bool(const QString& answer)>& accept);

/// Whether a name that the source declares as it is, such as a "variable" or a "function" (the noun), can stand in
/// RSL. Tells the user when not.
[[nodiscard]] bool acceptRslName(const QString& noun, const QString& name);

/// `getName` until `accept` takes the name, with the same default text each time.
[[nodiscard]] QString getAcceptedName(const QString& title, const QString& label, const QString& defaultText,
                                      const std::function<bool(const QString& name)>& accept);
