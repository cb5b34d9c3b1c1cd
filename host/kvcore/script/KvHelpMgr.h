#pragma once

#include <QObject>

/// The help texts of the controls that script dialogs have in common. An unknown key gives empty texts.
class KvHelpMgr : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QString getToolTip(const QString& key) const;
    /// The longer text, for What's This.
    Q_INVOKABLE QString getHelpString(const QString& key) const;
};
