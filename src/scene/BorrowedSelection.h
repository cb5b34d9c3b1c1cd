#pragma once

#include <QList>
#include <QPointer>

class KvMaterial;
class KvNode;

/// Empties the scene's selection of nodes, and if asked that of materials, and puts it back when it goes.
class BorrowedSelection {
public:
    explicit BorrowedSelection(bool includeMaterials);
    ~BorrowedSelection();
    Q_DISABLE_COPY_MOVE(BorrowedSelection)

private:
    bool m_includeMaterials;
    QList<QPointer<KvNode>> m_nodes;
    QPointer<KvNode> m_primary;
    QList<QPointer<KvMaterial>> m_materials;
};
