#pragma once

#include "kvcore/interface/KvPane.h"
#include "plugin/KvTinctorPlugIn.h"

/// A pane without content, which the host makes at start-up. It is there to own the plug-in object.
class KvTinctor : public KvPane {
    Q_OBJECT

public:
    KvTinctor() : KvPane(tr("Tinctor")) {}

public slots:
    void buildOptionsMenu(KvActionMenu* /*menu*/) const override {}
    int getOptionsMenuVersion() const override { return 2; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    KvTinctorPlugIn m_plugIn;
};
