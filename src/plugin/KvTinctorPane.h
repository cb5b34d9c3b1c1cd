#pragma once

#include "kvcore/interface/KvActionMenu.h"
#include "kvcore/interface/KvPane.h"

class KvShaderNotebook;

/// The base of the plug-in's visible panes.
class TPigmentorPaneBase : public KvPane {
    Q_OBJECT

public:
    using KvPane::KvPane;
};

/// The catalog pane. It holds the notebook, and sees to it that an unsaved network is not left behind unasked.
class KvTinctorPane : public TPigmentorPaneBase {
    Q_OBJECT

public:
    /// Becomes the plug-in object's current pane.
    KvTinctorPane();
    ~KvTinctorPane() override;

    [[nodiscard]] bool mayClose() override;

    KvShaderNotebook* const notebook;

public slots:
    void buildOptionsMenu(KvActionMenu* menu) const override;
    int getOptionsMenuVersion() const override { return 5; }

    /// Loads the selected shader when the Designer page is entered, and asks about changes when it is left.
    void notebookCurrentChanged();
};
