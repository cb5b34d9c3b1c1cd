#include "kvcore/properties/KvNumericProperty.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb colorBits = 0xFFFFFF;
/// Far more than a list can show; a script's stray index must not fill the memory.
constexpr int mostItems = 1 << 16;

double wholeNumber(double value)
{
    return std::clamp<double>(std::round(value), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

} // namespace

void KvNumericProperty::setValue(double value)
{
    if (!std::isnan(value))
        storeValue(conform(value));
}

void KvNumericProperty::setDefaultValue(double value)
{
    if (!std::isnan(value))
        storeDefault(conform(value));
}

void KvNumericProperty::setMinMax(double min, double max)
{
    if (!std::isnan(min))
        m_min = min;
    if (!std::isnan(max))
        m_max = max;
    if (m_min > m_max)
        std::swap(m_min, m_max);
}

void KvNumericProperty::setMap(KvTexture* texture)
{
    if (!isLocked() && std::exchange(m_map, texture) != texture)
        emit changed();
}

void KvNumericProperty::copyFrom(const KvProperty& source)
{
    KvProperty::copyFrom(source);
    if (const auto* numeric = qobject_cast<const KvNumericProperty*>(&source); numeric && numeric->isMapped())
        setMap(numeric->getMapTexture());
}

double KvNumericProperty::conform(double value) const
{
    return m_clamped ? std::clamp(value, m_min, m_max) : value;
}

double KvIntProperty::conform(double value) const
{
    return wholeNumber(KvNumericProperty::conform(value));
}

QColor KvColorProperty::getColorValue() const
{
    return {static_cast<QRgb>(getValue())};
}

QColor KvColorProperty::getDefaultColorValue() const
{
    return {static_cast<QRgb>(getDefaultValue())};
}

void KvColorProperty::setColorValue(const QColor& color)
{
    if (color.isValid())
        setValue(color.rgb());
}

void KvColorProperty::setDefaultColorValue(const QColor& color)
{
    if (color.isValid())
        setDefaultValue(color.rgb());
}

double KvColorProperty::conform(double value) const
{
    // With its alpha bits a colour may arrive as a signed or as an unsigned number.
    constexpr double largest = std::numeric_limits<QRgb>::max();
    return static_cast<QRgb>(static_cast<qint64>(std::clamp(value, -largest, largest))) & colorBits;
}

void KvEnumProperty::addItem(const QString& text, int index)
{
    if (index < 0 || index >= mostItems)
        index = m_items.size();
    while (m_items.size() <= index)
        m_items.append(QString());
    m_items[index] = text;
}

QString KvEnumProperty::getStringValue() const
{
    return m_items.value(static_cast<int>(getValue()));
}

void KvEnumProperty::setStringValue(const QString& text)
{
    if (const int index = m_items.indexOf(text); index >= 0)
        setValue(index);
}

void KvEnumProperty::copyFrom(const KvProperty& source)
{
    if (const auto* other = qobject_cast<const KvEnumProperty*>(&source); other && other->differsFromDefault())
        setStringValue(other->getStringValue());
}

double KvEnumProperty::conform(double value) const
{
    return wholeNumber(value);
}
