#pragma once

#include "kvcore/widgets/KvBasicDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

/// Asks for a name and for one choice from a list. It starts as the prompt for a new light shader; callers change its
/// title, its name label and its list. The name field takes letters, digits, '_' and blanks.
class KvNameBlockDlg : public KvBasicDialog {
    Q_OBJECT

public:
    explicit KvNameBlockDlg(QWidget* parent = nullptr, const char* name = nullptr);

    QLineEdit* const m_name;
    QLabel* const m_nameLabel;
    QLabel* const m_typeLabel;
    QComboBox* const m_type;

protected:
    void showEvent(QShowEvent* event) override;

protected slots:
    /// Sets every text and the list as they are at first, and empties the name.
    void languageChange();
};
