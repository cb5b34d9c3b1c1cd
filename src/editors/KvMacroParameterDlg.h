#pragma once

#include "editors/KvShaderMacroDlg.h"

/// Edits a macro block: its ports, its result, the blocks it requires and its three code texts.
class KvMacroParameterDlg : public KvShaderMacroDlg {
    Q_OBJECT

public:
    /// With `fullEditing` the outputs are listed too and new ports get a fixed variable.
    KvMacroParameterDlg(TShaderBlock* block, bool fullEditing, QWidget* parent = nullptr, const char* name = nullptr);

private:
    [[nodiscard]] QString classText(const TShaderInOutBase& port) const override;
    void writeTypeAndFlags(TShaderInOutBase& port) const override;
    [[nodiscard]] bool isBlockEdited() const override;
    void writeBlock() override;
    void showBlock() override;
    [[nodiscard]] bool confirmChange(const QString& title, const QString& text) const override;
};
