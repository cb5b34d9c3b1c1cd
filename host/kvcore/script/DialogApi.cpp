/*
 * Gives scripts the constructors and helpers for building dialogs. A table pairs script names with
 * instances of one template function, which the installer turns into globals; what these make is
 * handed over through `adoptForScript`. Two getters are hung on globals that exist already and
 * return the same object at each call.
 */
#include "kvcore/script/DialogApi.h"

#include "kvcore/script/KvHelpMgr.h"
#include "kvcore/script/KvScriptWidgets.h"
#include "kvcore/script/KvSettingsHelper.h"
#include "kvcore/script/ScriptBinding.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QWhatsThis>

namespace {

// Null for a missing argument or one that is not a widget; the object is then made without a
// parent.
QWidget* parentArgument(QScriptContext* context)
{
    return qobject_cast<QWidget*>(context->argument(0).toQObject());
}

// Fixed arguments go before the parent, so `KvHBoxLayout` runs `new
// KvBoxLayout(QBoxLayout::LeftToRight, parent)`.
template <class Class, auto... arguments>
QScriptValue construct(QScriptContext* context, QScriptEngine* engine)
{
    return adoptForScript(*engine, new Class(arguments..., parentArgument(context)));
}

/// The classes by their names in scripts. Each constructor takes the parent widget.
constexpr std::pair<const char*, QScriptEngine::FunctionSignature> classes[] = {
    {"KvCheckBox", construct<QCheckBox>},    {"KvComboBox", construct<KvComboBox>},
    {"KvDialog", construct<KvDialog>},       {"KvGridLayout", construct<KvGridLayout>},
    {"KvGroupBox", construct<QGroupBox>},    {"KvHBoxLayout", construct<KvBoxLayout, QBoxLayout::LeftToRight>},
    {"KvLabel", construct<QLabel>},          {"KvPushButton", construct<KvPushButton>},
    {"KvTabWidget", construct<KvTabWidget>}, {"KvVBoxLayout", construct<KvBoxLayout, QBoxLayout::TopToBottom>},
    {"KvWidget", construct<QWidget>},
};

// The value sits in the data of the function being called, so this one native function can serve
// several getters.
QScriptValue returnData(QScriptContext* context, QScriptEngine* /*engine*/)
{
    return context->callee().data();
}

/// Gives a global object a function that returns the value.
void addGetter(QScriptEngine& engine, const char* global, const char* name, const QScriptValue& value)
{
    QScriptValue getter = engine.newFunction(returnData);
    getter.setData(value);
    engine.globalObject().property(global).setProperty(name, getter);
}

/// Entering What's This mode is the one action of the host that scripts can trigger.
QScriptValue findAction(QScriptContext* context, QScriptEngine* engine)
{
    if (context->argument(0).toString() != "KvWhatsThisAction")
        return engine->nullValue();
    return adoptForScript(*engine, QWhatsThis::createAction());
}

} // namespace

void installDialogApi(QScriptEngine& engine)
{
    for (const auto& [name, constructor] : classes)
        defineScriptGlobal(engine, name, engine.newFunction(constructor));
    defineScriptClasses<KvSettingsHelper>(engine);

    QScriptValue actionMgr = engine.newObject();
    actionMgr.setProperty("findAction", engine.newFunction(findAction));
    addGetter(engine, "MainWindow", "getActionMgr", actionMgr);
    // The engine is the parent of the help manager and deletes it at its own end.
    addGetter(engine, "App", "getHelpMgr", wrapForScript(engine, new KvHelpMgr(&engine)));
}
