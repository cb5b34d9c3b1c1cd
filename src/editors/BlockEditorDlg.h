#pragma once

#include "editors/PortListDlg.h"

#include <vector>

class ChoiceBox;
class PlainTextEdit;
class QLineEdit;
class QPushButton;
class TMyFTextEdit;

/// What the function, macro and render-time editors share: a numbered list of the inputs and of the outputs after the
/// first, fields for one of these ports, and code that refers to them by number.
class BlockEditorDlg : public PortListDlg {
    Q_OBJECT

protected:
    /// `nameFieldName` is the object name of the field for a port's name.
    BlockEditorDlg(TShaderBlock* block, const char* nameFieldName, QWidget* parent, const char* name);

    /// The columns of a port's row that follow its number.
    [[nodiscard]] virtual QStringList rowTexts(const TShaderInOutBase& port) const = 0;
    /// What `ftype` shows for a port.
    [[nodiscard]] virtual QString typeText(const TShaderInOutBase& port) const;
    /// What `fclass` shows for a port.
    [[nodiscard]] virtual QString classText(const TShaderInOutBase& port) const = 0;
    /// Whether `fclass` asks for an output.
    [[nodiscard]] virtual bool isOutputChosen() const = 0;
    /// Tests the names in the fields for a port, which is null for one that is still to be made.
    [[nodiscard]] virtual bool checkNames(const TShaderInOutBase* port) const = 0;
    /// Settles the name that a new port is made with.
    [[nodiscard]] virtual QString nameNewPort() = 0;
    /// The label that the fields give to a port, which still has its old name.
    [[nodiscard]] virtual QString chosenLabel(const TShaderInOutBase& port) const = 0;
    virtual void writeTypeAndFlags(TShaderInOutBase& port) const = 0;

    [[nodiscard]] virtual bool isPortEdited(const TShaderInOutBase& port) const;
    [[nodiscard]] virtual bool isBlockEdited() const;
    /// Asks about the changes to the block as a whole that cost connections.
    [[nodiscard]] virtual bool confirmBlockChanges() const { return true; }
    virtual void writeBlock();
    void showPort() override;
    void showBlock() override;

    /// Asks whether a change is worth the connections that it costs.
    [[nodiscard]] virtual bool confirmChange(const QString& title, const QString& text) const;

    /// Makes a field edit one of the block's texts.
    void bindCode(PlainTextEdit* field, QString TShaderBlock::*text);
    /// A bound field whose menu offers the working copy's ports.
    [[nodiscard]] TMyFTextEdit* makeCodeField(const char* objectName, QString TShaderBlock::*text);
    /// Completes the form with its two halves.
    void setPanes(QWidget* portPane, QWidget* codePane);
    /// Fills the list and the fields; the last step of an editor's constructor.
    void load();

    /// New ports get a variable that the code generator does not rename.
    bool fixedNewPorts = true;
    /// Outputs are listed and can be made. Otherwise choosing an output only sets an input's output flag.
    bool listOutputs = true;

    ChoiceBox* const fclass;
    ChoiceBox* const ftype;
    QLineEdit* const fname; ///< The port's variable.
    QLineEdit* const m_portName;
    QLineEdit* const flabel;
    QLineEdit* const fdefault;
    QPushButton* const fnew;
    QPushButton* const fremove;

private:
    struct BoundCode {
        PlainTextEdit* field;
        QString TShaderBlock::*text;
    };

    void fillList() final;
    [[nodiscard]] bool isModified() const final;
    [[nodiscard]] bool askToApply() const final;
    [[nodiscard]] bool applyChanges() final;

    void doNew();
    void doDelete();

    [[nodiscard]] bool changesKind(const TShaderInOutBase& port) const;
    [[nodiscard]] bool confirmPortChanges(const TShaderInOutBase& port) const;
    void writePort(TShaderInOutBase& port) const;

    std::vector<BoundCode> m_codes;
};
