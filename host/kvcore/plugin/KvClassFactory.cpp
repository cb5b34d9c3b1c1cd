#include "kvcore/plugin/KvClassFactory.h"

#include <QMetaEnum>
#include <QObjectCleanupHandler>
#include <QScriptEngine>

namespace {

/// The owner of the objects that scripts construct. Widgets cannot be children of the engine themselves.
QObjectCleanupHandler& scriptObjects(QScriptEngine& engine)
{
    auto* owner = engine.findChild<QObjectCleanupHandler*>({}, Qt::FindDirectChildrenOnly);
    if (!owner) {
        owner = new QObjectCleanupHandler;
        owner->setParent(&engine);
    }
    return *owner;
}

} // namespace

const char* KvClassFactory::className() const
{
    return m_metaObject.className();
}

QObject* KvClassFactory::createInstance(QScriptContext* context) const
{
    return scriptObjects(*context->engine()).add(newInstance());
}

void KvClassFactory::registerClass(QScriptEngine* engine) const
{
    scriptObjects(*engine);
}

void KvClassFactory::registerEnumsOnClass(QScriptEngine* engine, const QMetaObject* metaObject, QScriptValue& wrapper)
{
    for (int index = 0; index < metaObject->enumeratorCount(); ++index) {
        const QMetaEnum enumeration = metaObject->enumerator(index);
        for (int key = 0; key < enumeration.keyCount(); ++key) {
            wrapper.setProperty(QString::fromLatin1(enumeration.key(key)), QScriptValue(engine, enumeration.value(key)),
                                QScriptValue::ReadOnly | QScriptValue::Undeletable);
        }
    }
}
