#pragma once

#include <QMetaEnum>
#include <QScriptEngine>

// The means by which host objects reach scripts.

/// The one script object that stands for a host object, so that `===` works; `null` for null. The engine never deletes
/// the object, and a call on one that is gone throws.
QScriptValue wrapForScript(QScriptEngine& engine, QObject* object);

/// Like `wrapForScript`, for an object that a script made. The collector frees it unless it finds an owner.
QScriptValue adoptForScript(QScriptEngine& engine, QObject* object);

/// Sets a global that no script can replace for those that run after it.
void defineScriptGlobal(QScriptEngine& engine, const QString& name, const QScriptValue& value);

/// Lets invokable functions take and return pointers to these classes.
template <class... Classes>
void registerScriptPointers(QScriptEngine& engine)
{
    (qScriptRegisterMetaType<Classes*>(
         &engine, [](QScriptEngine* owner, Classes* const& object) { return wrapForScript(*owner, object); },
         [](const QScriptValue& value, Classes*& object) { object = qobject_cast<Classes*>(value.toQObject()); }),
     ...);
}

/// Lets invokable functions take and return these enumerations, as numbers.
template <class... Enums>
void registerScriptEnums(QScriptEngine& engine)
{
    const auto add = [&]<class Enum>(std::type_identity<Enum>) {
        qScriptRegisterMetaType<Enum>(
            &engine, [](QScriptEngine*, const Enum& value) { return QScriptValue(static_cast<int>(value)); },
            [](const QScriptValue& value, Enum& result) {
                const QMetaEnum keys = QMetaEnum::fromType<Enum>();
                result = static_cast<Enum>(keys.valueToKey(value.toInt32()) ? value.toInt32() : keys.value(0));
            });
    };
    (add(std::type_identity<Enums>()), ...);
}

/// Lets scripts make objects of these classes and read their enumerators. A constructor that takes a text gets the
/// script's first argument.
template <class... Classes>
void defineScriptClasses(QScriptEngine& engine)
{
    const auto add = [&]<class Class>(std::type_identity<Class>) {
        const auto construct = [](QScriptContext* context, QScriptEngine* owner) {
            if constexpr (std::is_constructible_v<Class, QString>)
                return adoptForScript(*owner, new Class(qscriptvalue_cast<QString>(context->argument(0))));
            else
                return adoptForScript(*owner, new Class);
        };
        const QMetaObject& type = Class::staticMetaObject;
        defineScriptGlobal(engine, type.className(), engine.newQMetaObject(&type, engine.newFunction(+construct)));
    };
    (add(std::type_identity<Classes>()), ...);
}
