#pragma once

#include "editors/BlockEditorDlg.h"

#include <initializer_list>

class QCheckBox;
class QLabel;

/// What the function and macro editors share: their ports are RSL variables, their first output is the result, and
/// their code may require other blocks.
class RslBlockEditorDlg : public BlockEditorDlg {
    Q_OBJECT

protected:
    RslBlockEditorDlg(TShaderBlock* block, QWidget* parent, const char* name);

    /// The list, the port's fields and, beside them, the required blocks above the given widgets for the result.
    [[nodiscard]] QWidget* makePortPane(const char* defaultLabelName, std::initializer_list<QWidget*> resultWidgets);
    /// A label that stands above its field.
    [[nodiscard]] static QLabel* makeHeading(const char* objectName, const QString& text);

    [[nodiscard]] TShaderInOutBase& resultPort() const;

    void writeTypeAndFlags(TShaderInOutBase& port) const override;
    [[nodiscard]] bool isBlockEdited() const override;
    void writeBlock() override;
    void showBlock() override;

    QCheckBox* const frequired;
    QLineEdit* const freqblocks;
    ChoiceBox* const fresult;

private:
    [[nodiscard]] QStringList rowTexts(const TShaderInOutBase& port) const final;
    [[nodiscard]] bool isOutputChosen() const final;
    [[nodiscard]] bool checkNames(const TShaderInOutBase* port) const final;
    [[nodiscard]] QString nameNewPort() final;
    [[nodiscard]] QString chosenLabel(const TShaderInOutBase& port) const final;
    [[nodiscard]] bool isPortEdited(const TShaderInOutBase& port) const final;
    [[nodiscard]] bool confirmBlockChanges() const final;
    void showPort() final;

    [[nodiscard]] QWidget* makeAttributesGroup(const char* defaultLabelName);
};
