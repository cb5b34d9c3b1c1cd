#pragma once

#include "editors/BlockEditorDlg.h"

class QGroupBox;

/// The form of the render-time editor.
class KvShaderRenderTimeDlg : public BlockEditorDlg {
    Q_OBJECT

protected:
    static constexpr const char* TokenClass = QT_TR_NOOP("Token (in/out)");
    static constexpr const char* AttributeClass = QT_TR_NOOP("Attribute (out)");
    /// Not a type of RSL: a float that the script hands to the renderer as an integer.
    static constexpr const char* IntegerType = QT_TR_NOOP("int");

    KvShaderRenderTimeDlg(TShaderBlock* block, QWidget* parent, const char* name);

    /// The fields that only an attribute has.
    QGroupBox* const shaderAttribs_2;

private:
    [[nodiscard]] QWidget* makePortPane();
};
