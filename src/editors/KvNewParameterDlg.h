#pragma once

#include "editors/KvParameterAttributesBox.h"
#include "kvcore/widgets/KvBasicDialog.h"

/// Asks for the attributes of a new user parameter, and can be accepted only with valid names that are not in use.
///
/// It never changes the block: the caller makes the output and applies attributesBox() to it.
class KvNewParameterDlg : public KvBasicDialog {
    Q_OBJECT

public:
    /// The fields start from those of `source`, which may be null, with names that no output of the block has.
    KvNewParameterDlg(QWidget* parent, const TShaderBlock* parameterBlock, const TShaderOutput* source);

    [[nodiscard]] KvParameterAttributesBox* attributesBox() const { return m_attributes; }

public slots:
    void accept() override;

private:
    void proposeNames(const TShaderOutput* source);

    KvParameterAttributesBox* const m_attributes;
};
