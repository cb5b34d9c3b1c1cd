#pragma once

#include "plugin/TPlugIn.h"

class KvRenderer;
class KvTinctorPane;

/// The plug-in object. Making it installs the embedded content; while it lives, environment maps are prepared before
/// every render and every scene holds a marker item.
class KvTinctorPlugIn : public TPlugIn {
    Q_OBJECT

public:
    KvTinctorPlugIn();
    ~KvTinctorPlugIn() override;

    /// The object that was made last; null once that is gone.
    static inline KvTinctorPlugIn* instance = nullptr;

    // The two catalog panes that were opened last. The panes keep both up to date.
    KvTinctorPane* currentPane = nullptr;
    KvTinctorPane* previousPane = nullptr;

public slots:
    void rendererAdded(KvRenderer* renderer);
    void aboutToRender();

protected:
    void onSceneReset(bool afterLoad) override;
};
