#pragma once

#include "kvcore/interface/KvPane.h"

#include <QPointer>
#include <QTimer>

class KvElement;
class QScrollArea;

/// The form in which the properties of the surface, light or camera that was selected last are seen and set.
class PropertyPane : public KvPane {
    Q_OBJECT

public:
    PropertyPane();
    ~PropertyPane() override;

    /// Room for a row with its label, and for the scroll bar.
    QSize minimumSizeHint() const override;

private:
    void refresh();

    QScrollArea* m_scrollArea;
    QPointer<KvElement> m_element;
    /// A script changes the scene in many steps, of which only the outcome is shown.
    QTimer m_refreshTimer;
};
