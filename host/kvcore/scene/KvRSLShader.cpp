/*
 * Gathers the tokens and attributes that a shader passes to the renderer, from two scripts and
 * from the owner's properties. The definition file needs an owner and fills the links between
 * properties and parameters. For each render `evaluate` lets the render-time file add to the
 * stored inputs, reads the linked properties afresh, and fills in those that no token has set. The
 * typed setters that scripts call convert their argument and end in `setToken` or `setAttribute`,
 * which write to the same stored inputs.
 */
#include "kvcore/scene/KvRSLShader.h"

#include "kvcore/KvApp.h"
#include "kvcore/image/KvImageMgr.h"
#include "kvcore/scene/KvShaderOwner.h"
#include "kvcore/script/KvScript.h"

#include <QScopedValueRollback>

namespace {

using Type = KvShaderValue::Type;

// The number is kept as a float, which holds whole numbers exactly up to 16777216; 16777217 comes
// out as 16777216.
KvShaderValue integerValue(int value)
{
    return {Type::Integer, {static_cast<float>(value)}, {}};
}

// Gives nothing when there is no value to pass, which includes an image property without a
// texture; `linkedValues` then leaves the parameter out.
std::optional<KvShaderValue> valueOf(const KvProperty& property)
{
    if (!property.hasValue())
        return std::nullopt;
    if (const auto* color = qobject_cast<const KvColorProperty*>(&property))
        return KvShaderValue::fromVariant(Type::Color, color->getColorValue());
    if (const auto* number = qobject_cast<const KvNumericProperty*>(&property))
        return KvShaderValue::fromFloat(number->getValue());
    if (const auto* text = qobject_cast<const KvStringProperty*>(&property))
        return KvShaderValue::fromString(text->getValue());
    if (const auto* image = qobject_cast<const KvImageProperty*>(&property); image && image->getTexture())
        return KvShaderValue::fromString(image->getValue());
    return std::nullopt;
}

/// Scripts pass maps by the names of their images, so the converted files are put in last.
void useRenderFilenames(KvShaderValues& tokens)
{
    // Tokens are looked up by their text, whether a script or a link supplied them. A text that
    // names no image stays as it is.
    for (auto& [name, value] : tokens) {
        if (const KvTexture* texture = kvApp->getImageMgr()->findImage(value.text))
            value.text = texture->getRenderFilename();
    }
}

/// "uniform float bias" is a declaration of "bias".
QString withoutType(const QString& declaration)
{
    return declaration.simplified().section(' ', -1);
}

} // namespace

KvRSLShader::KvRSLShader(ShaderType type, const QString& shaderFile) : m_type(type), m_shaderFile(shaderFile) {}

// The parent is the owner: null until `KvShaderOwner::addShader` sets it, and again after
// `removeShader`.
KvShaderOwner* KvRSLShader::getOwner() const
{
    return qobject_cast<KvShaderOwner*>(parent());
}

void KvRSLShader::setShaderType(ShaderType type)
{
    if (std::exchange(m_type, type) != type)
        emit changed();
}

void KvRSLShader::setShaderFile(const QString& file)
{
    if (std::exchange(m_shaderFile, file) != file)
        emit changed();
}

// The order lets properties survive a change of script: the old links and claims go first, the new
// script makes its claims, and only then are the properties removed that no shader claims. Without
// an owner the name is just stored, and `addShader` runs the file later. Setting the same name
// again does not rerun the script.
void KvRSLShader::setDefinitionFile(const QString& file)
{
    if (std::exchange(m_definitionFile, file) == file)
        return;
    m_links.clear();
    m_claimedProperties.clear();
    runDefinitionFile();
    if (KvShaderOwner* owner = getOwner())
        owner->removeUnclaimedProperties();
    emit changed();
}

void KvRSLShader::runDefinitionFile()
{
    KvShaderOwner* owner = getOwner();
    if (!owner || m_definitionFile.isEmpty())
        return;
    // This snapshot separates what the run adds from what was there. Only the additions get a
    // default here and join the list from which `removeUnclaimedProperties` deletes.
    const QList<KvProperty*> before = owner->getProperties();
    // Connected only while the script runs, so that claims made at other times are not credited to
    // this shader.
    const auto claims = connect(owner, &KvElement::propertyClaimed, this,
                                [this](KvProperty* property) { m_claimedProperties.append(property); });
    KvScript::runFile(m_definitionFile, "Shader", this);
    disconnect(claims);

    for (KvProperty* property : owner->getProperties()) {
        if (before.contains(property))
            continue;
        // Done after the script has ended, so a value that the script set after adding the
        // property becomes the default too.
        property->keepValueAsDefault();
        owner->m_shaderProperties.append(property);
    }
    // The script also gave new labels and limits to properties that were there before.
    emit owner->propertyListChanged();
}

void KvRSLShader::addShaderProperty(KvProperty* property, const QString& parameter)
{
    link(property, parameter, {});
}

void KvRSLShader::addMapProperty(KvNumericProperty* property, const QString& mapParameter)
{
    link(property, {}, mapParameter);
}

void KvRSLShader::addMappableProperty(KvNumericProperty* property, const QString& parameter,
                                      const QString& mapParameter)
{
    link(property, parameter, mapParameter);
}

