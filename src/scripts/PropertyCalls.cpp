/*
 * Turns one shader port into the script line that adds its host property. The port's data type and
 * property class select a builder function, which adds the arguments of its own property function
 * to the four that all of them share. Stored texts reach the line through StoredTexts, which
 * checks their form and notes the ones that it drops. A hidden port or an environment map gets
 * further statements after the call.
 */
#include "scripts/PropertyCalls.h"

#include "blocks/Ports.h"
#include "common/Text.h"
#include "scripts/ScriptValues.h"

#include <QStringList>

namespace {

// Serves both as the script word for a missing argument and as the mark by which the code here
// recognises one, so the two uses must stay the same text.
constexpr char undefined[] = "undefined";

QString literalOrUndefined(const QString& text)
{
    return text.isEmpty() ? undefined : scriptLiteral(text);
}

QString boolText(bool value)
{
    return value ? "true" : "false";
}

/// Null for a promoted input, which has no value, range or group.
const TShaderOutput* asUserParameter(const TShaderInOutBase& port)
{
    return dynamic_cast<const TShaderOutput*>(&port);
}

/// The arguments that a call takes from a port's stored texts. Each text goes in only as data of the form that the
/// call takes; any other is left out, and noted when the caller asks for it.
class StoredTexts {
public:
    // Keeps pointers to the port's parameter and to the caller's list, so both must outlive this
    // object.
    StoredTexts(const TShaderInOutBase& port, UnusablePropertyTexts* unusable)
        : m_parameter(asUserParameter(port)), m_unusable(unusable)
    {
    }

    /// Of the form of the call, not of the property class: a colour that a number cannot stand for keeps its colour.
    QString value(ScriptValueForm form) const
    {
        // A promoted input gives undefined without a note, since it has no stored text that could
        // be wrong.
        return m_parameter ? read("value", m_parameter->value, form) : undefined;
    }

    /// The minimum and maximum, or nothing when the range does not hold two numbers.
    QStringList limits() const
    {
        // Empty pieces are skipped, so "..1" yields one piece and is refused. "0...5" splits at
        // the first two dots into "0" and ".5", which are both numbers.
        const QStringList pieces = range().split("..", Qt::SkipEmptyParts);
        QStringList limits;
        // A blank piece is read as undefined rather than refused, so it has to be filtered out
        // here as well.
        for (const QString& piece : pieces)
            if (const std::optional<QString> limit = readScriptValue(piece, ScriptValueForm::Number);
                limit && *limit != undefined)
                limits << *limit;
        // Both counts matter: "0..x..1" holds two numbers but three pieces, and "0..x" two pieces
        // but one number.
        if (pieces.size() == 2 && limits.size() == 2)
            return limits;
        // Only an empty range means that the property has no limits.
        if (!range().trimmed().isEmpty())
            note("range", "two numbers, such as 0..1");
        return {};
    }

    // A file parameter keeps its filter in the field that holds the limits of a number and the
    // items of an enumeration.
    QString filter() const { return read("file filter", range(), ScriptValueForm::String); }

    QString range() const { return m_parameter ? m_parameter->valueRange : QString(); }

private:
    QString read(const char* field, const QString& text, ScriptValueForm form) const
    {
        // An empty text is read as undefined, which is a valid result, so only a text of the wrong
        // form gets as far as the note.
        if (const std::optional<QString> data = readScriptValue(text, form))
            return *data;
        note(field, describeScriptValueForm(form));
        return undefined;
    }

    void note(const char* field, const QString& expected) const
    {
        // Without a list the text is still left out of the call, just without a record of it.
        if (m_unusable)
            m_unusable->push_back({field, expected});
    }

