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

private:
    void rebuild();
    QTreeWidgetItem* addGroup(const QString& title);
    void addElement(QTreeWidgetItem& group, KvElement* element, const QString& kind);
    void showSceneSelection();
    void selectInScene();

    QTreeWidget* m_tree;
    /// A script changes the scene in many steps, of which only the outcome is shown.
    QTimer m_rebuildTimer;
    bool m_synchronizing = false;
};
