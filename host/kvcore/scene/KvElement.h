#pragma once

#include "kvcore/KvBase.h"
#include "kvcore/properties/KvNumericProperty.h"
#include "kvcore/properties/KvStringProperty.h"

#include <QList>

/// Something in a scene that has a label and properties.
class KvElement : public KvBase {
    Q_OBJECT

public:
    /// The text shown for the element; its name when none was set.
    Q_INVOKABLE QString getLabel() const { return m_label.isEmpty() ? getName() : m_label; }
    Q_INVOKABLE void setLabel(const QString& label);

    const QList<KvProperty*>& getProperties() const { return m_properties; }
    QListIterator<KvProperty*> propertyListIterator() const { return m_properties; }
    Q_INVOKABLE int getNumProperties() const { return m_properties.size(); }
    Q_INVOKABLE KvProperty* getProperty(int index) const { return m_properties.value(index); }

    /// The property of that name that was added last, or null.
    Q_INVOKABLE KvProperty* findProperty(const QString& name) const;

    /// Takes a property over; one that the element has already stays where it is. False for null and for a property
    /// of another element.
    Q_INVOKABLE bool addProperty(KvProperty* property);

    /// Adds a new property of the given class.
    template <class Property>
    Property* createProperty(const QString& name, const QString& path = {})
    {
        auto* property = new Property(name);
        property->setPath(path);
        addProperty(property);
        return property;
    }

    /// Hands a property to the collector.
    void removeProperty(KvProperty* property);

    /// Lets each property take over the value and the map of the source's property of the same name and class (see
    /// `KvProperty::copyFrom`). Name, label and shaders are not copied.
    Q_INVOKABLE virtual void copyFrom(KvElement* source);

signals:
    /// Something changed that shows in a picture.
    void changed();
    void labelChanged();
    void propertyListChanged();
    /// `addProperty` was called for this property, which may have been there before.
    void propertyClaimed(KvProperty* property);

protected:
    KvElement() = default;

    /// Adds a float property with a default and, if given, limits that bind it.
    KvFloatProperty* createFloat(const QString& name, const QString& path, double defaultValue, double min = qQNaN(),
                                 double max = qQNaN());
    /// Adds a mappable float property that is shown as a percentage.
    KvFloatProperty* createStrength(const QString& name, const QString& path, double defaultValue, double max = 1);
    /// Adds a mappable colour property.
    KvColorProperty* createColor(const QString& name, const QString& path, const QColor& defaultValue);

    /// Emits `changed`, and the scene's `changed` if the element is in use.
    void notifyChanged();

private:
    QString m_label;
    QList<KvProperty*> m_properties;
};
