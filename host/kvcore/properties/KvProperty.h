#pragma once

#include "kvcore/KvBase.h"

#include <QVariant>

class KvElement;

/// A named value of a node or a material that the user can see and set. It follows its default until it is set.
class KvProperty : public KvBase {
    Q_OBJECT

public:
    /// The element that holds the property, or null.
    Q_INVOKABLE KvElement* getOwner() const;

    /// The text shown for the property; its name when none was set.
    Q_INVOKABLE QString getLabel() const { return m_label.isEmpty() ? getName() : m_label; }
    Q_INVOKABLE void setLabel(const QString& label) { m_label = label; }

    /// The group in which the property is shown; "|" separates sub-groups.
    Q_INVOKABLE QString getPath() const { return m_path; }
    Q_INVOKABLE void setPath(const QString& path) { m_path = path; }

    Q_INVOKABLE bool isHidden() const { return m_hidden; }
    Q_INVOKABLE void setHidden(bool hidden) { m_hidden = hidden; }

    /// A locked property ignores new values.
    Q_INVOKABLE bool isLocked() const { return m_locked; }
    Q_INVOKABLE void lock(bool locked) { m_locked = locked; }

    /// False while the property has neither a value nor a default. A shader then keeps its parameter's own default.
    bool hasValue() const { return storedValue().isValid(); }

    /// Makes the present value the default.
    void keepValueAsDefault();

    /// Takes over what was chosen for another property of the same class. A value that merely is the other's default
    /// was not chosen, and leaves this property with its own.
    virtual void copyFrom(const KvProperty& source);

signals:
    /// The value or the map changed.
    void changed();

protected:
    explicit KvProperty(const QString& name) : KvBase(name) {}

    const QVariant& storedValue() const { return m_value.isValid() ? m_value : m_default; }
    const QVariant& storedDefault() const { return m_default; }
    bool differsFromDefault() const { return storedValue() != m_default; }
    void storeValue(const QVariant& value);
    void storeDefault(const QVariant& value);

private:
    QString m_label;
    QString m_path;
    QVariant m_value;
    QVariant m_default;
    bool m_hidden = false;
    bool m_locked = false;
};
