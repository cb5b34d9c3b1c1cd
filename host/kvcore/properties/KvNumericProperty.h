#pragma once

#include "kvcore/properties/KvProperty.h"

#include <QColor>

#include <limits>

class KvTexture;

/// A property whose value is a number, with limits and an optional map. Its setters ignore NaN, which is what a
/// script's `undefined` turns into.
class KvNumericProperty : public KvProperty {
    Q_OBJECT

public:
    Q_INVOKABLE double getValue() const { return conform(storedValue().toDouble()); }
    Q_INVOKABLE void setValue(double value);
    Q_INVOKABLE double getDefaultValue() const { return conform(storedDefault().toDouble()); }
    Q_INVOKABLE void setDefaultValue(double value);

    /// The limits are infinite until they are set, and bind only a clamped property.
    Q_INVOKABLE double getMin() const { return m_min; }
    Q_INVOKABLE double getMax() const { return m_max; }
    Q_INVOKABLE void setMinMax(double min, double max);
    Q_INVOKABLE bool isClamped() const { return m_clamped; }
    Q_INVOKABLE void setIsClamped(bool clamped) { m_clamped = clamped; }

    Q_INVOKABLE bool isMappable() const { return m_mappable; }
    Q_INVOKABLE void setIsMappable(bool mappable) { m_mappable = mappable; }

    /// Whether the value only scales a map, and so means nothing without one.
    Q_INVOKABLE bool getMustHaveMap() const { return m_mustHaveMap; }
    Q_INVOKABLE void setMustHaveMap(bool mustHaveMap) { m_mustHaveMap = mustHaveMap; }

    Q_INVOKABLE bool isMapped() const { return getMapTexture() != nullptr; }
    Q_INVOKABLE KvTexture* getMapTexture() const { return m_mappable ? m_map : nullptr; }
    /// Null removes the map. In a script a file name may stand for its texture.
    Q_INVOKABLE void setMap(KvTexture* texture);

    void copyFrom(const KvProperty& source) override;

protected:
    using KvProperty::KvProperty;

    /// The value that the property shows for a stored number.
    virtual double conform(double value) const;

private:
    double m_min = -std::numeric_limits<double>::infinity();
    double m_max = std::numeric_limits<double>::infinity();
    KvTexture* m_map = nullptr;
    bool m_clamped = false;
    bool m_mappable = false;
    bool m_mustHaveMap = false;
};

class KvFloatProperty : public KvNumericProperty {
    Q_OBJECT

public:
    explicit KvFloatProperty(const QString& name = {}) : KvNumericProperty(name) {}

    Q_INVOKABLE bool getDisplayAsPercent() const { return m_percent; }
    Q_INVOKABLE void setDisplayAsPercent(bool percent) { m_percent = percent; }

private:
    bool m_percent = false;
};

/// A number that is always whole.
class KvIntProperty : public KvNumericProperty {
    Q_OBJECT

public:
    explicit KvIntProperty(const QString& name = {}) : KvNumericProperty(name) {}

protected:
    double conform(double value) const override;
};

/// A number that is 0 or 1.
class KvBoolProperty : public KvNumericProperty {
    Q_OBJECT

public:
    explicit KvBoolProperty(const QString& name = {}) : KvNumericProperty(name) {}

    Q_INVOKABLE bool getBoolValue() const { return getValue() != 0; }
    Q_INVOKABLE void setBoolValue(bool value) { setValue(value ? 1 : 0); }

protected:
    double conform(double value) const override { return value != 0 ? 1 : 0; }
};

/// A colour; as a number it is 0xRRGGBB.
class KvColorProperty : public KvNumericProperty {
    Q_OBJECT

public:
    explicit KvColorProperty(const QString& name = {}) : KvNumericProperty(name) {}

    Q_INVOKABLE QColor getColorValue() const;
    Q_INVOKABLE QColor getDefaultColorValue() const;
    // An invalid colour is ignored.
    Q_INVOKABLE void setColorValue(const QColor& color);
    Q_INVOKABLE void setDefaultColorValue(const QColor& color);
    Q_INVOKABLE void setColorMap(KvTexture* texture) { setMap(texture); }

protected:
    double conform(double value) const override;
};

/// A choice among named items; as a number it is the index of the chosen one.
class KvEnumProperty : public KvNumericProperty {
    Q_OBJECT

public:
    explicit KvEnumProperty(const QString& name = {}) : KvNumericProperty(name) {}

    /// Puts an item at an index, in place of the one there; without an index, at the end.
    Q_INVOKABLE void addItem(const QString& text, int index = -1);
    Q_INVOKABLE QStringList getItems() const { return m_items; }

    /// The chosen item; empty when the value is the index of none.
    Q_INVOKABLE QString getStringValue() const;
    /// A text that is no item is ignored.
    Q_INVOKABLE void setStringValue(const QString& text);

    /// The choice is carried over by its text, since the two lists may differ.
    void copyFrom(const KvProperty& source) override;

protected:
    double conform(double value) const override;

private:
    QStringList m_items;
};