// No link is made without an owner, or when the owner refuses the property. An empty name means
// that this half of the link is unused.
void KvRSLShader::link(KvProperty* property, const QString& parameter, const QString& mapParameter)
{
    if (KvShaderOwner* owner = getOwner(); owner && owner->addProperty(property))
        m_links.push_back({property, parameter, mapParameter});
}

// When two links name the same parameter, the later one wins. A mapped number passes both its
// value and its map's file if the link has both names.
KvShaderValues KvRSLShader::linkedValues() const
{
    KvShaderValues values;
    for (const auto& [property, parameter, mapParameter] : m_links) {
        // The link does not keep its property alive: the `QPointer` turns null when the property
        // is deleted.
        if (!property)
            continue;
        if (auto value = valueOf(*property); value && !parameter.isEmpty())
            values[parameter] = std::move(*value);
        const auto* number = qobject_cast<const KvNumericProperty*>(property);
        if (number && number->isMapped() && !mapParameter.isEmpty())
            values[mapParameter] = KvShaderValue::fromString(number->getMapTexture()->getFilename());
    }
    return values;
}

KvRSLShader::Inputs KvRSLShader::evaluate()
{
    // Puts the stored inputs back on return. A token set to 1 earlier and to 2 by the render-time
    // file is 2 in this result and 1 again afterwards.
    const QScopedValueRollback forThisRender(m_inputs);
    if (!m_renderTimeFile.isEmpty())
        KvScript::runFile(m_renderTimeFile, "Shader", this);
    Inputs inputs = m_inputs;
    // `merge` adds only names that are not there yet, so a token of 0.5 holds over a linked value
    // of 0.8 for the same parameter.
    inputs.tokens.merge(linkedValues());
    useRenderFilenames(inputs.tokens);
    return inputs;
}

// A value that could not be converted is logged, and an earlier token of that name stays as it
// was.
void KvRSLShader::setToken(const QString& name, std::optional<KvShaderValue> value)
{
    if (value)
        m_inputs.tokens[withoutType(name)] = std::move(*value);
    else
        kvApp->log(tr("%1: the value for the token %2 is not of its type.").arg(m_shaderFile, name));
}

// The key joins the group and the bare name: "dice" with "string node" becomes "dice:node". As
// with tokens, a failed conversion keeps the earlier value.
void KvRSLShader::setAttribute(const QString& group, const QString& name, std::optional<KvShaderValue> value)
{
    if (value)
        m_inputs.attributes[group + ':' + withoutType(name)] = std::move(*value);
    else
        kvApp->log(tr("%1: the value for the attribute %2 is not of its type.").arg(m_shaderFile, name));
}

void KvRSLShader::setIntegerToken(const QString& name, int value)
{
    setToken(name, integerValue(value));
}

void KvRSLShader::setFloatToken(const QString& name, double value)
{
    setToken(name, KvShaderValue::fromFloat(value));
}

void KvRSLShader::setStringToken(const QString& name, const QString& value)
{
    setToken(name, KvShaderValue::fromString(value));
}

void KvRSLShader::setColorToken(const QString& name, const QVariant& value)
{
    setToken(name, KvShaderValue::fromVariant(Type::Color, value));
}

void KvRSLShader::setPointToken(const QString& name, const QVariant& value)
{
    setToken(name, KvShaderValue::fromVariant(Type::Point, value));
}

void KvRSLShader::setVectorToken(const QString& name, const QVariant& value)
{
    setToken(name, KvShaderValue::fromVariant(Type::Vector, value));
}

void KvRSLShader::setNormalToken(const QString& name, const QVariant& value)
{
    setToken(name, KvShaderValue::fromVariant(Type::Normal, value));
}

void KvRSLShader::setMatrixToken(const QString& name, const QVariant& value)
{
    setToken(name, KvShaderValue::fromVariant(Type::Matrix, value));
}

void KvRSLShader::setIntegerAttrib(const QString& group, const QString& name, int value)
{
    setAttribute(group, name, integerValue(value));
}

void KvRSLShader::setFloatAttrib(const QString& group, const QString& name, double value)
{
    setAttribute(group, name, KvShaderValue::fromFloat(value));
}

void KvRSLShader::setStringAttrib(const QString& group, const QString& name, const QString& value)
{
    setAttribute(group, name, KvShaderValue::fromString(value));
}

void KvRSLShader::setColorAttrib(const QString& group, const QString& name, const QVariant& value)
{
    setAttribute(group, name, KvShaderValue::fromVariant(Type::Color, value));
}

void KvRSLShader::setPointAttrib(const QString& group, const QString& name, const QVariant& value)
{
    setAttribute(group, name, KvShaderValue::fromVariant(Type::Point, value));
}

void KvRSLShader::setVectorAttrib(const QString& group, const QString& name, const QVariant& value)
{
    setAttribute(group, name, KvShaderValue::fromVariant(Type::Vector, value));
}

void KvRSLShader::setNormalAttrib(const QString& group, const QString& name, const QVariant& value)
{
    setAttribute(group, name, KvShaderValue::fromVariant(Type::Normal, value));
}

void KvRSLShader::setMatrixAttrib(const QString& group, const QString& name, const QVariant& value)
{
    setAttribute(group, name, KvShaderValue::fromVariant(Type::Matrix, value));
}
