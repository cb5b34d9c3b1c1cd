#pragma once

#include "editors/RslBlockEditorDlg.h"

/// The form of the function editor.
class KvShaderFunctionDlg : public RslBlockEditorDlg {
    Q_OBJECT

protected:
    KvShaderFunctionDlg(TShaderBlock* block, QWidget* parent, const char* name);
};
