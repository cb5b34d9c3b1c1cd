// KvShaderIconView: the context menu.

#include "catalog/ApplyTargets.h"
#include "catalog/CatalogTree.h"
#include "catalog/KvShaderIconView.h"
#include "catalog/KvShaderIconViewItem.h"
#include "catalog/KvShaderItemView.h"
#include "kvcore/scene/KvScene.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {

/// Without a text it is a separator.
struct ApplyEntry {
    const char* text = nullptr;
    // One of the ApplyTo numbers, handed on unchanged by shaderApplied when the entry is chosen.
    int which = ApplyTo::Default;
    bool enabled = true;
};

// The tests run from special to general: an area light is caught before the plain light test, so
// it is offered surfaces rather than new or replaced lights. Whatever is neither surface,
// displacement nor light falls through to the camera entries.
std::vector<ApplyEntry> applyEntriesOf(const KvShaderDefinition& shader)
{
    using enum ShaderDefinitionType;
    // Entries that need a selection are greyed out without one, not left out.
    const bool surfaces = anySurfaceSelected();
    if (shader.type == Surface || shader.type == Displacement)
        return {{"Apply to Selected Surface(s)", ApplyTo::Default, surfaces}};
    if (shader.type == Light && shader.lightType == LightType::Area)
        return {{"Apply Area Light to Selected Surface(s)", ApplyTo::AreaLightSurfaces, surfaces}};
    if (shader.type == Light) {
        return {{"Create New Light...", ApplyTo::NewLight},
                {"Replace Selected Light(s)...", ApplyTo::SelectedLights, kvScene->getNumSelectedLights() > 0}};
    }

    std::vector<ApplyEntry> entries{
        {"Create New Camera...", ApplyTo::NewCamera},
        {},
        {"Apply to Selected Camera(s)...", ApplyTo::SelectedCameras, kvScene->getNumSelectedCameras() > 0},
        {"Apply to Current Camera...", ApplyTo::CurrentCamera}};
    // A volume gets the camera entries as well as this one.
    if (shader.type == Volume)
        entries.push_back({"Apply to Selected Surface(s)...", ApplyTo::VolumeSurfaces, surfaces});
    return entries;
}

} // namespace

void KvShaderIconView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    if (KvShaderIconViewItem* icon = iconAt(event->pos())) {
        // Set by hand as well, since the commands act on m_currentItem and setCurrentItem signals
        // no selection change when this icon is already selected.
        m_currentItem = icon;
        setCurrentItem(icon);
        // An icon that is not a shader's becomes current but gets no menu, not even Refresh.
        if (!isShader(*icon->definition))
            return;
        addShaderEntries(menu, icon);
    } else {
        menu.addAction("New Shader...", m_owner, &KvShaderItemView::newShaderClicked);
    }
    menu.addSeparator();
    menu.addAction("Refresh", this, &KvShaderIconView::refresh);
    menu.exec(event->globalPos());
}

void KvShaderIconView::addShaderEntries(QMenu& menu, KvShaderIconViewItem* icon)
{
    for (const ApplyEntry& entry : applyEntriesOf(*icon->definition)) {
        if (entry.text) {
            // The entry is captured by value: the list it comes from is gone when the loop ends,
            // while the action runs later, inside menu.exec.
            menu.addAction(entry.text, this, [this, icon, entry] { emit shaderApplied(icon, entry.which); })
                ->setEnabled(entry.enabled);
        } else {
            menu.addSeparator();
        }
    }
    menu.addSeparator();
    // The owner compiles its current definition, which is this icon's because contextMenuEvent
    // made it current first.
    menu.addAction("Compile Network", m_owner, &KvShaderItemView::compileClicked);
    menu.addSeparator();
    menu.addAction("Edit Shader...", this, &KvShaderIconView::editShader);
    menu.addSeparator();
    menu.addAction("Rename Shader...", this, &KvShaderIconView::renameShader);
    menu.addAction("Duplicate Shader...", this, &KvShaderIconView::duplicateShader);
    menu.addSeparator();
    menu.addAction("Delete Shader", this, &KvShaderIconView::deleteShader);
    menu.addSeparator();
    menu.addAction("Export to XML...", this, &KvShaderIconView::exportXML);
}
