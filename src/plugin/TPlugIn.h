#pragma once

#include "kvcore/scene/KvTime.h"

#include <QList>
#include <QObject>

class KvNode;

/// The base of a plug-in that follows the host's scene. It turns the scene's signals into hooks, and holds the news
/// about nodes back while a scene is being cleared or loaded.
class TPlugIn : public QObject {
    Q_OBJECT

public:
    TPlugIn();

    /// The first showing reads the scene's nodes.
    virtual void onShow();
    virtual void onHide();

protected slots:
    void nodeListChanged();
    void primarySelectionChanged(KvNode* node);
    void doStartLoading();
    void blockRefresh();
    void unblockRefresh();
    void doSceneLoaded();
    void doSceneCleared();
    void doPlaybackFinished();
    void doPlaybackStarted();
    /// A play range that ended with the animation goes on ending with it.
    void doAnimRangeChanged(const KvTimeRange& range);
    void doPlayRangeChanged(const KvTimeRange& range);

protected:
    virtual void onNodeListChanged() {}
    virtual void onPrimarySelectionChanged(KvNode* /*node*/) {}
    virtual void onStartLoading() {}
    virtual void onSceneLoaded() {}
    /// After a load, and with false after a clear.
    virtual void onSceneReset(bool /*afterLoad*/) {}
    virtual void onPlaybackStarted() {}
    virtual void onPlaybackFinished() {}
    virtual void onAnimRangeChanged(int /*frameCount*/) {}
    virtual void onPlayRangeChanged(int /*startFrame*/, int /*endFrame*/) {}

    /// The scene's nodes as they were last read.
    [[nodiscard]] const QList<KvNode*>& nodes() const { return m_nodes; }
    /// True from the start of a scene load to its end, also during the clear that is part of it.
    [[nodiscard]] bool isLoading() const { return m_loading; }

private:
    QList<KvNode*> m_nodes;
    KvTimeRange m_animRange;
    bool m_refreshBlocked = false;
    bool m_visible = false;
    bool m_refreshPending = true;
    bool m_loading = false;
};
