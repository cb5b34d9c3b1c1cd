#pragma once

#include <QObject>

/// The root of the host's named objects.
class KvBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName)

public:
    explicit KvBase(const QString& name = {});

    Q_INVOKABLE QString getName() const { return objectName(); }
    Q_INVOKABLE void setName(const QString& name) { setObjectName(name); }

    Q_INVOKABLE QString className() const { return metaObject()->className(); }
    using QObject::inherits;
    Q_INVOKABLE bool inherits(const QString& className) const { return inherits(qPrintable(className)); }

    /// Whether something owns or carries this object. The collector frees only what is not in use.
    virtual bool isInUse() const { return parent() != nullptr; }

    /// A private channel between a plug-in and an object that both know: an object that understands the two codes
    /// stores a pointer at `answer`. The host's own objects understand none and leave it alone.
    virtual void setPointer(KvBase* sender, int request, int detail, void* answer);
};
