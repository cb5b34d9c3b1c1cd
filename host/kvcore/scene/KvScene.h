#pragma once

#include "kvcore/scene/KvCamera.h"
#include "kvcore/scene/KvLight.h"
#include "kvcore/scene/KvSimpleSceneData.h"
#include "kvcore/scene/KvTime.h"

#include <functional>

/// The one scene: its nodes, what is selected, its time, and the data that plug-ins keep with it.
class KvScene : public KvBase {
    Q_OBJECT

public:
    KvScene();
    ~KvScene() override;

    /// Takes a node over. False for null, a view camera, and a node that is in the scene.
    Q_INVOKABLE bool addNode(KvNode* node);

    template <class Node>
    Node* addNode(std::unique_ptr<Node> node)
    {
        return addNode(node.get()) ? node.release() : nullptr;
    }

    /// Hands a node to the collector; its children become roots. False when it is not in the scene.
    Q_INVOKABLE bool removeNode(KvNode* node);

    Q_INVOKABLE QList<KvNode*> getNodeList() const { return m_nodes; }
    QListIterator<KvNode*> nodeListIterator() const { return m_nodes; }
    Q_INVOKABLE int getNumNodes() const { return m_nodes.size(); }
    Q_INVOKABLE KvNode* getNode(int index) const { return m_nodes.value(index); }
    Q_INVOKABLE KvNode* findNode(const QString& name) const;

    Q_INVOKABLE QList<KvLight*> getLightList() const;
    QListIterator<KvLight*> lightListIterator() const { return getLightList(); }
    Q_INVOKABLE int getNumLights() const { return getLightList().size(); }
    Q_INVOKABLE KvLight* getLight(int index) const { return getLightList().value(index); }

    Q_INVOKABLE QList<KvCamera*> getCameraList() const;
    Q_INVOKABLE int getNumCameras() const { return getCameraList().size(); }
    Q_INVOKABLE KvCamera* getCamera(int index) const { return getCameraList().value(index); }

    /// The materials of all shapes, each once.
    Q_INVOKABLE QList<KvMaterial*> getMaterialList() const;

    /// In the order in which they were selected.
    Q_INVOKABLE QList<KvNode*> getSelectedNodeList() const { return m_selection; }
    Q_INVOKABLE QList<KvLight*> getSelectedLightList() const;
    Q_INVOKABLE int getNumSelectedLights() const { return getSelectedLightList().size(); }
    Q_INVOKABLE QList<KvCamera*> getSelectedCameraList() const;
    Q_INVOKABLE int getNumSelectedCameras() const { return getSelectedCameraList().size(); }
    Q_INVOKABLE void selectAllNodes(bool selected);
    Q_INVOKABLE void selectAllMaterials(bool selected);

    /// The node that was selected last, unless another was made primary since; null when none is selected.
    Q_INVOKABLE KvNode* getPrimarySelection() const { return m_primarySelection; }
    /// Selects the node too. Null, and a node that is not in the scene, change nothing.
    Q_INVOKABLE void setPrimarySelection(KvNode* node);

    /// The camera that the active viewport looks through. Never null: without one it is the view camera.
    Q_INVOKABLE KvCamera* getCurrentCamera() const { return m_currentCamera ? m_currentCamera : getViewCamera(); }
    /// Null, and a camera that is not in the scene, choose the view camera.
    Q_INVOKABLE void setCurrentCamera(KvCamera* camera);
    /// The free "Perspective View", which is in no list of nodes.
    Q_INVOKABLE KvCamera* getViewCamera() const { return m_viewCamera.get(); }

    static constexpr int framesPerSecond = 30;
    static constexpr KvTime getTimeStep() { return 160; }
    KvTime getTime() const { return m_time; }
    void setTime(KvTime time);
    KvTimeRange getAnimRange() const { return m_animRange; }
    void setAnimRange(const KvTimeRange& range);
    KvTimeRange getPlayRange() const { return m_playRange; }
    void setPlayRange(const KvTimeRange& range);
    /// Brackets a run of `setTime` calls that play the animation.
    void setPlaying(bool playing);

    KvSimpleSceneData* addDataItem(std::unique_ptr<KvSimpleSceneData> item);
    /// The first item of that name, or null.
    KvSimpleSceneData* findDataItem(const QString& name) const;
    /// Gives an item back; null when the scene does not hold it.
    std::unique_ptr<KvSimpleSceneData> removeDataItem(KvSimpleSceneData* item);

    /// Removes all nodes and data items, and goes back to the start of a default animation range.
    void clear();
    /// Clears the scene and has `fill` make the new one, between `sceneLoadStarting` and `sceneLoaded`.
    void load(const std::function<void()>& fill);

    /// Emits `changed`, unless a render is just reading the scene.
    void notifyChanged();

signals:
    void nodeListChanged();
    void primarySelectionChanged(KvNode* node);
    void sceneLoadStarting();
    void sceneClearStarting();
    void sceneLoaded();
    void sceneCleared();
    void playbackFinished();
    void playbackStarted();
    void animRangeChanged(const KvTimeRange& range);
    void playRangeChanged(const KvTimeRange& range);

    /// A picture of the scene would now look different. One edit may emit this many times.
    void changed();
    /// A shape was added, or got another material.
    void materialListChanged();
    /// A node or a material was selected or deselected.
    void selectionChanged();
    void highlightChanged();
    void currentCameraChanged(KvCamera* camera);

private:
    friend class KvNode;

    void announceNodeList(const KvNode& addedOrRemoved);
    void selectNode(KvNode* node, bool selected);
    void changePrimarySelection(KvNode* node);

    QList<KvNode*> m_nodes;
    QList<KvNode*> m_selection;
    KvNode* m_primarySelection = nullptr;
    KvCamera* m_currentCamera = nullptr;
    std::unique_ptr<KvCamera> m_viewCamera;
    std::vector<std::unique_ptr<KvSimpleSceneData>> m_dataItems;
    KvTime m_time = 0;
    KvTimeRange m_animRange;
    KvTimeRange m_playRange;
    bool m_playing = false;
};

/// The application's scene.
extern KvScene* kvScene;
