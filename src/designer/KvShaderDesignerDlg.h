#pragma once

#include "blocks/TUserBlock.h"
#include "kvcore/widgets/KvBasicDialog.h"

#include <memory>

class KvShaderDefinition;
class KvShaderDesigner;

/// The designer as a modal dialog, with a preview.
class KvShaderDesignerDlg : public KvBasicDialog {
    Q_OBJECT

public:
    explicit KvShaderDesignerDlg(QWidget* parent = nullptr, const QString& name = {});
    ~KvShaderDesignerDlg() override;

    /// Opens a shader. Both are borrowed.
    void setDefinition(KvShaderDefinition* definition, TUserBlockList* library);

    /// OK, Cancel, Escape and closing the window all come through here. Unsaved changes are asked about first, and the
    /// dialog stays open when they were to be saved and compiled and that failed.
    void done(int result) override;

    const std::unique_ptr<KvShaderDesigner> designer;
};
