#pragma once

#include "controls/TCallback.h"
#include "controls/TControl.h"
#include "kvcore/widgets/KvExtendedTabWidget.h"

/// An empty page, which a tab widget adopts.
class KvShaderPage : public TControl {
    Q_OBJECT

public:
    KvShaderPage() = default;
};

/// A tab widget that makes its own pages and reports a change of page to a callback.
class KvShaderTabWidget : public KvExtendedTabWidget {
    Q_OBJECT

public:
    explicit KvShaderTabWidget(QWidget* parent = nullptr, const QString& name = {}, bool flat = false);

    /// Adds a new page as the last tab.
    KvShaderPage* addPage(const QString& label);

    void setCurrentPage(QWidget* page);

    /// Null when there is no tab, or the current one holds a widget of another class.
    [[nodiscard]] KvShaderPage* currentPage() const;

    void repaintTabBar();

    TCallback<KvShaderTabWidget> OnChange;

private slots:
    void doCurrentPageChanged();
};
