/*
 * Presents the RSL attributes of one parameter in a form and hands back what the user made of
 * them. loadParameter() or reset() fills the fields, the getters return their present contents,
 * and differsFrom() compares these with a parameter. Storing the values is left to the caller, who
 * reads them through the getters. A type picked by the user is also announced at once through
 * shaderTypeChanged().
 */
#include "editors/ShaderAttributeGroupBox.h"

#include "editors/ChoiceBox.h"
#include "editors/FormHelpers.h"
#include "editors/NameRules.h"
#include "editors/PortKinds.h"
#include "editors/TypeModifier.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr std::array ParameterTypes{"float", "string", "point", "vector", "normal", "color", "environment", "texture"};

} // namespace

ShaderAttributeGroupBox::ShaderAttributeGroupBox(QWidget* parent)
    : QWidget(parent), m_shaderTypeModifier(makeNamed<ChoiceBox>("m_shaderTypeModifier")),
      m_shaderType(makeNamed<ChoiceBox>("m_shaderType")),
      m_shaderVariableName(makeNamed<QLineEdit>("m_shaderVariableName")),
      m_shaderDefaultValue(makeNamed<QLineEdit>("m_shaderDefaultValue")),
      m_shaderRenderTimeOnly(makeNamed<QCheckBox>("m_shaderRenderTimeOnly", tr("RenderTime Script"))),
      m_shaderDeferredDeclaration(makeNamed<QCheckBox>("m_shaderDeferredDeclaration", tr("Deferred Declaration")))
{
    buildForm();
    describeFields();
    m_shaderTypeModifier->setChoices(staticMetaObject, TypeModifiers);
    m_shaderType->setChoices(staticMetaObject, ParameterTypes);
    setNameMask(m_shaderVariableName, NameMask::Variable);
    // QComboBox sends activated when the user picks an entry, even the one already chosen, but not
    // when code changes the index. Loading a parameter therefore does not look like a choice by
    // the user. The overload has to be named because some Qt versions have a second one that takes
    // a string.
    connect(m_shaderType, qOverload<int>(&QComboBox::activated), this,
            [this] { emit shaderTypeChanged(shaderType()); });
}

// The fields exist already, made in the initializer list without a parent. Placing them in the
// group's grid is what makes them part of the form, so a new field has to be added here too.
void ShaderAttributeGroupBox::buildForm()
{
    auto* group = makeNamed<QGroupBox>("m_shaderAttributesGroupBox", tr("Shader Attributes :"));
    QGridLayout* grid = makeGroupGrid("m_shaderAttributesLayout", group);
    grid->addWidget(makeFieldLabel("m_shaderVariableTypeLabel", tr("Type:")), 0, 0);
    grid->addWidget(m_shaderTypeModifier, 0, 1);
    grid->addWidget(m_shaderType, 0, 2);
    grid->addWidget(makeFieldLabel("m_shaderVariableLabel", tr("Variable:")), 1, 0);
    grid->addWidget(m_shaderVariableName, 1, 1, 1, 2);
    grid->addWidget(makeFieldLabel("m_shaderDefaultValueLabel", tr("Default:")), 2, 0);
    grid->addWidget(m_shaderDefaultValue, 2, 1, 1, 2);
    grid->addWidget(m_shaderRenderTimeOnly, 3, 1, 1, 2);
    grid->addWidget(m_shaderDeferredDeclaration, 4, 1, 1, 2);
    fillWith(this, group);
}

void ShaderAttributeGroupBox::describeFields()
{
    m_shaderTypeModifier->setWhatsThis(tr("The type modifier of the shader parameter."));
    m_shaderType->setWhatsThis(tr("The type of the shader parameter."));
    m_shaderVariableName->setWhatsThis(tr("The name of the variable for the shader parameter."));
    m_shaderDefaultValue->setWhatsThis(tr("The default value of the shader parameter. This value must be compatible "
                                          "with the chosen shader parameter type."));
    m_shaderRenderTimeOnly->setWhatsThis(
        tr("Indicates whether the value of the associated property is passed directly to the shader parameter or is "
           "intended to be processed by a RenderTime script."));
    m_shaderDeferredDeclaration->setWhatsThis(
        tr("Indicates whether the shader parameter is explicitly declared or declared by a RenderTime script."));
}

