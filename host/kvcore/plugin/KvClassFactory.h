#pragma once

#include <QUuid>

class QObject;
class QScriptContext;
class QScriptEngine;
class QScriptValue;
struct QMetaObject;

using KvGuid = QUuid;

/// Makes the objects of one class of a module, for the host and for scripts.
class KvClassFactory {
public:
    KvClassFactory(const QMetaObject& metaObject, const KvGuid& guid) : m_metaObject(metaObject), m_guid(guid) {}
    virtual ~KvClassFactory() = default;
    Q_DISABLE_COPY_MOVE(KvClassFactory)

    [[nodiscard]] const QMetaObject* metaObject() const { return &m_metaObject; }
    [[nodiscard]] const char* className() const;
    [[nodiscard]] const KvGuid& classGuid() const { return m_guid; }

    /// A new object, which the caller owns.
    [[nodiscard]] virtual QObject* newInstance() const = 0;

    /// A new object for a script. It lives until it is deleted or the script's engine is.
    [[nodiscard]] virtual QObject* createInstance(QScriptContext* context) const;

    /// Prepares `engine` to hold objects of the class. An override adds the constructor and the conversions.
    virtual void registerClass(QScriptEngine* engine) const;

    /// Publishes every enumerator of `metaObject` as a constant of `wrapper`.
    static void registerEnumsOnClass(QScriptEngine* engine, const QMetaObject* metaObject, QScriptValue& wrapper);

private:
    const QMetaObject& m_metaObject;
    KvGuid m_guid;
};
