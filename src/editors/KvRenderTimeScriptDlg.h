#pragma once

#include "editors/KvShaderRenderTimeDlg.h"

class TRenderTimeBlock;

/// Edits a render-time block: its script, its inputs (the tokens) and its outputs after the first (the attributes).
class KvRenderTimeScriptDlg : public KvShaderRenderTimeDlg {
    Q_OBJECT

public:
    /// With `fullEditing` the attributes are listed too and new ports get a fixed variable.
    KvRenderTimeScriptDlg(TRenderTimeBlock* block, bool fullEditing, QWidget* parent = nullptr,
                          const char* name = nullptr);

private:
    [[nodiscard]] QStringList rowTexts(const TShaderInOutBase& port) const override;
    [[nodiscard]] QString typeText(const TShaderInOutBase& port) const override;
    [[nodiscard]] QString classText(const TShaderInOutBase& port) const override;
    [[nodiscard]] bool isOutputChosen() const override;
    [[nodiscard]] bool checkNames(const TShaderInOutBase* port) const override;
    [[nodiscard]] QString nameNewPort() override;
    [[nodiscard]] QString chosenLabel(const TShaderInOutBase& port) const override;
    void writeTypeAndFlags(TShaderInOutBase& port) const override;
    void showPort() override;

    void classChanged();
};