    const TShaderOutput* m_parameter;
    UnusablePropertyTexts* m_unusable;
};

QString propertyVariablePrefix(const TShaderInOutBase& port)
{
    // The variable exists for the setHidden line that propertyLineSuffix adds, so both functions
    // must test the same flag.
    return port.has(TPortFlag::Hidden) ? "\tvar oProperty = " : "\t";
}

QString propertyGroupArgument(const TShaderInOutBase& port, const QString& prefix)
{
    const TShaderOutput* parameter = asUserParameter(port);
    // The fallback group is used without the prefix. Otherwise a prefix "Layer" and a group "Base"
    // give "Layer|Base".
    if (!parameter || parameter->group.isEmpty())
        return scriptLiteral("Tinctor");
    return scriptLiteral(prefix.isEmpty() ? parameter->group : prefix + '|' + parameter->group);
}

QString propertyNameArgument(const TShaderInOutBase& port, const QString& prefix, const QString& suffix = {})
{
    // A prefix "Layer", a port "Gloss" and the companion suffix give "Layer_Gloss___envlatl";
    // without a prefix there is no leading underscore.
    return scriptLiteral((prefix.isEmpty() ? port.name : prefix + '_' + port.name) + suffix);
}

QString propertyLabelArgument(const TShaderInOutBase& port, const QString& prefix)
{
    // A label of the port's own goes in without the prefix, whereas the fallback is the full
    // property name and so includes it.
    return port.label.isEmpty() ? propertyNameArgument(port, prefix) : scriptLiteral(port.label);
}

// Gives the shader parameter that the property drives, or undefined when there is none to link.
// The tests run from the general to the particular: a render-time port is never linked, a user
// parameter is linked by its variable unless it is deferred and feeds render time only, and a
// promoted input is linked by its code name. That code name must therefore be set before the call
// is built.
QString linkedParameterArgument(const TShaderInOutBase& port)
{
    if (port.has(TPortFlag::RenderTime))
        return undefined;
    if (const TShaderOutput* parameter = asUserParameter(port)) {
        const bool undeclared = port.has(TPortFlag::Deferred) && parameter->feedsRenderTimeOnly();
        return undeclared ? undefined : scriptLiteral(port.variable);
    }
    // A promoted input has no source, so a deferred one is not declared; any other is declared under its code name.
    return port.has(TPortFlag::Deferred) ? undefined : literalOrUndefined(port.codeName);
}

/// Mappable, must map, map variable and map.
QStringList propertyMapArguments(const TShaderInOutBase& port)
{
    // A port that must map also counts as mappable, so the pair is true and true for MustMap, true
    // and false for CanMap, and false and false otherwise. The map variable is passed just for a
    // mappable port.
    const bool mustMap = port.mapMode == TMapMode::MustMap;
    const bool mappable = mustMap || port.mapMode == TMapMode::CanMap;
    return {boolText(mappable), boolText(mustMap), mappable ? literalOrUndefined(port.mapVariable) : undefined,
            undefined};
}

QString propertyLineSuffix(const TShaderInOutBase& port, const QString& prefix)
{
    QString suffix;
    if (port.has(TPortFlag::Hidden))
        suffix += "\n\toProperty.setHidden( true );";
    if (port.type == TDataType::Environment) {
        // The companion shares the group of its image, and its name serves as its label too. Its
        // variable has a name of its own, so it does not clash with the oProperty of a hidden
        // port.
        suffix += QString("\n\tvar oProperty_env = addFloatProperty( %1, %2, %2, undefined, undefined, undefined, 1, "
                          "false, false, false, false, undefined, undefined );\n\toProperty_env.setHidden( true );")
                      .arg(propertyGroupArgument(port, prefix),
                           propertyNameArgument(port, prefix, environmentCompanionSuffix));
    }
    return suffix + '\n';
}

/// A call of one of the template's property functions, all of which begin with the same four parameters.
QString buildCall(const char* function, const TShaderInOutBase& port, const QString& prefix, const QStringList& rest)
{
    // The order of the list is the order of the script function's parameters, so the arguments in
    // rest have to start at the fifth.
    const QStringList arguments = QStringList{propertyGroupArgument(port, prefix), propertyNameArgument(port, prefix),
                                              propertyLabelArgument(port, prefix), linkedParameterArgument(port)} +
                                  rest;
    return propertyVariablePrefix(port) + function + "( " + arguments.join(", ") + " );" +
           propertyLineSuffix(port, prefix);
}

/// Minimum, maximum, default, value and clamped.
QStringList numberArguments(const StoredTexts& texts)
{
    // The value is read before the range, so when both are unusable their notes come in that
    // order. A value "0.5" with the range "0..1" gives 0, 1, 0.5, undefined, true; without a
    // usable range it gives undefined, undefined, 0.5, undefined, false.
    const QString value = texts.value(ScriptValueForm::Number);
    const QStringList limits = texts.limits();
    const bool clamped = !limits.isEmpty();
    return (clamped ? limits : QStringList{undefined, undefined}) + QStringList{value, undefined, boolText(clamped)};
}

QString buildFloatPropertyCall(const TShaderInOutBase& port, const QString& prefix, const StoredTexts& texts)
{
    // The percent flag stands between the clamped flag and the map arguments. The integer call has
    // no such argument, so the two lists differ in length.
    return buildCall("addFloatProperty", port, prefix,
                     numberArguments(texts) << boolText(port.has(TPortFlag::Percent)) << propertyMapArguments(port));
}

QString buildIntPropertyCall(const TShaderInOutBase& port, const QString& prefix, const StoredTexts& texts)
{
    return buildCall("addIntProperty", port, prefix, numberArguments(texts) << propertyMapArguments(port));
}

QString buildColorPropertyCall(const TShaderInOutBase& port, const QString& prefix, const StoredTexts& texts)
{
    return buildCall("addColorProperty", port, prefix,
                     QStringList{texts.value(ScriptValueForm::Color), undefined} << propertyMapArguments(port));
}

QString buildBoolPropertyCall(const TShaderInOutBase& port, const QString& prefix, const StoredTexts& texts)
{
    return buildCall("addBoolProperty", port, prefix, {texts.value(ScriptValueForm::Boolean), undefined});
}

QString buildEnumPropertyCall(const TShaderInOutBase& port, const QString& prefix, const StoredTexts& texts)
{
    // The range "Off;On" gives a list of two items, and empty entries are dropped, so "Off;;On"
    // gives the same. Any text can be an item, so nothing is noted here; the value is read as a
    // number, not as an item's name.
    QStringList items = texts.range().split(';', Qt::SkipEmptyParts);
    std::ranges::transform(items, items.begin(), scriptLiteral);
    return buildCall(
        "addEnumProperty", port, prefix,
        {items.isEmpty() ? undefined : "[ " + items.join(", ") + " ]", texts.value(ScriptValueForm::Number)});
}

QString buildImagePropertyCall(const TShaderInOutBase& port, const QString& prefix, const StoredTexts& /*texts*/)
{
    // The stored texts are not read for an image, so whatever they hold is neither passed on nor
    // noted.
    return buildCall("addImageProperty", port, prefix, {undefined});
}

QString buildStringPropertyCall(const TShaderInOutBase& port, const QString& prefix, const StoredTexts& texts)
{
    return buildCall("addStringProperty", port, prefix, {texts.value(ScriptValueForm::String)});
}

QString buildFilePropertyCall(const TShaderInOutBase& port, const QString& prefix, const StoredTexts& texts)
{
    return buildCall("addFileProperty", port, prefix,
                     {texts.value(ScriptValueForm::String), texts.filter(), "KvFileProperty.FileOpen"});
}

using CallBuilder = QString (*)(const TShaderInOutBase&, const QString&, const StoredTexts&);

// Null means that the class does not suit a numeric port, which in the end gives an empty property
// line.
CallBuilder numberBuilder(TPropertyClass propertyClass)
{
    switch (propertyClass) {
    case TPropertyClass::Float:
        return buildFloatPropertyCall;
    case TPropertyClass::Bool:
        return buildBoolPropertyCall;
    case TPropertyClass::Enum:
        return buildEnumPropertyCall;
    case TPropertyClass::Int:
        return buildIntPropertyCall;
    default:
        return nullptr;
    }
}

CallBuilder textBuilder(TPropertyClass propertyClass)
{
    switch (propertyClass) {
    case TPropertyClass::Image:
        return buildImagePropertyCall;
    case TPropertyClass::String:
        return buildStringPropertyCall;
    case TPropertyClass::File:
        return buildFilePropertyCall;
    default:
        return nullptr;
    }
}

// A colour port with a numeric class keeps its numeric property while it has a parameter to link
// to, and gets a colour property otherwise. In that second case its value is read as a colour, so
// a stored "0.5" is left out and noted. A class that is neither colour nor numeric stays null.
CallBuilder colorBuilder(const TShaderInOutBase& port)
{
    // A number can stand for a colour only where the renderer spreads it over the channels of a linked parameter.
    const CallBuilder number = numberBuilder(port.propertyClass);
    if (port.propertyClass == TPropertyClass::Color || (number && linkedParameterArgument(port) == undefined))
        return buildColorPropertyCall;
    return number;
}

CallBuilder builderFor(const TShaderInOutBase& port)
{
    switch (port.type) {
    case TDataType::Float:
        return numberBuilder(port.propertyClass);
    case TDataType::Color:
        return colorBuilder(port);
    case TDataType::String:
    case TDataType::Texture:
    case TDataType::Environment:
        // The three text types share one table, so a texture port of class String gets a string
        // property just as a string port does.
        return textBuilder(port.propertyClass);
    default:
        return nullptr;
    }
}

} // namespace

QString buildPropertyCall(const TShaderInOutBase& port, const QString& propertyPrefix, UnusablePropertyTexts* unusable)
{
    const CallBuilder builder = builderFor(port);
    // The reader of the stored texts is a temporary that lives until the builder returns, which is
    // long enough since the builder hands back a finished string.
    return builder ? builder(port, propertyPrefix, StoredTexts(port, unusable)) : QString();
}
