/*
 * Sets up a designer page on a surface shader with a known two-block network, and supplies helpers
 * to place blocks, store user blocks and answer dialogs. The dialog helpers only register a
 * handler, so they are called before the action that opens the dialog.
 */
#include "DesignerFixture.h"

#include "blocks/catalogue/BuiltinCatalogue.h"
#include "common/FileHelpers.h"
#include "common/StandardFolders.h"
#include "designer/KvShaderDesignerLayout.h"

#include <QLineEdit>
#include <QTest>

DesignerTest::DesignerTest()
    : shader(catalog.addShader(ShaderDefinitionType::Surface, "Clay")), layout(new KvShaderDesignerLayout(&page))
{
    // The network is replaced before the definition is opened, because the canvas works on blocks
    // of its own. For the same reason root and parameters are looked up on the canvas afterwards.
    shader.getBlocks().clear();
    shader.getBlocks().emplace<TRootBlock>("Clay", TRootType::Surface, "Clay", 550, 20);
    shader.getBlocks().emplace<TParameterBlock>(20, 400);
    blockClipboard().clear();
    layout->setDefinition(&shader, &library);
    drive(*layout->designer);
    root = canvas->mainRootBlock();
    parameters = canvas->findParameterBlock();
}

DesignerTest::~DesignerTest() = default;

TShaderBlock* DesignerTest::place(std::unique_ptr<TShaderBlock> block) const
{
    TShaderBlock* placed = canvas->blocks.append(std::move(block));
    settle();
    return placed;
}

TShaderBlock* DesignerTest::place(BuiltinId id, int x, int y) const
{
    return place(createBuiltinBlock(id, x, y));
}

void DesignerTest::addToLibrary(TUserBlockKind kind, const QString& name) const
{
    const QString folder = kind == TUserBlockKind::Function ? getFunctionBlocksPath() : getMacroBlocksPath();
    makePath(folder);
    // A failed save returns from here at once, without reloading the library.
    ASSERT_TRUE(TUserBlock(TDataType::Float, name, userBlockPath(folder, name), name, kind, {}).save());
    editor->reloadLibrary();
}

void expectPrompt(const QString& title, const QString& answer)
{
    expectAnyDialog([=](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), title);
        auto* field = dialog.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        // Typed keys would otherwise be added to the text already in the field.
        field->clear();
        QTest::keyClicks(field, answer);
        // Only a null string rejects the prompt; an empty one, "", confirms an empty line.
        dialog.done(answer.isNull() ? QDialog::Rejected : QDialog::Accepted);
    });
}

void expectCancelledDialog(const QString& title)
{
    expectAnyDialog([=](QDialog& dialog) {
        EXPECT_THAT(dialog.windowTitle().toStdString(), testing::HasSubstr(title.toStdString()));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

void clickButton(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}
