#include "scripts/PropertyCalls.h"

#include "blocks/Ports.h"
#include "common/Text.h"

#include <QStringList>

namespace {

constexpr char undefined[] = "undefined";

QString orUndefined(const QString& scriptText)
{
    return scriptText.isEmpty() ? undefined : scriptText;
}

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

QString valueArgument(const TShaderInOutBase& port)
{
    const TShaderOutput* parameter = asUserParameter(port);
    return orUndefined(parameter ? parameter->value : QString());
}

QString rangeOf(const TShaderInOutBase& port)
{
    const TShaderOutput* parameter = asUserParameter(port);
    return parameter ? parameter->valueRange : QString();
}

QString propertyVariablePrefix(const TShaderInOutBase& port)
{
    return port.has(TPortFlag::Hidden) ? "\tvar oProperty = " : "\t";
}

QString propertyGroupArgument(const TShaderInOutBase& port, const QString& prefix)
{
    const TShaderOutput* parameter = asUserParameter(port);
    if (!parameter || parameter->group.isEmpty())
        return scriptLiteral("Tinctor");
    return scriptLiteral(prefix.isEmpty() ? parameter->group : prefix + '|' + parameter->group);
}

QString propertyNameArgument(const TShaderInOutBase& port, const QString& prefix, const QString& suffix = {})
{
    return scriptLiteral((prefix.isEmpty() ? port.name : prefix + '_' + port.name) + suffix);
}

QString propertyLabelArgument(const TShaderInOutBase& port, const QString& prefix)
{
    return port.label.isEmpty() ? propertyNameArgument(port, prefix) : scriptLiteral(port.label);
}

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
    const QStringList arguments = QStringList{propertyGroupArgument(port, prefix), propertyNameArgument(port, prefix),
                                              propertyLabelArgument(port, prefix), linkedParameterArgument(port)} +
                                  rest;
    return propertyVariablePrefix(port) + function + "( " + arguments.join(", ") + " );" +
           propertyLineSuffix(port, prefix);
}

/// Minimum, maximum, default, value and clamped.
QStringList numberArguments(const TShaderInOutBase& port)
{
    const QStringList limits = rangeOf(port).split("..", Qt::SkipEmptyParts);
    const bool clamped = limits.size() == 2;
    return (clamped ? limits : QStringList{undefined, undefined}) +
           QStringList{valueArgument(port), undefined, boolText(clamped)};
}

QString buildFloatPropertyCall(const TShaderInOutBase& port, const QString& prefix)
{
    return buildCall("addFloatProperty", port, prefix,
                     numberArguments(port) << boolText(port.has(TPortFlag::Percent)) << propertyMapArguments(port));
}

QString buildIntPropertyCall(const TShaderInOutBase& port, const QString& prefix)
{
    return buildCall("addIntProperty", port, prefix, numberArguments(port) << propertyMapArguments(port));
}

QString buildColorPropertyCall(const TShaderInOutBase& port, const QString& prefix)
{
    return buildCall("addColorProperty", port, prefix,
                     QStringList{valueArgument(port), undefined} << propertyMapArguments(port));
}

QString buildBoolPropertyCall(const TShaderInOutBase& port, const QString& prefix)
{
    return buildCall("addBoolProperty", port, prefix, {valueArgument(port), undefined});
}

QString buildEnumPropertyCall(const TShaderInOutBase& port, const QString& prefix)
{
    QStringList items = rangeOf(port).split(';', Qt::SkipEmptyParts);
    std::ranges::transform(items, items.begin(), scriptLiteral);
    return buildCall("addEnumProperty", port, prefix,
                     {items.isEmpty() ? undefined : "[ " + items.join(", ") + " ]", valueArgument(port)});
}

QString buildImagePropertyCall(const TShaderInOutBase& port, const QString& prefix)
{
    return buildCall("addImageProperty", port, prefix, {undefined});
}

QString buildStringPropertyCall(const TShaderInOutBase& port, const QString& prefix)
{
    return buildCall("addStringProperty", port, prefix, {valueArgument(port)});
}

QString buildFilePropertyCall(const TShaderInOutBase& port, const QString& prefix)
{
    return buildCall("addFileProperty", port, prefix,
                     {valueArgument(port), orUndefined(rangeOf(port)), "KvFileProperty.FileOpen"});
}

using CallBuilder = QString (*)(const TShaderInOutBase&, const QString&);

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
        return textBuilder(port.propertyClass);
    default:
        return nullptr;
    }
}

} // namespace

QString buildPropertyCall(const TShaderInOutBase& port, const QString& propertyPrefix)
{
    const CallBuilder builder = builderFor(port);
    return builder ? builder(port, propertyPrefix) : QString();
}
