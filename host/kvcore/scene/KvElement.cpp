/*
 * Keeps an element's list of properties and passes their changes on. A property that joins the
 * list becomes a child of the element and has its change signal tied to `notifyChanged`, which
 * tells the element's listeners and, for an element in use, the scene. The create helpers all join
 * properties through `addProperty`, by way of `createProperty`.
 */
#include "kvcore/scene/KvElement.h"

#include "kvcore/KvApp.h"
#include "kvcore/scene/KvScene.h"

void KvElement::setLabel(const QString& label)
{
    if (std::exchange(m_label, label) != label)
        emit labelChanged();
}

KvProperty* KvElement::findProperty(const QString& name) const
{
    // The search runs backwards, so that of two properties with one name the later hides the
    // earlier.
    const auto found = std::find_if(m_properties.rbegin(), m_properties.rend(),
                                    [&](const KvProperty* property) { return property->getName() == name; });
    return found == m_properties.rend() ? nullptr : *found;
}

bool KvElement::addProperty(KvProperty* property)
{
    // The parent tells who owns a property: none means it is free to take, this element means it
    // is listed already.
    if (!property || (property->parent() && property->parent() != this))
        return false;
    if (!property->parent()) {
        property->setParent(this);
        m_properties.append(property);
        connect(property, &KvProperty::changed, this, &KvElement::notifyChanged);
        emit propertyListChanged();
    }
    emit propertyClaimed(property);
    return true;
}

void KvElement::removeProperty(KvProperty* property)
{
    if (!m_properties.removeOne(property))
        return;
    property->disconnect(this);
    property->setParent(nullptr);
    kvApp->getCollector().release(property);
    emit propertyListChanged();
    // The property's own signal was cut above, so the change has to be reported by hand.
    notifyChanged();
}

void KvElement::copyFrom(KvElement* source)
{
    if (!source || source == this)
        return;
    for (const KvProperty* theirs : source->getProperties()) {
        for (KvProperty* ours : std::as_const(m_properties)) {
            // Class and name must both match exactly; a property without a counterpart in the
            // source keeps its value.
            if (ours->metaObject() == theirs->metaObject() && ours->getName() == theirs->getName())
                ours->copyFrom(*theirs);
        }
    }
}

KvFloatProperty* KvElement::createFloat(const QString& name, const QString& path, double defaultValue, double min,
                                        double max)
{
    auto* property = createProperty<KvFloatProperty>(name, path);
    property->setMinMax(min, max);
    property->setIsClamped(true);
    property->setDefaultValue(defaultValue);
    return property;
}

KvFloatProperty* KvElement::createStrength(const QString& name, const QString& path, double defaultValue, double max)
{
    KvFloatProperty* property = createFloat(name, path, defaultValue, 0, max);
    property->setDisplayAsPercent(true);
    property->setIsMappable(true);
    return property;
}

KvColorProperty* KvElement::createColor(const QString& name, const QString& path, const QColor& defaultValue)
{
    auto* property = createProperty<KvColorProperty>(name, path);
    property->setDefaultColorValue(defaultValue);
    property->setIsMappable(true);
    return property;
}

void KvElement::notifyChanged()
{
    emit changed();
    // An element can exist, and change, while there is no scene.
    if (isInUse() && kvScene)
        kvScene->notifyChanged();
}
