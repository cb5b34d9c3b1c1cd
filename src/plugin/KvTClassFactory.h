/*
 * Makes objects of a class for the host and lets scripts construct and exchange them. The script
 * engine calls a plain function as constructor, so the factory's own constructor leaves its
 * address in a static pointer that exists once per Class, and scriptConstructor finds the factory
 * through it. New objects and pointers handed to scripts both pass through wrap, which gives them
 * the same ownership and enums.
 */
#pragma once

#include "kvcore/plugin/KvClassFactory.h"

#include <QScriptEngine>

/// The factory of one class, which also makes that class known to scripts. There is one for each class.
template <class Class>
class KvTClassFactory final : public KvClassFactory {
public:
    explicit KvTClassFactory(const char* guid)
        : KvClassFactory(Class::staticMetaObject, KvGuid::fromString(QLatin1String(guid)))
    {
        qRegisterMetaType<Class*>();
        factoryInstance = this;
    }

    ~KvTClassFactory() override { factoryInstance = nullptr; }
    Q_DISABLE_COPY_MOVE(KvTClassFactory)

    [[nodiscard]] QObject* newInstance() const override { return new Class; }

    void registerClass(QScriptEngine* engine) const override
    {
        KvClassFactory::registerClass(engine);
        qScriptRegisterMetaType<Class*>(engine, toScriptValue, fromScriptValue);
        engine->globalObject().setProperty(QLatin1String(className()),
                                           engine->newQMetaObject(metaObject(), engine->newFunction(scriptConstructor)),
                                           QScriptValue::KeepExistingFlags);
    }

private:
    /// The engine never deletes what it wraps here: the objects belong to the host.
    static QScriptValue wrap(QScriptEngine* engine, QObject* object)
    {
        QScriptValue wrapper = engine->newQObject(object, QScriptEngine::QtOwnership);
        registerEnumsOnClass(engine, &Class::staticMetaObject, wrapper);
        return wrapper;
    }

    static QScriptValue toScriptValue(QScriptEngine* engine, Class* const& object) { return wrap(engine, object); }

    static void fromScriptValue(const QScriptValue& value, Class*& object)
    {
        // Gives null when the value holds no QObject or one of another class, so a receiver must
        // expect null.
        object = qobject_cast<Class*>(value.toQObject());
    }

    static QScriptValue scriptConstructor(QScriptContext* context, QScriptEngine* engine)
    {
        // With no factory alive there is nothing to create with, and the script gets an invalid
        // value instead of an object.
        return factoryInstance ? wrap(engine, factoryInstance->createInstance(context)) : QScriptValue();
    }

    static inline const KvTClassFactory* factoryInstance = nullptr;
};
