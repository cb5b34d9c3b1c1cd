/*
 * The set value and the default are kept apart, an invalid QVariant marking either as absent, and
 * `changed` comes only when the effective value differs.
 */
#include "kvcore/properties/KvProperty.h"

#include "kvcore/scene/KvElement.h"

KvElement* KvProperty::getOwner() const
{
    return qobject_cast<KvElement*>(parent());
}

void KvProperty::keepValueAsDefault()
{
    if (m_value.isValid())
        m_default = std::exchange(m_value, {});
}

void KvProperty::copyFrom(const KvProperty& source)
{
    if (source.differsFromDefault())
        storeValue(source.storedValue());
}

void KvProperty::storeValue(const QVariant& value)
{
    if (m_locked)
        return;
    const bool differs = value != storedValue();
    // Kept even when equal to the default, so a later default no longer shows through.
    m_value = value;
    if (differs)
        emit changed();
}

void KvProperty::storeDefault(const QVariant& value)
{
    const QVariant before = storedValue();
    m_default = value;
    if (storedValue() != before)
        emit changed();
}
