#pragma once

#include "kvcore/interface/KvPane.h"

#include <QTimer>

class KvElement;
class QTreeWidget;
class QTreeWidgetItem;

/// The list in which the scene's surfaces, lights and cameras are selected.
class ScenePane : public KvPane {
    Q_OBJECT

public:
    ScenePane();

    /// Room for a name and a shader's name beside it.
    QSize minimumSizeHint() const override;

private:
    void rebuild();
    /// Shows the shaders of every item as they are now.
    void showShaders();
    QTreeWidgetItem* addGroup(const QString& title);
    void addElement(QTreeWidgetItem& group, KvElement* element);
    void showSceneSelection();
    void selectInScene();

    QTreeWidget* m_tree;
    /// A script changes the scene in many steps, of which only the outcome is shown.
    QTimer m_rebuildTimer;
    QTimer m_shaderTimer;
    bool m_synchronizing = false;
};
