#pragma once

#include "catalog/KvShaderNotebook.h"
#include "common/ShaderDefinitionType.h"
#include "definitions/LightType.h"

class KvShaderEditor;
class KvShaderIconView;
class TMyTextDrag;

// Places in the catalog are given as paths below its folder, such as "Surface/Metals/Steel".

/// The absolute path of a file or folder of the catalog.
QString catalogFile(const QString& path);

/// Stores a shader with the default network of its type folder, completed so that it compiles.
void putShader(const QString& path, LightType lightType = LightType::None);
/// Puts a surface shader named `name` into the catalog, whose root takes the colour of its parameter "Tint", and gives
/// "Tint" that stored value.
void putTintedShader(const QString& name, const QString& tint);

/// Announces a dialog with a name field, of this title, and confirms it with the answer. An empty one cancels.
void expectNamePrompt(const QString& title, const QString& answer);

/// Works a catalog notebook, which must be on show, with the mouse.
class CatalogDriver {
public:
    explicit CatalogDriver(KvShaderNotebook& notebook) : m_notebook(notebook) {}

    [[nodiscard]] KvShaderIconView& iconView() const;
    /// The editor of the Designer page.
    [[nodiscard]] KvShaderEditor& editor() const;

    /// The titles of the tabs, the paths in the tree, and the captions of the icons, as they are shown.
    [[nodiscard]] QStringList tabs() const;
    [[nodiscard]] QStringList categories() const;
    [[nodiscard]] QStringList icons() const;

    /// The shader that an icon shows.
    [[nodiscard]] KvShaderDefinition& shader(const QString& caption) const;

    void clickTab(int index) const;
    void clickCategory(const QString& path) const;
    void clickIcon(const QString& caption) const;
    void doubleClickIcon(const QString& caption) const;

    // These work as `useContextMenu` does. No caption stands for empty space.
    QStringList categoryMenu(const QString& path, const QString& choice = {}) const;
    QStringList iconMenu(const QString& caption, const QString& choice = {}) const;

    /// Pulls an icon away, and gives a drag of it that is still under way.
    [[nodiscard]] std::unique_ptr<TMyTextDrag> startDrag(const QString& caption) const;

    /// Drags an icon onto a category, and drops it if that is offered. Tells whether it was.
    bool dragToCategory(const QString& caption, const QString& path, Qt::KeyboardModifiers modifiers = {}) const;

    // These scroll an item into view, and give its place in the viewport.
    [[nodiscard]] QPoint categoryPosition(const QString& path) const;
    [[nodiscard]] QPoint iconPosition(const QString& caption) const;

private:
    KvShaderNotebook& m_notebook;
};

/// Brings a drag over a point of a widget, and tells whether it may be dropped there.
bool dragOver(const TMyTextDrag& drag, QWidget* target, QPoint position);
void dropOn(const TMyTextDrag& drag, QWidget* target, QPoint position, Qt::KeyboardModifiers modifiers = {});
