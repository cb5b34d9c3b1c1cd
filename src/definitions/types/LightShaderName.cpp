/*
 * Fills the dialog's combo box from a table of light kinds and turns the chosen row back into a
 * kind by its index, so box and table must keep the same order.
 */
#include "definitions/types/LightShaderName.h"

#include "editors/KvNameBlockDlg.h"
#include "kvcore/KvApp.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr struct {
    const char* text;
    LightType type;
} choices[] = {
    {"Distant Light", LightType::Distant}, {"Ambient Light (GI)", LightType::Ambient}, {"Spot Light", LightType::Spot},
    {"Point Light", LightType::Point},     {"Area Light (Surface) ", LightType::Area},
};

} // namespace

QString getLightShaderName(LightType& lightType)
{
    lightType = LightType::None;
    KvNameBlockDlg dialog(kvApp->getDialogParent());
    dialog.m_type->clear();
    for (const auto& choice : choices)
        dialog.m_type->addItem(choice.text);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // With no row selected the index is -1, which is raised to 0 and so gives Distant.
    lightType = choices[std::max(dialog.m_type->currentIndex(), 0)].type;
    return dialog.m_name->text();
}
