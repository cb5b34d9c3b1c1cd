#pragma once

#include "common/ShaderDefinitionType.h"

#include <QPoint>
#include <QString>

#include <memory>

class QWidget;
class TShaderBlock;

/// The designer's canvas, as the source import sees it.
class ImportCanvas {
public:
    /// The parent of the file dialog.
    virtual QWidget* widget() = 0;
    /// The type of the shader that is open in the designer.
    virtual ShaderDefinitionType openShaderType() const = 0;
    /// The canvas point under the last context menu, with scroll and zoom applied.
    virtual QPoint placementPoint() const = 0;
    virtual void markModified() = 0;
    /// Appends the block to the network and repaints.
    virtual void placeBlock(std::unique_ptr<TShaderBlock> block) = 0;

protected:
    ~ImportCanvas() = default;
};

/// Asks for an RSL source file of the open shader's type and makes a macro block of it, which is saved as a user macro,
/// placed on the canvas, or both. Failures are reported to the user. The caller reloads the block library.
void macroFromShaderSource(ImportCanvas& canvas, bool addToRepository, bool place);

/// The same for a file that has been chosen.
void importShaderSource(const QString& path, ImportCanvas& canvas, bool addToRepository, bool place);
