/*
 * Hosts a designer with a preview in a dialog, and passes a result on to the base class only once
 * maybeSave agrees.
 */
#include "designer/KvShaderDesignerDlg.h"

#include "designer/KvShaderDesigner.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderPreview.h"

namespace {

constexpr QSize minimumPreviewSize(240, 240);
constexpr QSize initialSize(720, 549);

} // namespace

KvShaderDesignerDlg::KvShaderDesignerDlg(QWidget* parent, const QString& name)
    : KvBasicDialog(parent, name.isEmpty() ? "KvShaderDesignerDlg" : name),
      designer(std::make_unique<KvShaderDesigner>(this, true))
{
    setWindowTitle(tr("Tinctor : Designer"));
    setSizeGripEnabled(true);

    designer->preview->setupViewport();
    designer->preview->setMinimumSize(minimumPreviewSize);
    // From here on the editor renders into this preview's viewport rather than the host's active
    // one.
    designer->editor->preview = designer->preview;
    designer->setTabTitles();
    // Each dimension grows separately if the layout needs more: a minimum of 800x500 gives
    // 800x549.
    resize(initialSize.expandedTo(minimumSizeHint()));
}

KvShaderDesignerDlg::~KvShaderDesignerDlg() = default;

void KvShaderDesignerDlg::setDefinition(KvShaderDefinition* definition, TUserBlockList* library)
{
    designer->setDefinition(definition, library);
}

void KvShaderDesignerDlg::done(int result)
{
    if (designer->maybeSave(this))
        KvBasicDialog::done(result);
}
