#pragma once

#include "kvcore/interface/KvAction.h"

/// Shows the catalog pane.
class KvTinctorPaneAction : public KvPaneAction {
    Q_OBJECT

public:
    KvTinctorPaneAction() : KvPaneAction("KvTinctorPane") {}
};

// The two entries of the catalog pane's options menu. They do nothing while there is no such pane.

/// Does what a double click on the catalog's "Reset Shader" icon does.
class KvTCResetShaderAction : public KvAction {
    Q_OBJECT

public:
    KvTCResetShaderAction();

    [[nodiscard]] QString getActionGroup() const override { return tr("Tinctor"); }

protected:
    void executeAction() override;
};

/// Writes the example networks and blocks over the user's copies, and reloads the catalog.
class KvTCRestoreShaderNetworksAction : public KvAction {
    Q_OBJECT

public:
    KvTCRestoreShaderNetworksAction();

    [[nodiscard]] QString getActionGroup() const override { return tr("Tinctor"); }

protected:
    void executeAction() override;
};
