#include "kvcore/script/KvSettingsHelper.h"

#include "kvcore/KvAppSettings.h"

QVariant KvSettingsHelper::get(const QString& group, const QString& key, const QVariant& fallback) const
{
    // Settings come back from their file as text, and the text "false" is true to a script.
    QVariant value = KvAppSettings(group).getValue(key, fallback);
    return !fallback.isValid() || value.convert(fallback.userType()) ? value : fallback;
}

void KvSettingsHelper::set(const QString& group, const QString& key, const QVariant& value) const
{
    KvAppSettings(group).setValue(key, value);
}
