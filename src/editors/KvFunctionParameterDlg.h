#pragma once

#include "editors/KvShaderFunctionDlg.h"

/// Edits a function block: its ports, its result type, the blocks it requires and its RSL definition.
class KvFunctionParameterDlg : public KvShaderFunctionDlg {
    Q_OBJECT

public:
    KvFunctionParameterDlg(TShaderBlock* block, bool fixNewPorts, QWidget* parent = nullptr,
                           const char* name = nullptr);

private:
    [[nodiscard]] QString classText(const TShaderInOutBase& port) const override;
    void writeTypeAndFlags(TShaderInOutBase& port) const override;
};
