/*
 * Declares the form as a base class: its constructor and widgets are protected, and a subclass
 * must still implement the pure virtual functions of PortListDlg before a dialog can be created.
 */
#pragma once

#include "editors/PortListDlg.h"

class KvParameterAttributesBox;
class QPushButton;

/// The form of the user-parameter editor.
class PgShaderPropertiesDlg : public PortListDlg {
    Q_OBJECT

protected:
    PgShaderPropertiesDlg(TShaderBlock* parameterBlock, QWidget* parent, const char* name);

    QPushButton* const m_moveToTop;
    QPushButton* const m_moveUp;
    QPushButton* const m_moveDown;
    QPushButton* const m_moveToBottom;
    QPushButton* const m_updateAttribs;
    QPushButton* const m_newProperty;
    QPushButton* const m_removeProperty;
    KvParameterAttributesBox* const m_attributes;

private:
    void describeFields();
};
