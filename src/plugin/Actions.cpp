#include "plugin/Actions.h"

#include "catalog/ApplyTargets.h"
#include "catalog/CatalogTree.h"
#include "catalog/KvShaderItemView.h"
#include "catalog/KvShaderNotebook.h"
#include "common/MessageBoxes.h"
#include "common/StandardFolders.h"
#include "compile/Compile.h"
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

/// What a compile of the user's version of an example left would otherwise go on standing in for the restored one.
void recompileRestoredExamples(KvShaderNotebook& notebook)
{
    QStringList failures;
    for (const ExampleFile& file : exampleFiles()) {
        const QString path = getDataPath() + '/' + file.folder + '/' + file.fileName;
        KvShaderDefinition* example = findDefinitionByPath(notebook.roots, path);
        if (!example || !hasCompiledFiles(*example))
            continue;
        if (QString messages; !compileShaderNetwork(*example, example->getBlocks(), &notebook.blockLibrary, messages))
            failures << describeCompileFailure(example->getRelativeFolderPath() + '/' + example->getName(), messages);
    }
    // One box for all, each example under its own heading.
    if (!failures.isEmpty())
        showCritical("Shader Compile Error", failures.join("\n\n"));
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
    recompileRestoredExamples(*notebook);
}
