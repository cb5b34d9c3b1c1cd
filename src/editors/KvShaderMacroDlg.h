#pragma once

#include "editors/RslBlockEditorDlg.h"

/// The form of the macro editor.
class KvShaderMacroDlg : public RslBlockEditorDlg {
    Q_OBJECT

protected:
    KvShaderMacroDlg(TShaderBlock* block, QWidget* parent, const char* name);

    QLineEdit* const fresultname;

private:
    [[nodiscard]] QWidget* makeCodeTabs();
};
