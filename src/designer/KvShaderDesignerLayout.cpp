/*
 * Places a designer without a preview in a control that fills the layout, and forwards calls to
 * it.
 */
#include "designer/KvShaderDesignerLayout.h"

#include "controls/TControl.h"
#include "designer/KvShaderDesigner.h"
#include "designer/KvShaderEditor.h"
#include "kvcore/KvApp.h"

KvShaderDesignerLayout::KvShaderDesignerLayout(QWidget* parent) : QHBoxLayout(parent)
{
    auto* control = new TControl(parent);
    designer = std::make_unique<KvShaderDesigner>(control, false);
    setContentsMargins({});
    addWidget(control);
    designer->setTabTitles();
}

// Defined here because destroying the unique_ptr needs the complete KvShaderDesigner, which the
// header only declares.
KvShaderDesignerLayout::~KvShaderDesignerLayout() = default;

void KvShaderDesignerLayout::setDefinition(KvShaderDefinition* definition, TUserBlockList* library)
{
    designer->setDefinition(definition, library);
}

bool KvShaderDesignerLayout::isModified() const
{
    return designer->editor->isModified();
}

bool KvShaderDesignerLayout::maybeSave()
{
    return designer->maybeSave(kvApp->getDialogParent());
}
