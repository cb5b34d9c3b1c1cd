/*
 * Creates new blocks and hands them to addBlock. The slots behind menu entries learn what to
 * create from the number stored in the sending action, and most blocks are placed where the menu
 * was opened. The user variable and the macro from a source file ask the user first. Requests
 * without usable data are ignored.
 */
#include "blocks/TParameterBlock.h"
#include "blocks/TRenderTimeBlock.h"
#include "blocks/catalogue/BuiltinCatalogue.h"
#include "common/MessageBoxes.h"
#include "definitions/KvShaderDefinition.h"
#include "definitions/Roots.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"
#include "designer/SubOutputs.h"
#include "editors/KvNameBlockDlg.h"
#include "editors/KvTinctorNameDlg.h"
#include "kvcore/KvApp.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The dialog lists the types in this order and its chosen index is looked up here again, so the
// list box must be filled from this array alone.
constexpr std::array userVariableTypes{
    TDataType::Float,  TDataType::Color,  TDataType::Normal,  TDataType::Point,       TDataType::Vector,
    TDataType::Matrix, TDataType::String, TDataType::Texture, TDataType::Environment,
};

} // namespace

QPoint KvShaderEditorClient::placementPoint() const
{
    // menuPosition is in screen coordinates, hence the two steps: to the widget, then to the
    // canvas.
    return toCanvas(mapFromGlobal(menuPosition));
}

std::optional<int> KvShaderEditorClient::senderData() const
{
    // sender() is null unless a signal called the slot, so a direct call yields nothing, as does
    // an action whose data is not a number.
    const auto* entry = qobject_cast<const QAction*>(sender());
    bool isNumber = false;
    const int number = entry ? entry->data().toInt(&isNumber) : 0;
    return isNumber ? std::optional(number) : std::nullopt;
}

void KvShaderEditorClient::createNewBlock()
{
    if (const auto id = senderData())
        createBlockById(static_cast<BuiltinId>(*id), placementPoint());
}

void KvShaderEditorClient::createBlockById(BuiltinId id, QPoint position)
{
    // The user variable has to be named and typed in a dialog first. It is placed at
    // defaultPosition, so `position` has no effect on it.
    if (id == BuiltinId::UserVariable)
        createUserVariable();
    else
        addBlock(createBuiltinBlock(id, position.x(), position.y()));
}

void KvShaderEditorClient::createNewUserBlock()
{
    // Missing data becomes -1, which fails the range check below like any index that the library
    // does not have.
    const int index = senderData().value_or(-1);
    if (const TUserBlockList* library = editor->library; library && index >= 0 && index < std::ssize(*library))
        addBlock((*library)[index]->instantiate(placementPoint()));
}

void KvShaderEditorClient::createNewOutputBlock()
{
    if (const auto which = senderData())
        createNewSubOutputBlock(*which);
}

void KvShaderEditorClient::createNewSubOutputBlock(int which, QPoint screenPosition)
{
    // The position is passed on through menuPosition, where placementPoint picks it up. It must
    // therefore be in screen coordinates, not in those of the canvas.
    menuPosition = screenPosition;
    createNewSubOutputBlock(which);
}

void KvShaderEditorClient::createNewSubOutputBlock(int which)
{
    if (!definition() || which < 0 || which >= std::ssize(subOutputs))
        return;
    const SubOutput& part = subOutputs[which];
    // A shader holds at most one root of each of these types, so a second request is refused
    // before anything is created.
    if (findRootBlock(part.rootType)) {
        showCritical("Block Creation Error",
                     QString("Your can only create one %1 shader for this surface").arg(part.label));
        return;
    }
    const QPoint position = placementPoint();
    auto root = std::make_unique<TRootBlock>(QString(), part.rootType, QString(), position.x(), position.y());
    nameRoot(*root, definition()->getName());
    addBlock(std::move(root));
}

void KvShaderEditorClient::createNewRenderTimeBlock()
{
    if (!definition())
        return;
    const QPoint position = placementPoint();
    // The name derives from that of the shader: "wood" gives "wood___rendertime".
    addBlock(std::make_unique<TRenderTimeBlock>(definition()->getName() + "___rendertime", position.x(), position.y()));
}

void KvShaderEditorClient::createUserVariable()
{
    KvNameBlockDlg dialog(kvApp->getDialogParent());
    dialog.setWindowTitle("Tinctor : New User Variable");
    dialog.m_nameLabel->setText("Enter a name for the variable:");
    dialog.m_type->clear();
    for (const TDataType type : userVariableTypes)
        dialog.m_type->addItem(dataTypeName(type));
    // The block declares a local variable under the name.
    do {
        // A name that is turned down opens the same dialog again with the entries still in it;
        // only cancelling leaves the loop without a block.
        if (dialog.exec() != QDialog::Accepted)
            return;
    } while (!acceptRslName("variable", dialog.m_name->text()));

    const QString name = dialog.m_name->text();
    const TDataType type = userVariableTypes[dialog.m_type->currentIndex()];
    auto block = std::make_unique<TShaderBlock>(name, defaultPosition.x(), defaultPosition.y(), TBlockClass::Variable,
                                                name, true);
    block->addInput("In", type);
    block->addOutput("Out", type);
    addBlock(std::move(block));
}

void KvShaderEditorClient::doMacroFromShaderSource()
{
    // The answer is the index of the button, so the enumerators must keep the order of the button
    // texts.
    enum Answer { Yes, No, Cancel };
    const int answer =
        askQuestion("Macro Block from shader source (*.sl)", "Would you like to add the block to the repository?",
                    {"&Yes", "&No", "Cancel"}, Cancel);
    if (answer == Cancel)
        return;
    // "No" creates the block as well; it just stays out of the repository. After "Yes" the library
    // has to be read again to show the new entry.
    macroFromShaderSource(*this, answer == Yes, true);
    if (answer == Yes)
        editor->reloadLibrary();
}