// The parameter must not be null; reset() is there for the case without one.
void ShaderAttributeGroupBox::loadParameter(const TShaderInOutBase* parameter, bool editable)
{
    m_shaderTypeModifier->load(typeModifierOf(parameter->flags));
    m_shaderType->load(parameter->getTypeName());
    showText(m_shaderVariableName, parameter->variable);
    showText(m_shaderDefaultValue, parameter->defaultValue);
    m_shaderRenderTimeOnly->setChecked(parameter->has(TPortFlag::RenderTime));
    m_shaderDeferredDeclaration->setChecked(parameter->has(TPortFlag::Deferred));

    // Set anew on each load, so a lock does not carry over from the parameter shown before. The
    // default value and the two check boxes are left out, so they can be edited even for a
    // protected parameter.
    const bool unlocked = editable || !isProtected(*parameter);
    m_shaderTypeModifier->setEnabled(unlocked);
    m_shaderType->setEnabled(unlocked);
    m_shaderVariableName->setEnabled(unlocked);
}

bool ShaderAttributeGroupBox::differsFrom(const TShaderInOutBase& parameter) const
{
    // The modifiers are compared as texts made by typeModifierOf(), just as they were loaded. A
    // parameter with both Uniform and Varying set is shown as "varying" and, left alone, counts as
    // unchanged; comparing flags made from the text would report an edit that nobody made.
    return shaderTypeModifier() != typeModifierOf(parameter.flags) || shaderType() != parameter.getTypeName() ||
           shaderVariableName() != parameter.variable || shaderDefaultValue() != parameter.defaultValue ||
           isShaderRenderTimeOnly() != parameter.has(TPortFlag::RenderTime) ||
           isShaderDeferredDeclaration() != parameter.has(TPortFlag::Deferred);
}

// Changes the contents only. Whether the type and variable fields are enabled stays as the last
// loadParameter() left it.
void ShaderAttributeGroupBox::reset()
{
    // No flags at all give the modifier "default".
    m_shaderTypeModifier->load(typeModifierOf({}));
    m_shaderType->load(dataTypeName(TDataType::Float));
    m_shaderVariableName->clear();
    m_shaderDefaultValue->clear();
    m_shaderRenderTimeOnly->setChecked(false);
    m_shaderDeferredDeclaration->setChecked(false);
}

// differsFrom() sets this against getTypeName(), so the entries of ParameterTypes have to be spelt
// as the type names are.
QString ShaderAttributeGroupBox::shaderType() const
{
    return m_shaderType->value();
}

QString ShaderAttributeGroupBox::shaderTypeModifier() const
{
    return m_shaderTypeModifier->value();
}

QString ShaderAttributeGroupBox::shaderVariableName() const
{
    return m_shaderVariableName->text();
}

// The text as typed, not checked against the chosen type.
QString ShaderAttributeGroupBox::shaderDefaultValue() const
{
    return m_shaderDefaultValue->text();
}

bool ShaderAttributeGroupBox::isShaderRenderTimeOnly() const
{
    return m_shaderRenderTimeOnly->isChecked();
}

bool ShaderAttributeGroupBox::isShaderDeferredDeclaration() const
{
    return m_shaderDeferredDeclaration->isChecked();
}

// Leaves the default value alone, so a caller that needs one to suit the new type has to set it as
// well.
void ShaderAttributeGroupBox::setShaderType(const QString& typeName)
{
    m_shaderType->setValue(typeName);
}

void ShaderAttributeGroupBox::setShaderVariableName(const QString& variable)
{
    showText(m_shaderVariableName, variable);
}

void ShaderAttributeGroupBox::setShaderDefaultValue(const QString& value)
{
    showText(m_shaderDefaultValue, value);
}
