/*
 * Shows the shaders of one category as icons, with buttons to make and compile them, and opens the
 * designer. setFolder fills the icon view; from then on currentDefinition gives the definition of
 * the current icon or, without one, the folder itself. Clicks and apply commands of the icon view
 * are passed on as signals of this widget, while a double click is handled here first. The folder
 * and its shaders are borrowed and must outlive their icons, whereas resetDefinition belongs to
 * this widget.
 */
#include "catalog/KvShaderItemView.h"

#include "catalog/ApplyTargets.h"
#include "catalog/CatalogTree.h"
#include "catalog/KvShaderIconView.h"
#include "catalog/KvShaderIconViewItem.h"
#include "catalog/NewShader.h"
#include "common/MessageBoxes.h"
#include "compile/Compile.h"
#include "controls/TButton.h"
#include "designer/KvShaderDesignerDlg.h"
#include "kvcore/KvApp.h"
#include "kvcore/widgets/KvStyle.h"

#include <QVBoxLayout>

namespace {

constexpr QSize smallestIconView(100, 100);

} // namespace

KvShaderItemView::KvShaderItemView(TUserBlockList* library, QWidget* parent)
    : TGraphicControl(parent), library(library), resetDefinition(createResetItem()),
      newShaderButton(new TButton(this, tr("New Shader..."))), compileButton(new TButton(this, tr("Compile Network"))),
      iconView(new KvShaderIconView(this, this))
{
    const int margin = KvStyle::spacingUnit();
    auto* buttonBar = new QHBoxLayout;
    buttonBar->setContentsMargins(margin, margin, margin, margin);
    buttonBar->setSpacing(margin);
    buttonBar->addWidget(newShaderButton);
    buttonBar->addWidget(compileButton);
    buttonBar->addStretch(1);

    iconView->setMinimumSize(smallestIconView);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(buttonBar);
    layout->addWidget(iconView);

    connect(newShaderButton, &QPushButton::clicked, this, &KvShaderItemView::newShaderClicked);
    connect(compileButton, &QPushButton::clicked, this, &KvShaderItemView::compileClicked);
    connect(iconView, &KvShaderIconView::iconItemClicked, this, &KvShaderItemView::selectionChanged);
    connect(iconView, &KvShaderIconView::iconItemDoubleClicked, this, &KvShaderItemView::shaderDoubleClicked);
    connect(iconView, &KvShaderIconView::shaderApplied, this, &KvShaderItemView::shaderViewClicked);
}

// Members are destroyed before QWidget deletes its children, so an icon left in the view would
// write to resetDefinition after it is gone.
KvShaderItemView::~KvShaderItemView()
{
    // One of the icons may be that of the "Reset Shader" item.
    iconView->clearIcons();
}

void KvShaderItemView::setFolder(KvShaderDefinition* folder)
{
    // The old icons must go before new ones are made. If the same folder is set again, their
    // destructors would otherwise clear the iconItem that the new icons have just set.
    iconView->clearIcons();
    m_folder = folder;
    if (!folder)
        return;

    // Only a type root shows the reset item. The one definition serves every root, so its category
    // type is set anew each time.
    if (folder->type == ShaderDefinitionType::TypeRoot) {
        resetDefinition->categoryType = folder->categoryType;
        resetDefinition->pixmap = KvStyle::missingThumbnail();
        iconView->addShaderItem(resetDefinition.get());
    }
    // Children that are not shaders, such as sub categories, get no icon.
    for (int index = 0; index < folder->getNumChildren(); ++index)
        if (KvShaderDefinition* child = folder->getChild(index); isShader(*child))
            iconView->addShaderItem(child);
    // addShaderItem made the first icon current. This undoes it, so that currentDefinition gives
    // the folder until an icon is picked.
    iconView->setCurrentShaderItem(nullptr);
}

void KvShaderItemView::selectDefinition(KvShaderDefinition* definition)
{
    // A definition without an icon counts as none, and currentDefinition then falls back to the
    // folder. The selection in the list does not change.
    iconView->setCurrentShaderItem(definition ? definition->iconItem : nullptr);
}

KvShaderDefinition* KvShaderItemView::currentDefinition() const
{
    const KvShaderIconViewItem* icon = iconView->currentShaderItem();
    return icon ? icon->definition : m_folder;
}

// Returns only when the dialog has been closed, so the callers carry on with the edited shader.
void KvShaderItemView::openDesigner(KvShaderDefinition* definition)
{
    KvShaderDesignerDlg dialog(kvApp->getDialogParent());
    dialog.setWindowTitle(tr("Tinctor : Designer (%1)").arg(definition->getName()));
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.setDefinition(definition, library);
    dialog.exec();
}

void KvShaderItemView::shaderDoubleClicked(KvShaderIconViewItem* item)
{
    if (!item)
        return;
    if (isShader(*item->definition)) {
        openDesigner(item->definition);
        // The thumbnail may have changed in the designer, and the icon looks for new data only
        // when it is painted.
        iconView->viewport()->update();
    } else {
        // The reset item has nothing to edit, so a double click applies it instead.
        emit shaderViewClicked(item, ApplyTo::Default);
    }
}

void KvShaderItemView::newShaderClicked()
{
    KvShaderDefinition* shader = m_folder ? createNewShader(*m_folder) : nullptr;
    if (!shader)
        return;
    openDesigner(shader);
    OnChanged.fire(this);
    // Added only after the designer has closed, because an icon takes its caption and size from
    // the label once, when it is made.
    iconView->addShaderItem(shader);
}

void KvShaderItemView::compileClicked()
{
    const KvShaderDefinition* shader = currentDefinition();
    // Without a current icon this is the folder, or null when none is set, and neither can be
    // compiled.
    if (!shader || !isShader(*shader))
        return;
    // The messages serve both branches: they explain a failed compile, or hold the warnings of one
    // that succeeded.
    if (QString messages; !compileShaderNetwork(*shader, shader->getBlocks(), library, messages))
        showCompileFailure(*shader, messages);
    else
        showCompileWarnings(messages);
}
