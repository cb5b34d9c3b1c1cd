#pragma once

#include <QAction>

/// A command that the host offers in its menus. The host knows an action by the name of its class.
class KvAction : public QAction {
    Q_OBJECT

public:
    KvAction(const QString& text, const QString& description);

    /// The title of the main menu that the action stands in.
    [[nodiscard]] virtual QString getActionGroup() const = 0;

protected:
    /// Runs when the action is triggered.
    virtual void executeAction() = 0;
};

/// The action that shows the pane of one class.
class KvPaneAction : public KvAction {
    Q_OBJECT

public:
    explicit KvPaneAction(const QString& paneClassName);

    [[nodiscard]] const QString& getPaneClassName() const { return m_paneClassName; }
    [[nodiscard]] QString getActionGroup() const override;

protected:
    void executeAction() override;

private:
    QString m_paneClassName;
};
