/*
 * Builds the context menu in one pass when it is constructed, from the port and block under the
 * mouse down to the zoom commands. Every command goes through addCommand, which ties it to a
 * canvas method without arguments; where the choice of entry matters, the action carries an id or
 * an index as its data. The menu reads the canvas as it stands, so the current block, the ports
 * and the selection must be set beforehand.
 */
#include "designer/CanvasMenu.h"

#include "designer/BlockGroups.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"
#include "designer/SubOutputs.h"

#include <QActionGroup>

using Canvas = KvShaderEditorClient;

CanvasMenu::CanvasMenu(KvShaderEditorClient& canvas) : QMenu(&canvas), m_canvas(canvas)
{
    addPortEntries();
    if (canvas.currentBlock)
        addBlockEntries(*canvas.currentBlock);
    addSelectionEntries();
    addNewBlockMenu();
    addViewEntries();
}

QAction* CanvasMenu::addCommand(QMenu* menu, const QString& text, Command command, const QVariant& entryData)
{
    // Operators and constants hold ampersands, which are no mnemonics.
    QAction* action = menu->addAction(QString(text).replace('&', "&&"));
    action->setData(entryData);
    // The canvas is the context object, so the connection goes when the canvas does. The lambda
    // captures the canvas itself and nothing of the menu.
    connect(action, &QAction::triggered, &m_canvas, [&canvas = m_canvas, command] {
        // Qt does not support exceptions that leave a slot, so a failed command ends in the log.
        try {
            (canvas.*command)();
        } catch (const std::exception& error) {
            qWarning("A canvas command failed: %s", error.what());
        }
    });
    return action;
}

void CanvasMenu::addPortEntries()
{
    const TShaderInput* input = m_canvas.currentInput;
    const TShaderOutput* output = m_canvas.currentOutput;
    // An output with several targets gets no entry, because the command takes no argument that
    // could name one of the wires.
    if ((input && input->source) || (output && output->targets.size() == 1))
        addCommand(this, "Disconnect", &Canvas::removeConnection);
    if (!input)
        return;

    // A connected input is offered a macro instead of a constant or a user parameter.
    if (input->source) {
        addSeparator();
        addCommand(this, "Create Macro from Input...", &Canvas::createMacroFromInput);
        return;
    }
    const QString constant = input->constant.isEmpty() ? "<None>" : input->constant;
    addCommand(this, "Constant Value (" + constant + ")...", &Canvas::ioprops);
    addSeparator();
    if (input->type != TDataType::Variable && input->type != TDataType::Variant)
        addCommand(this, "Connect/Create User Parameter...", &Canvas::createUserParameter);
}

void CanvasMenu::addBlockEntries(const TShaderBlock& block)
{
    addSeparator();
    // isParameterBlock is asked before the class is compared, so a block that meets both tests
    // gets the parameter entries.
    if (block.isParameterBlock()) {
        addCommand(this, "Edit User Parameters...", &Canvas::doUserParametersDlg);
        addSeparator();
        addCommand(this, "Add Default Parameters", &Canvas::doUserParametersDefault);
    } else if (block.blockClass == TBlockClass::Root) {
        addPassEntries(block);
    } else if (block.blockClass == TBlockClass::Macro) {
        addCommand(this, "Edit Macro Instance...", &Canvas::doMacroParametersDlg);
    } else if (block.blockClass == TBlockClass::RenderTime) {
        addCommand(this, "Edit RenderTime Script...", &Canvas::doRenderTimeScriptDlg);
    }
    addSeparator();
    addCommand(this, "Annotate Block...", &Canvas::doAnnotateDlg);
}

void CanvasMenu::addPassEntries(const TShaderBlock& root)
{
    const TRenderPasses both = TRenderPass::Beauty | TRenderPass::Shadow;
    auto* group = new QActionGroup(this);
    const auto addChoice = [&](const char* text, Command command, TRenderPasses passes) {
        QAction* choice = group->addAction(addCommand(this, text, command));
        choice->setCheckable(true);
        // The mask keeps other flags out of the comparison. A root with both passes checks the
        // second choice alone; one with neither flag checks none.
        choice->setChecked((root.blockFlags & both) == passes);
    };
    addChoice("Active in Beauty Pass only", &Canvas::beautyPassClicked, TRenderPass::Beauty);
    addChoice("Active in Beauty and Shadow Passes", &Canvas::bothPassesClicked, both);
    addChoice("Active in Shadow Pass only", &Canvas::shadowPassClicked, TRenderPass::Shadow);
}

