#pragma once

#include "blocks/TUserBlock.h"
#include "controls/TCallback.h"
#include "controls/TGraphicControl.h"

class KvShaderDefinition;
class KvShaderIconView;
class KvShaderIconViewItem;
class TButton;

/// The shaders of one category as icons, below the buttons that make and compile a shader. It opens the designer, and
/// signals every request to apply a shader.
class KvShaderItemView : public TGraphicControl {
    Q_OBJECT

public:
    /// The library is borrowed.
    explicit KvShaderItemView(TUserBlockList* library, QWidget* parent = nullptr);
    ~KvShaderItemView() override;

    /// Shows a category or type root, or nothing. Call this before the one on show is deleted.
    void setFolder(KvShaderDefinition* folder);

    /// Makes a definition's icon the current one.
    void selectDefinition(KvShaderDefinition* definition);

    /// The definition of the current icon or, without one, the category on show.
    [[nodiscard]] KvShaderDefinition* currentDefinition() const;

    /// Runs the designer dialog on a shader.
    void openDesigner(KvShaderDefinition* definition);

    TUserBlockList* const library;
    /// The "Reset Shader" item, for the shader type whose root was shown last.
    const std::unique_ptr<KvShaderDefinition> resetDefinition;
    TButton* const newShaderButton;
    TButton* const compileButton;
    KvShaderIconView* const iconView;

    /// Fires after a shader was made, renamed, duplicated or deleted.
    TCallback<KvShaderItemView> OnChanged;

public slots:
    void shaderDoubleClicked(KvShaderIconViewItem* item);
    void newShaderClicked();
    void compileClicked();

signals:
    /// A shader or the "Reset Shader" item is to be applied; `which` is one of the `ApplyTo` numbers.
    void shaderViewClicked(KvShaderIconViewItem* item, int which);
    void selectionChanged(KvShaderIconViewItem* item);

private:
    KvShaderDefinition* m_folder = nullptr;
};
