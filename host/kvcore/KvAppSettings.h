#pragma once

#include <QSettings>

/// One group of the settings that the host keeps for its user. Changes are stored when the object goes.
class KvAppSettings {
public:
    explicit KvAppSettings(const QString& group);

    QString getStringValue(const QString& key, const QString& fallback = {}) const;
    void setStringValue(const QString& key, const QString& value);

    QVariant getValue(const QString& key, const QVariant& fallback = {}) const;
    void setValue(const QString& key, const QVariant& value);

private:
    QSettings m_settings;
};
