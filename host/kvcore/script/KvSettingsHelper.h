#pragma once

#include <QObject>
#include <QVariant>

/// A script's way to the settings that the host keeps for its user.
class KvSettingsHelper : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// The stored value, in the type of the fallback.
    Q_INVOKABLE QVariant get(const QString& group, const QString& key, const QVariant& fallback) const;
    Q_INVOKABLE void set(const QString& group, const QString& key, const QVariant& value) const;
};
