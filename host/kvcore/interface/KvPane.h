#pragma once

#include <QWidget>

class KvActionMenu;

/// A titled part of the main window.
class KvPane : public QWidget {
    Q_OBJECT

public:
    explicit KvPane(const QString& label) { setWindowTitle(label); }

    [[nodiscard]] QString getLabel() const { return windowTitle(); }

    /// Lists the actions of the options menu in the pane's title bar. A pane without any has no such menu.
    virtual void buildOptionsMenu(KvActionMenu* /*menu*/) const {}

    /// The host builds the options menu again when this number has changed.
    [[nodiscard]] virtual int getOptionsMenuVersion() const { return 0; }

    /// Asked when the user closes the main window, which stays open if a pane says no.
    [[nodiscard]] virtual bool mayClose() { return true; }
};
