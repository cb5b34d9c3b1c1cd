/*
 * Keeps one group of settings in an INI file in the application's data folder, whose path comes
 * from kvApp, so that must exist first.
 */
#include "kvcore/KvAppSettings.h"

#include "kvcore/KvApp.h"

KvAppSettings::KvAppSettings(const QString& group)
    : m_settings(kvApp->getAppDataPath() + "/settings.ini", QSettings::IniFormat)
{
    // Prefixes each key: "size" in the group "window" is stored as "window/size".
    m_settings.beginGroup(group);
}

QString KvAppSettings::getStringValue(const QString& key, const QString& fallback) const
{
    return getValue(key, fallback).toString();
}

void KvAppSettings::setStringValue(const QString& key, const QString& value)
{
    setValue(key, value);
}

QVariant KvAppSettings::getValue(const QString& key, const QVariant& fallback) const
{
    return m_settings.value(key, fallback);
}

void KvAppSettings::setValue(const QString& key, const QVariant& value)
{
    m_settings.setValue(key, value);
}
