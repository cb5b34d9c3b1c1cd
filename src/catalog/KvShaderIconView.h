#pragma once

#include <QListWidget>

#include <memory>

class KvShaderDefinition;
class KvShaderIconViewItem;
class KvShaderItemView;
class QMenu;

/// The grid of shader icons, with their menu and tool tips. Drags of a shader start here.
class KvShaderIconView : public QListWidget {
    Q_OBJECT

public:
    KvShaderIconView(KvShaderItemView* owner, QWidget* parent);

    /// The icon that the commands act on. It need not be selected.
    [[nodiscard]] KvShaderIconViewItem* currentShaderItem() const { return m_currentItem; }
    void setCurrentShaderItem(KvShaderIconViewItem* item) { m_currentItem = item; }

    /// The new icon becomes the current one when there is none.
    void addShaderItem(KvShaderDefinition* definition);

    /// Deletes a shader's icon and takes the shader out of its category.
    std::unique_ptr<KvShaderDefinition> takeShader(KvShaderDefinition& shader);

    void clearIcons();

    /// The definition of the icon that was dragged last, for as long as the icon is there.
    KvShaderDefinition* draggedDefinition = nullptr;

public slots:
    // These act on the current icon, and do nothing unless it is a shader's.
    void editShader();
    void renameShader();
    void duplicateShader();
    void deleteShader();
    void exportXML();

    /// Sorts and arranges the icons.
    void refresh();

signals:
    /// Null for a click on empty space.
    void iconItemClicked(KvShaderIconViewItem* item);
    void iconItemDoubleClicked(KvShaderIconViewItem* item);
    /// `which` is one of the `ApplyTo` numbers.
    void shaderApplied(KvShaderIconViewItem* item, int which);
    /// The shader is about to be deleted, or moved to another category.
    void shaderLeaving(KvShaderDefinition* shader);

protected:
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] KvShaderIconViewItem* iconAt(QPoint position) const;
    [[nodiscard]] KvShaderDefinition* currentShader() const;
    void doClicked(QListWidgetItem* item);
    void addShaderEntries(QMenu& menu, KvShaderIconViewItem* icon);

    KvShaderItemView* m_owner;
    KvShaderIconViewItem* m_currentItem = nullptr;
    QPoint m_pressPosition;
    bool m_dragArmed = false;
};
