/*
 * Writes the script of a render-time block: declarations first, then the user's code in braces of
 * its own, then the calls that pass values on to the shader. Inputs become token variables read
 * from the owner's properties, outputs become attribute variables. Each variable has a twin ending
 * in "Orig", and the helpers that declare and that pass must agree on this name, since comparing
 * the two decides whether a setter is called.
 */
#include "blocks/TRenderTimeBlock.h"
#include "common/CodeTable.h"
#include "common/Text.h"

namespace {

/// The type as the names of the setters have it, as in "setFloatToken"; null for one that cannot be passed.
const char* setterTypeOf(TDataType type)
{
    // The position of an entry stands for its type, so the order here has to follow that of
    // TDataType.
    static constexpr auto names =
        std::to_array<const char*>({nullptr, "Float", "Color", "Normal", "Point", "Vector", "String", nullptr, nullptr,
                                    "Matrix", "String", "String"});
    return entryFor(names, type);
}

const char* getterOf(TPropertyClass propertyClass)
{
    switch (propertyClass) {
    case TPropertyClass::Bool:
        return "getBoolValue";
    case TPropertyClass::Color:
        return "getColorValue";
    case TPropertyClass::Enum:
        return "getStringValue";
    default:
        return "getValue";
    }
}

/// Declares a variable, and beside it the value against which to see whether the user's code has changed it.
QString declareVariable(const QString& variable, const QString& value, const QString& original)
{
    // Given the variable's own name as `original`, the twin starts out equal and only the user's
    // code can make them differ. Given "undefined", any defined value counts as changed.
    return QString(" var %1 = %2;\n var %1Orig = %3;\n").arg(variable, value, original);
}

QString declareToken(const TShaderInput& input, const QString& token)
{
    const TShaderOutput* source = input.source;
    if (!source) {
        if (!setterTypeOf(input.type))
            return {};
        // An unconnected input is still declared, so that user code which names it finds a
        // variable, but passToken writes no call for it.
        return QString(" var %1Property = undefined;\n").arg(token) + declareVariable(token, "undefined", token);
    }
    // A property that is missing or of another class gives undefined instead of a failing getter
    // call, and the test in passIfChanged then skips the setter.
    const QString value = QString("(%1Property && %1Property.className() == \"%2\") ? %1Property.%3() : undefined")
                              .arg(token, source->getPropertyClassName(), getterOf(source->propertyClass));
    // A render-time parameter has no link of its own to the shader, so its token always counts as changed.
    return QString(" var %1Property = oOWNER.findProperty( %2 );\n").arg(token, scriptLiteral(source->name)) +
           declareVariable(token, value, source->has(TPortFlag::RenderTime) ? "undefined" : token);
}

QString passIfChanged(const QString& variable, const QString& setter, const QString& destination)
{
    return QString("if( (%1Orig != %1) && (%1 != undefined) )\n{\n\tShader.%2( %3, %1 );\n}\n")
        .arg(variable, setter, destination);
}

QString passToken(const TShaderInput& input, const QString& token)
{
    const char* type = setterTypeOf(input.type);
    if (!type || !input.source || input.source->variable.isEmpty())
        return {};
    return passIfChanged(token, QString("set%1Token").arg(type), scriptLiteral(input.source->variable));
}

QString passAttribute(const TShaderOutput& output, const QString& attribute)
{
    const bool isInteger = output.type == TDataType::Float && output.has(TRenderTimeBlock::integerFlag);
    const char* type = isInteger ? "Integer" : setterTypeOf(output.type);
    if (!type)
        return {};
    return ' ' + passIfChanged(attribute, QString("set%1Attrib").arg(type),
                               scriptLiteral(output.name) + ", " + scriptLiteral(output.variable));
}

} // namespace

QString TRenderTimeBlock::genScript() const
{
    QString declarations;
    QString userCode = initCode;
    QString tokenCalls = inputs.empty() ? "" : "// Tokens\n";
    QString attributeCalls = outputs.empty() ? "" : "// Attributes\n";

    int marker = 0;
    for (const auto& input : inputs) {
        const QString token = "___token" + QString::number(++marker);
        replaceToken(userCode, portMarker(marker), token);
        declarations += declareToken(*input, token);
        tokenCalls += passToken(*input, token);
    }
    // Output 0 gets no variable. The markers count on from the inputs while the attribute names
    // count from 1: with two inputs, outputs[1] replaces marker 3 and is called ___attribute1.
    for (std::size_t i = 1; i < outputs.size(); ++i) {
        const TShaderOutput& output = *outputs[i];
        const QString attribute = "___attribute" + QString::number(i);
        replaceToken(userCode, portMarker(++marker), attribute);
        declarations +=
            declareVariable(attribute, output.defaultValue.isEmpty() ? "undefined" : output.defaultValue, attribute);
        attributeCalls += passAttribute(output, attribute);
    }
    return declarations + "\n\n//User Code\n{\n" + userCode + "\n}\n\n" + tokenCalls + attributeCalls;
}
