/*
 * Shows the notebook, reports itself to the plug-in object and decides what a change of page does
 * to the network in the designer. Both closing the pane and leaving the Designer page go through
 * the designer's maybeSave, whose true means that the network may be left.
 */
#include "plugin/KvTinctorPane.h"

#include "catalog/KvShaderItemView.h"
#include "catalog/KvShaderNotebook.h"
#include "designer/KvShaderDesignerLayout.h"
#include "kvcore/KvApp.h"
#include "plugin/KvTinctorPlugIn.h"

#include <QScopeGuard>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr QSize smallestNotebook(500, 300);

} // namespace

KvTinctorPane::KvTinctorPane()
    : TPigmentorPaneBase(tr("Tinctor")), notebook(new KvShaderNotebook(this, "ShaderNotebook", true))
{
    setObjectName("Tinctor");
    notebook->setMinimumSize(smallestNotebook);
    connect(notebook, &QTabWidget::currentChanged, this, &KvTinctorPane::notebookCurrentChanged);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(notebook);
    setMinimumSize(minimumSizeHint());

    // With pane A open, opening B makes B current and A previous. The exchange reads the old
    // current pane and replaces it in one step.
    if (KvTinctorPlugIn* plugIn = KvTinctorPlugIn::instance)
        plugIn->previousPane = std::exchange(plugIn->currentPane, this);
}

KvTinctorPane::~KvTinctorPane()
{
    KvTinctorPlugIn* plugIn = KvTinctorPlugIn::instance;
    if (!plugIn)
        return;
    // Closing B from that example makes A current again and empties previousPane. Closing A first
    // only empties previousPane, so neither pointer is left on a destroyed pane.
    if (plugIn->currentPane == this)
        plugIn->currentPane = std::exchange(plugIn->previousPane, nullptr);
    if (plugIn->previousPane == this)
        plugIn->previousPane = nullptr;
}

bool KvTinctorPane::mayClose()
{
    return notebook->designerLayout->maybeSave();
}

void KvTinctorPane::buildOptionsMenu(KvActionMenu* menu) const
{
    menu->insertAction("KvTCResetShaderAction");
    menu->insertSeparator();
    menu->insertAction("KvTCRestoreShaderNetworksAction");
}

void KvTinctorPane::notebookCurrentChanged()
{
    KvShaderDesignerLayout& designer = *notebook->designerLayout;
    if (notebook->currentPage() != notebook->designerPage) {
        // The page has already changed when this slot runs, so a refusal can only be carried out
        // by going back.
        if (designer.maybeSave())
            return;
        // Loading the shader anew would take away the log or the selected block that shows why compiling failed.
        const QSignalBlocker withoutLoading(notebook);
        notebook->setCurrentPage(notebook->designerPage);
    } else if (!designer.isModified()) {
        // Reached only with nothing unsaved, so the network on display can be replaced by the
        // catalog's current definition.
        kvApp->setBusyCursor();
        const auto restoreCursor = qScopeGuard([] { kvApp->clearBusyCursor(); });
        designer.setDefinition(notebook->itemView()->currentDefinition(), &notebook->blockLibrary);
    }
}
