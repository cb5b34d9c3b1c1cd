#pragma once

#include "kvcore/widgets/KvBasicDialog.h"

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