void CanvasMenu::addSelectionEntries()
{
    const bool several = m_canvas.selection.size() > 1;
    addSeparator();
    if (!m_canvas.selection.empty())
        addCommand(this, "Copy Selected Block(s)", &Canvas::copyBlocks);
    if (!blockClipboard().empty())
        addCommand(this, "Paste Block(s)", &Canvas::pasteBlocks);
    // With several blocks selected, the entry for a single block gives way and isPermanent is not
    // asked here. Otherwise a permanent block gets no entry to remove it.
    if (m_canvas.currentBlock && several)
        addCommand(this, "Remove Selected Block(s)", &Canvas::removeBlocks);
    else if (m_canvas.currentBlock && !m_canvas.isPermanent(m_canvas.currentBlock))
        addCommand(this, "Remove Block", &Canvas::removeBlock);

    if (several) {
        addSeparator();
        QMenu* align = addMenu("Align Blocks");
        addCommand(align, "Align Lefts", &Canvas::alignBlocksLeft);
        addCommand(align, "Align Tops", &Canvas::alignBlocksTop);
        addCommand(align, "Align Rights", &Canvas::alignBlocksRight);
        addCommand(align, "Align Bottoms", &Canvas::alignBlocksBottom);
    }
}

void CanvasMenu::addNewBlockMenu()
{
    addSeparator();
    QMenu* menu = addMenu("New Block");
    for (const BlockGroup& group : blockGroups)
        addBlockGroup(menu, group);
    if (m_canvas.editor->definitionType() == ShaderDefinitionType::Surface)
        addSubOutputs(menu);
    menu->addSeparator();
    addCommand(menu, "RenderTime Script", &Canvas::createNewRenderTimeBlock);
    menu->addSeparator();
    addCommand(menu, "Macro from shader source (*.sl)...", &Canvas::doMacroFromShaderSource);
}

void CanvasMenu::addBlockGroup(QMenu* parent, const BlockGroup& group)
{
    QMenu* builtins = parent->addMenu(group.title);
    for (const auto& [id, label] : offeredBlocks(group.builtins))
        addCommand(builtins, label, &Canvas::createNewBlock, static_cast<int>(id));
    if (!group.userKind)
        return;

    QMenu* own = parent->addMenu(QString("User ") + group.title);
    const TUserBlockList* library = m_canvas.editor->library;
    // The index counts the whole library, not the entries of this menu: if the first and third
    // blocks match the kind, their data are 0 and 2. Without a library the submenu stays empty.
    for (int index = 0; library && index < std::ssize(*library); ++index) {
        if (const TUserBlock& entry = *(*library)[index]; entry.kind == group.userKind)
            addCommand(own, entry.name, &Canvas::createNewUserBlock, index);
    }
}

void CanvasMenu::addSubOutputs(QMenu* parent)
{
    // As a child of the parent menu it is deleted with it, but it appears there only once addMenu
    // has been called. When each type of output already has its root block, the submenu is left
    // out.
    auto* outputs = new QMenu("Output", parent);
    for (int index = 0; index < std::ssize(subOutputs); ++index) {
        if (!m_canvas.findRootBlock(subOutputs[index].rootType))
            addCommand(outputs, subOutputs[index].label, &Canvas::createNewOutputBlock, index);
    }
    if (!outputs->isEmpty()) {
        parent->addSeparator();
        parent->addMenu(outputs);
    }
}

void CanvasMenu::addViewEntries()
{
    // These are offered whatever was clicked.
    addSeparator();
    addCommand(this, "Zoom In", &Canvas::zoomIn);
    addCommand(this, "Zoom Out", &Canvas::zoomOut);
    addCommand(this, "Zoom Normal", &Canvas::zoomNormal);
    addSeparator();
    addCommand(this, "Setup Colors...", &Canvas::doSetupColorsDlg);
}
