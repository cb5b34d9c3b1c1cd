#include "plugin/Actions.h"

#include "catalog/ApplyTargets.h"
#include "catalog/KvShaderItemView.h"
#include "catalog/KvShaderNotebook.h"
#include "content/Installers.h"
#include "designer/KvShaderDesignerLayout.h"
#include "designer/KvShaderEditor.h"
#include "plugin/KvTinctorPane.h"
#include "plugin/KvTinctorPlugIn.h"

namespace {

KvShaderNotebook* currentNotebook()
{
    const KvTinctorPlugIn* plugIn = KvTinctorPlugIn::instance;
    return plugIn && plugIn->currentPane ? plugIn->currentPane->notebook : nullptr;
}

} // namespace

KvTCResetShaderAction::KvTCResetShaderAction() : KvAction("Reset Shader", "Reset Shader to defaults.")
{
    setObjectName("TinctorResetShaderAction");
}

void KvTCResetShaderAction::executeAction()
{
    if (KvShaderNotebook* notebook = currentNotebook())
        notebook->applyCatalogShader(notebook->itemView()->resetDefinition.get(), ApplyTo::Default);
}

KvTCRestoreShaderNetworksAction::KvTCRestoreShaderNetworksAction()
    : KvAction("Restore Default Examples", "Restore the default examples to their factory state.")
{
    setObjectName("TinctorRestoreDefaultExamplesAction");
}

void KvTCRestoreShaderNetworksAction::executeAction()
{
    KvShaderNotebook* notebook = currentNotebook();
    if (!notebook || !notebook->designerLayout->maybeSave())
        return;
    installExampleFiles(true);
    // Otherwise networks would go on getting the blocks that have just been written over.
    KvShaderEditor::reloadSharedLibrary(notebook->blockLibrary);
    notebook->reloadCatalog();
}
