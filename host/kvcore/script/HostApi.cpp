/*
 * Fills a script engine with the host's classes, services and global functions. Type conversions
 * are registered first, then come the prototypes that classes share, the constructors and the
 * service objects. An embedded script then completes two of the prototypes and adds globals of its
 * own. The dialog functions come last because they attach to globals such as `App`.
 */
#include "kvcore/script/HostApi.h"

#include "kvcore/KvApp.h"
#include "kvcore/image/KvImageMgr.h"
#include "kvcore/plugin/KvClassFactory.h"
#include "kvcore/render/KvRenderMgr.h"
#include "kvcore/scene/KvScene.h"
#include "kvcore/script/DialogApi.h"
#include "kvcore/script/KvFileInfo.h"
#include "kvcore/script/ScriptBinding.h"
#include "kvcore/script/ScriptServices.h"

#include <QScriptValueIterator>

namespace {

// Calls the script-side `Color` constructor, looked up at each conversion, so that global must
// exist before a colour reaches a script. Alpha is not passed on.
QScriptValue colorToScript(QScriptEngine* engine, const QColor& color)
{
    return engine->globalObject().property("Color").construct({color.red(), color.green(), color.blue()});
}

void colorFromScript(const QScriptValue& value, QColor& color)
{
    // Accepts any object with a numeric `rgb`: 0xFF0000 gives opaque red. Anything else gives an
    // invalid colour.
    const QScriptValue rgb = value.property("rgb");
    color = rgb.isNumber() ? QColor(rgb.toUInt32()) : QColor();
}

QScriptValue textureToScript(QScriptEngine* engine, KvTexture* const& texture)
{
    return wrapForScript(*engine, texture);
}

void textureFromScript(const QScriptValue& value, KvTexture*& texture)
{
    // A string is looked up as an image; any other value must wrap a texture, or the result is
    // null.
    texture = value.isString() ? kvApp->getImageMgr()->getImage(value.toString())
                               : qobject_cast<KvTexture*>(value.toQObject());
}

void registerTypes(QScriptEngine& engine)
{
    registerScriptPointers<KvBase, KvCamera, KvElement, KvImageMgr, KvLight, KvMaterial, KvNode, KvObject, KvRenderer,
                           KvRenderMgr, KvRSLShader, KvShaderOwner, KvShape>(engine);
    registerScriptPointers<KvProperty, KvNumericProperty, KvFloatProperty, KvBoolProperty, KvColorProperty,
                           KvEnumProperty>(engine);
    registerScriptEnums<KvFileProperty::Type, KvLight::ShadowType, KvRSLShader::ShaderType, KvShaderLight::LightType>(
        engine);
    qScriptRegisterMetaType<QColor>(&engine, colorToScript, colorFromScript);
    qScriptRegisterMetaType<KvTexture*>(&engine, textureToScript, textureFromScript);
    // A script gets such a list as a new array, so adding or removing entries there leaves the
    // host's list alone.
    qScriptRegisterSequenceMetaType<QList<KvCamera*>>(&engine);
    qScriptRegisterSequenceMetaType<QList<KvLight*>>(&engine);
    qScriptRegisterSequenceMetaType<QList<KvMaterial*>>(&engine);
    qScriptRegisterSequenceMetaType<QList<KvNode*>>(&engine);
}

void defineClasses(QScriptEngine& engine)
{
    defineScriptClasses<KvFloatProperty, KvIntProperty, KvBoolProperty, KvColorProperty, KvEnumProperty,
                        KvImageProperty, KvStringProperty, KvFileProperty>(engine);
    defineScriptClasses<KvLight, KvDistantLight, KvPointLight, KvSpotLight, KvShaderLight>(engine);
    defineScriptClasses<KvBasicCamera, KvShaderCamera, KvDefaultMaterial, KvShaderMaterial, KvRSLShader, KvFileInfo>(
        engine);
}

// Makes the default prototype for `Class*` and chains it to the parent, so what is added to the
// one for `KvBase` is also found on shader owners.
template <class Class>
QScriptValue addPrototype(QScriptEngine& engine, const QScriptValue& parent)
{
    QScriptValue prototype = engine.newObject();
    prototype.setPrototype(parent);
    KvClassFactory::registerEnumsOnClass(&engine, &Class::staticMetaObject, prototype);
    engine.setDefaultPrototype(qMetaTypeId<Class*>(), prototype);
    return prototype;
}

QScriptValue logArguments(QScriptContext* context, QScriptEngine* engine)
{
    QStringList words;
    for (int i = 0; i < context->argumentCount(); ++i) {
        const QScriptValue value = context->argument(i);
        // An error is logged with the place where it was made, as in `look.js:12: Error: no map`;
        // `print("size", 3)` gives just `size 3`.
        const QString place = value.property("fileName").toString() + ':' + value.property("lineNumber").toString();
        words.append(value.isError() ? place + ": " + value.toString() : value.toString());
    }
    kvApp->log(words.join(' '));
    return engine->undefinedValue();
}

QScriptValue wrapService(QScriptEngine& engine, QObject* service)
{
    // Ties the service's life to the engine, which deletes its children when it is destroyed.
    service->setParent(&engine);
    return wrapForScript(engine, service);
}

void defineServices(QScriptEngine& engine)
{
    defineScriptGlobal(engine, "App", wrapService(engine, new ScriptApp));
    defineScriptGlobal(engine, "MessageBox", wrapService(engine, new ScriptMessageBox));
    // The scene is not given the engine as its parent, or it would be deleted along with the
    // engine.
    defineScriptGlobal(engine, "Scene", wrapForScript(engine, kvScene));
    defineScriptGlobal(engine, "print", engine.newFunction(logArguments));
    defineScriptGlobal(engine, "debug", engine.newFunction(logArguments));

    const QScriptValue functions = wrapService(engine, new ScriptFunctions);
    const QMetaObject& type = ScriptFunctions::staticMetaObject;
    // Starting at the offset leaves out inherited methods such as `deleteLater`, which must not
    // become global functions.
    for (int i = type.methodOffset(); i < type.methodCount(); ++i) {
        const QString name = type.method(i).name();
        defineScriptGlobal(engine, name, functions.property(name));
    }
}

/// The file is one function. It gets the prototypes to complete, and returns the globals that it adds.
void installPrelude(QScriptEngine& engine, const QScriptValueList& prototypes)
{
    QFile file(":/kvcore/script/Prelude.js");
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The script prelude is not embedded.");
    const QScriptValue globals = engine.evaluate(file.readAll(), file.fileName()).call({}, prototypes);
    for (QScriptValueIterator global(globals); global.hasNext();) {
        global.next();
        defineScriptGlobal(engine, global.name(), global.value());
    }
}

} // namespace

void installHostApi(QScriptEngine& engine)
{
    registerTypes(engine);
    // Wrapping the engine is a way to reach the prototype that Qt gives to wrapped objects; `base`
    // inherits from it, so its functions stay available.
    const QScriptValue base = addPrototype<KvBase>(engine, engine.newQObject(&engine).prototype());
    const QScriptValue shaderOwner = addPrototype<KvShaderOwner>(engine, base);
    addPrototype<KvRenderMgr>(engine, base);
    defineClasses(engine);
    defineServices(engine);
    // The order of the list is the order of the prelude's parameters. Both are references to
    // script objects, so its additions also reach the classes defined above.
    installPrelude(engine, {base, shaderOwner});
    installDialogApi(engine);
}
