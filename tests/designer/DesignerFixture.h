#pragma once

#include "blocks/TParameterBlock.h"
#include "blocks/TRenderTimeBlock.h"
#include "designer/BlockGeometry.h"
#include "designer/KvShaderDesigner.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"
#include "support/DesignerDriver.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Menus.h"
#include "support/Network.h"
#include "support/Printers.h"
#include "support/TestCatalog.h"

#include <gmock/gmock.h>

class KvShaderDesignerLayout;

/// A designer page with a surface shader whose network holds only the parameter block and the root.
class DesignerTest : public testing::Test, public DesignerDriver {
protected:
    DesignerTest();
    ~DesignerTest() override;

    /// Puts a block on the canvas without making the network modified.
    TShaderBlock* place(std::unique_ptr<TShaderBlock> block) const;
    TShaderBlock* place(BuiltinId id, int x, int y) const;

    /// Saves a user block and has the designer load it.
    void addToLibrary(TUserBlockKind kind, const QString& name) const;

    /// A canvas point at which there is no block.
    static constexpr QPoint nowhere{700, 500};

    TestCatalog catalog;
    KvShaderDefinition& shader;
    TUserBlockList library;
    QWidget page;
    KvShaderDesignerLayout* layout;
    TRootBlock* root;
    TParameterBlock* parameters;
};

/// Announces a prompt with this title, whose line of text is replaced and confirmed. A null text cancels it.
void expectPrompt(const QString& title, const QString& answer);

void expectCancelledDialog(const QString& title);

/// Presses a button with the mouse.
void clickButton(QWidget* button);
