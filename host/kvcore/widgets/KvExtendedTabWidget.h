#pragma once

#include <QTabWidget>

/// The host's tab widget: titles are never cut short, and the tabs scroll when they do not fit.
class KvExtendedTabWidget : public QTabWidget {
    Q_OBJECT

public:
    /// The pages of a `flat` tab widget have no frame and reach to its edges.
    explicit KvExtendedTabWidget(QWidget* parent = nullptr, bool flat = false);
};
