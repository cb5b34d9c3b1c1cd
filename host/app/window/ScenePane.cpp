#include "app/window/ScenePane.h"

#include "kvcore/scene/KvScene.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int indentation = 12;

struct ElementItem : QTreeWidgetItem {
    QPointer<KvElement> element;
};

/// Null for the title of a group, and for an element that is gone.
KvElement* elementOf(QTreeWidgetItem* item)
{
    auto* elementItem = dynamic_cast<ElementItem*>(item);
    return elementItem ? elementItem->element.data() : nullptr;
}

bool isSelected(KvElement* element)
{
    if (const auto* material = qobject_cast<KvMaterial*>(element))
        return material->isSelected();
    const auto* node = qobject_cast<KvNode*>(element);
    return node && node->isSelected();
}

/// A surface is selected together with the nodes that carry it.
void select(KvElement* element)
{
    auto* material = qobject_cast<KvMaterial*>(element);
    if (material)
        material->select(true);
    for (KvNode* node : kvScene->getNodeList())
        if (node == element || node->getMaterials().contains(material))
            kvScene->setPrimarySelection(node);
}

/// The names of the compiled shaders that the element carries, in the order in which they reach the renderer. A
/// script names a material or a camera once, after the shader that it made then, so those names are not used.
QString shaderNames(KvElement* element)
{
    const auto* owner = qobject_cast<KvShaderOwner*>(element);
    QStringList names;
    for (const KvRSLShader* shader : owner ? owner->getShaders() : QList<KvRSLShader*>())
        if (const QString file = shader->getShaderFile(); !file.isEmpty())
            names << file.section(u'/', -1);
    return names.join(QStringLiteral(", "));
}

/// A shader that is dropped on a selected surface replaces it with an unselected one, yet the user is still at work
/// on that surface.
void selectReplacedSurfaces()
{
    for (KvNode* node : kvScene->getSelectedNodeList())
        if (std::ranges::none_of(node->getMaterials(), &KvMaterial::isSelected))
            for (KvMaterial* material : node->getMaterials())
                material->select(true);
}

} // namespace

ScenePane::ScenePane() : KvPane(tr("Scene")), m_tree(new QTreeWidget(this))
{
    m_tree->setHeaderLabels({tr("Name"), tr("Shader")});
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setRootIsDecorated(false);
    m_tree->setItemsExpandable(false);
    m_tree->setIndentation(indentation);
    m_tree->setFrameShape(QFrame::NoFrame);
    // The shader column takes what room there is, and elides what does not fit.
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_tree);

    m_rebuildTimer.setSingleShot(true);
    connect(&m_rebuildTimer, &QTimer::timeout, this, &ScenePane::rebuild);
    // Adding, removing or replacing a shader changes the scene, as do many edits that leave the shaders as they are.
    m_shaderTimer.setSingleShot(true);
    connect(&m_shaderTimer, &QTimer::timeout, this, &ScenePane::showShaders);
    connect(kvScene, &KvScene::changed, &m_shaderTimer, qOverload<>(&QTimer::start));
    for (const auto signal : {&KvScene::nodeListChanged, &KvScene::materialListChanged})
        connect(kvScene, signal, &m_rebuildTimer, qOverload<>(&QTimer::start));
    connect(kvScene, &KvScene::selectionChanged, this, &ScenePane::showSceneSelection);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &ScenePane::selectInScene);
    rebuild();
}

void ScenePane::rebuild()
{
    {
        const QScopedValueRollback synchronizing(m_synchronizing, true);
        m_tree->clear();
    }
    selectReplacedSurfaces();
    QTreeWidgetItem* surfaces = addGroup(tr("Surfaces"));
    for (KvMaterial* material : kvScene->getMaterialList())
        addElement(*surfaces, material);

    QTreeWidgetItem* lights = addGroup(tr("Lights"));
    for (KvLight* light : kvScene->getLightList())
        addElement(*lights, light);

    QTreeWidgetItem* cameras = addGroup(tr("Cameras"));
    for (KvCamera* camera : kvScene->getCameraList())
        addElement(*cameras, camera);
    m_tree->expandAll();
    showSceneSelection();
}

QTreeWidgetItem* ScenePane::addGroup(const QString& title)
{
    auto* group = new QTreeWidgetItem(m_tree, {title});
    group->setFlags(Qt::ItemIsEnabled);
    group->setForeground(0, palette().placeholderText());
    return group;
}

void ScenePane::showShaders()
{
    for (QTreeWidgetItemIterator item(m_tree); *item; ++item)
        if (KvElement* element = elementOf(*item); element && (*item)->text(1) != shaderNames(element))
            (*item)->setText(1, shaderNames(element));
}

void ScenePane::addElement(QTreeWidgetItem& group, KvElement* element)
{
    auto* item = new ElementItem;
    item->element = element;
    item->setText(0, element->getLabel());
    item->setText(1, shaderNames(element));
    group.addChild(item);
    for (const auto signal : {&KvElement::labelChanged, &KvElement::propertyListChanged})
        connect(element, signal, &m_rebuildTimer, qOverload<>(&QTimer::start), Qt::UniqueConnection);
}

QSize ScenePane::minimumSizeHint() const
{
    constexpr int charactersAcross = 21;
    return {indentation + charactersAcross * fontMetrics().averageCharWidth(), KvPane::minimumSizeHint().height()};
}

void ScenePane::showSceneSelection()
{
    if (m_synchronizing)
        return;
    const QScopedValueRollback synchronizing(m_synchronizing, true);
    for (QTreeWidgetItemIterator item(m_tree); *item; ++item)
        (*item)->setSelected(isSelected(elementOf(*item)));
    m_tree->setCurrentItem(m_tree->selectedItems().value(0), 0, QItemSelectionModel::NoUpdate);
}

void ScenePane::selectInScene()
{
    if (m_synchronizing)
        return;
    const QScopedValueRollback synchronizing(m_synchronizing, true);
    kvScene->selectAllMaterials(false);
    kvScene->selectAllNodes(false);
    for (QTreeWidgetItem* item : m_tree->selectedItems())
        select(elementOf(item));
}
