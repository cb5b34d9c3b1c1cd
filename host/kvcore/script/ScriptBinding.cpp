/*
 * Wraps host objects in script values that refer to them without owning them, and puts values on
 * the engine's global object.
 */
#include "kvcore/script/ScriptBinding.h"

#include "kvcore/KvApp.h"

QScriptValue wrapForScript(QScriptEngine& engine, QObject* object)
{
    constexpr auto options = QScriptEngine::PreferExistingWrapperObject | QScriptEngine::ExcludeChildObjects |
                             QScriptEngine::ExcludeDeleteLater;
    return object ? engine.newQObject(object, QScriptEngine::QtOwnership, options) : engine.nullValue();
}

QScriptValue adoptForScript(QScriptEngine& engine, QObject* object)
{
    // The wrapper never frees the object, so the collector has to take it over here.
    kvApp->getCollector().release(object);
    return wrapForScript(engine, object);
}

void defineScriptGlobal(QScriptEngine& engine, const QString& name, const QScriptValue& value)
{
    engine.globalObject().setProperty(name, value, QScriptValue::Undeletable);
}
