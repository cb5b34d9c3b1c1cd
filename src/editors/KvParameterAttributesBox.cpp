/*
 * Joins a parameter's property fields and shader fields in one widget and keeps the property class
 * and the shader type compatible. A newly chosen class passes through typeFor() to the shader
 * side; a newly chosen type passes through classFor() to the property side, with signals blocked
 * so that it does not come back. setParameter() comes first, because the used-name tests search
 * the block that it stores. applyToParameter() writes the fields without testing names, so the
 * check methods have to be called separately.
 */
#include "editors/KvParameterAttributesBox.h"

#include "blocks/RslWords.h"
#include "blocks/TShaderBlock.h"
#include "editors/NameRules.h"
#include "editors/TypeModifier.h"
#include "kvcore/widgets/KvStyle.h"

#include <QHBoxLayout>

#include <algorithm>

namespace {

/// Found in stored parameters; no field shows it, and applying the fields drops it.
constexpr auto ObsoleteFlag = static_cast<TPortFlag>(0x20000);

bool holdsText(TPropertyClass propertyClass)
{
    using enum TPropertyClass;
    return propertyClass == String || propertyClass == File || propertyClass == Image;
}

/// The type that goes with a newly chosen class: the present one, where it can.
TDataType typeFor(TPropertyClass chosen, TDataType present)
{
    using enum TDataType;
    // Choosing Image while the type is Float gives Texture, and choosing String gives String; a
    // type of String, Texture or Environment is kept.
    if (holdsText(chosen)) {
        if (present == String || present == Texture || present == Environment)
            return present;
        return chosen == TPropertyClass::Image ? Texture : String;
    }
    // Only Float and Color survive here: a Vector under a newly chosen Color becomes Color, under
    // any other class without text Float.
    if (present == Float || present == Color)
        return present;
    return chosen == TPropertyClass::Color ? Color : Float;
}

/// The class that goes with a newly chosen type: the present one, where it can.
TPropertyClass classFor(TDataType chosen, TPropertyClass present)
{
    switch (chosen) {
    case TDataType::Float:
    case TDataType::Color:
    case TDataType::Point:
    case TDataType::Vector:
    case TDataType::Normal:
        // A class without text is kept, so Color may stay with Float; a text class such as File is
        // replaced by the one for the chosen type.
        return holdsText(present) ? propertyClassOf(chosen) : present;
    case TDataType::String:
        // None is kept beside the text classes, whereas a class such as Color gives way to String.
        return holdsText(present) || present == TPropertyClass::None ? present : TPropertyClass::String;
    case TDataType::Texture:
    case TDataType::Environment:
        return TPropertyClass::Image;
    default:
        return present;
    }
}

} // namespace

KvParameterAttributesBox::KvParameterAttributesBox(QWidget* parent)
    : QWidget(parent), m_property(new ParameterAttributeGroupBox), m_shader(new ShaderAttributeGroupBox)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(KvStyle::spacingUnit());
    layout->addWidget(m_property);
    layout->addWidget(m_shader);

    connect(m_property, &ParameterAttributeGroupBox::propertyClassChanged, this,
            &KvParameterAttributesBox::propertyClassChanged);
    connect(m_shader, &ShaderAttributeGroupBox::shaderTypeChanged, this, &KvParameterAttributesBox::shaderTypeChanged);
}

void KvParameterAttributesBox::setParameter(const TShaderBlock* parameterBlock, const TShaderOutput* parameter,
                                            bool editable)
{
    m_parameterBlock = parameterBlock;
    fillMapChoices(parameter, parameterBlock->outputs);
    // Without a parameter only the block and the map list change; the other fields keep what they
    // hold.
    if (parameter)
        loadParameter(parameter, editable);
}

void KvParameterAttributesBox::loadParameter(const TShaderOutput* parameter, bool editable)
{
    // In this order, because loading the class adjusts the type.
    m_property->loadParameter(parameter, editable);
    m_shader->loadParameter(parameter, editable);
}

void KvParameterAttributesBox::reset()
{
    m_shader->reset();
    m_property->reset();
}

void KvParameterAttributesBox::fillMapChoices(const TShaderOutput* parameter,
                                              std::span<const std::unique_ptr<TShaderOutput>> outputs)
{
    m_property->fillMapChoices(parameter, outputs);
}

bool KvParameterAttributesBox::differsFrom(const TShaderOutput& parameter) const
{
    return m_property->differsFrom(parameter) || m_shader->differsFrom(parameter);
}

