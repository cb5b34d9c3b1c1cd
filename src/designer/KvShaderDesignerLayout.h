#pragma once

#include "blocks/TUserBlock.h"

#include <QHBoxLayout>

#include <memory>

class KvShaderDefinition;
class KvShaderDesigner;

/// Fills a page with a designer that has no preview.
class KvShaderDesignerLayout : public QHBoxLayout {
    Q_OBJECT

public:
    explicit KvShaderDesignerLayout(QWidget* parent);
    ~KvShaderDesignerLayout() override;

    /// Opens a shader, or none. Both are borrowed: give the designer another definition before deleting its own.
    void setDefinition(KvShaderDefinition* definition, TUserBlockList* library);

    [[nodiscard]] bool isModified() const;

    /// Asks about unsaved changes, if there are any, and returns whether the page may be left.
    [[nodiscard]] bool maybeSave();

    std::unique_ptr<KvShaderDesigner> designer;
};