void KvParameterAttributesBox::applyToParameter(TShaderOutput* parameter, TShaderBlock* parameterBlock) const
{
    parameter->name = propertyName().isEmpty() ? parameter->variable : propertyName();
    // Uses the name settled just above, so a blank label under the name "Gain" becomes "Gain" as
    // well.
    parameter->label = propertyLabel().isEmpty() ? parameter->name : propertyLabel();
    parameter->setPropertyClassName(propertyClass());
    parameter->group = propertyGroup();
    parameter->valueRange = propertyValueRange();
    parameter->value = propertyValue();

    // The type is set before applyFlags() runs, which tests parameter->type for the percent flag.
    parameter->setTypeName(shaderType());
    // The rename needs the old variable name as well as the new one, so it comes before the
    // variable is overwritten.
    if (parameter->has(TPortFlag::MapCompanion))
        parameterBlock->renameMapVariable(parameter->variable, shaderVariableName());
    parameter->variable = shaderVariableName();
    parameter->defaultValue = shaderDefaultValue();

    applyMapping(parameter, parameterBlock);
    applyFlags(parameter);
}

void KvParameterAttributesBox::applyMapping(TShaderOutput* parameter, TShaderBlock* parameterBlock) const
{
    const bool mapped = isPropertyMappable() && propertyMapChoice() != ParameterAttributeGroupBox::NoMap;
    parameterBlock->setOutputMap(parameter, mapped ? propertyMapChoice() : QString());
    // The mode is read after setOutputMap() and is only tightened here; a NotMappable parameter
    // stays so even if the field asks for a map.
    if (parameter->mapMode != TMapMode::NotMappable && isPropertyMustMap())
        parameter->mapMode = TMapMode::MustMap;
}

void KvParameterAttributesBox::applyFlags(TShaderInOutBase* parameter) const
{
    // The modifier bits are cleared before the chosen ones are added, so an earlier modifier
    // cannot mix with the new one. Flags not named in this method keep their state.
    parameter->flags &= ~(TypeModifierFlags | ObsoleteFlag);
    parameter->flags |= flagsOfTypeModifier(shaderTypeModifier());
    // setFlag() with false clears a flag, so each of these follows its field both ways. Percent
    // also needs type Float: ticked for a Color, it is stored as off.
    parameter->flags.setFlag(TPortFlag::Deferred, isShaderDeferredDeclaration())
        .setFlag(TPortFlag::RenderTime, isShaderRenderTimeOnly())
        .setFlag(TPortFlag::Hidden, isPropertyHidden())
        .setFlag(TPortFlag::Percent, isPropertyDisplayPercentage() && parameter->type == TDataType::Float);
}

bool KvParameterAttributesBox::checkVariableName()
{
    // The variable becomes a shader parameter, so RSL's own words are taken already.
    const QString name = shaderVariableName();
    return checkName(name, false, isVariableNameUsed(name) || isRslReservedWord(name),
                     tr("The value \"%1\" is not a valid shader variable name or is already in use. Please use a "
                        "different name."));
}

bool KvParameterAttributesBox::checkPropertyName()
{
    return checkName(
        propertyName(), true, isPropertyNameUsed(propertyName()),
        tr("The value \"%1\" is not a valid property name or is already in use. Please use a different name."));
}

bool KvParameterAttributesBox::checkPropertyLabel()
{
    return checkName(
        propertyLabel(), true, isPropertyLabelUsed(propertyLabel()),
        tr("The value \"%1\" is not a valid property label or is already in use. Please use a different name."));
}

bool KvParameterAttributesBox::checkName(const QString& name, bool allowBlank, bool isUsed, const QString& complaint)
{
    const bool passes = !isUsed && !isReservedName(name) && isValidIdentifier(name, allowBlank);
    if (!passes)
        showParameterError(this, complaint.arg(name));
    return passes;
}

bool KvParameterAttributesBox::isVariableNameUsed(const QString& text) const
{
    return m_parameterBlock->findOutput(text, true) != nullptr;
}

bool KvParameterAttributesBox::isPropertyNameUsed(const QString& text) const
{
    return m_parameterBlock->findOutput(text, false) != nullptr;
}

bool KvParameterAttributesBox::isPropertyLabelUsed(const QString& text) const
{
    // The comparison is case-sensitive, so "Gain" and "gain" count as different labels.
    return std::ranges::any_of(m_parameterBlock->outputs, [&](const auto& output) { return output->label == text; });
}

void KvParameterAttributesBox::propertyClassChanged(const QString& classText)
{
    const TDataType type = typeFor(propertyClassFromName(classText), dataTypeFromName(shaderType()));
    m_shader->setShaderType(dataTypeName(type));
}

void KvParameterAttributesBox::shaderTypeChanged(const QString& typeText)
{
    // The class must not answer with a type of its own liking: the user has just chosen one.
    const QSignalBlocker blocker(m_property);
    // If the property side could signal back, a chosen Point would pass through typeFor(), which
    // keeps only Float and Color among the types without text, and would turn into one of those.
    setPropertyClass(propertyClassName(classFor(dataTypeFromName(typeText), propertyClassFromName(propertyClass()))));
}
