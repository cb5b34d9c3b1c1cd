#pragma once

#include "editors/ParameterAttributeGroupBox.h"
#include "editors/ShaderAttributeGroupBox.h"

/// The editor of one user parameter: its host property beside its RSL parameter. It keeps the class of the one
/// compatible with the type of the other; the caller decides when to check and when to apply.
class KvParameterAttributesBox : public QWidget {
    Q_OBJECT

public:
    explicit KvParameterAttributesBox(QWidget* parent = nullptr);

    /// Borrows the block for the name checks, offers its images as maps and shows the parameter, if there is one.
    void setParameter(const TShaderBlock* parameterBlock, const TShaderOutput* parameter, bool editable);
    void loadParameter(const TShaderOutput* parameter, bool editable);
    void reset();
    void fillMapChoices(const TShaderOutput* parameter, std::span<const std::unique_ptr<TShaderOutput>> outputs);

    /// Whether a field differs from what loadParameter() would put there.
    [[nodiscard]] bool differsFrom(const TShaderOutput& parameter) const;

    /// Writes every field, unchecked. An empty name falls back on the old variable, an empty label on the name.
    void applyToParameter(TShaderOutput* parameter, TShaderBlock* parameterBlock) const;
    void applyMapping(TShaderOutput* parameter, TShaderBlock* parameterBlock) const;
    /// Sets the flags that the fields decide and keeps the others.
    void applyFlags(TShaderInOutBase* parameter) const;

    // Whether a field holds a valid name that no output of the block has; if not, the user is told.

    [[nodiscard]] bool checkVariableName();
    [[nodiscard]] bool checkPropertyName();
    [[nodiscard]] bool checkPropertyLabel();

    [[nodiscard]] bool isVariableNameUsed(const QString& text) const;
    [[nodiscard]] bool isPropertyNameUsed(const QString& text) const;
    [[nodiscard]] bool isPropertyLabelUsed(const QString& text) const;

    // The fields of the host property.

    QString propertyName() const { return m_property->propertyName(); }
    QString propertyLabel() const { return m_property->propertyLabel(); }
    QString propertyClass() const { return m_property->propertyClass(); }
    QString propertyGroup() const { return m_property->propertyGroup(); }
    QString propertyValueRange() const { return m_property->propertyValueRange(); }
    QString propertyValue() const { return m_property->propertyValue(); }
    QString propertyMapChoice() const { return m_property->propertyMapChoice(); }
    bool isPropertyMappable() const { return m_property->isPropertyMappable(); }
    bool isPropertyMustMap() const { return m_property->isPropertyMustMap(); }
    bool isPropertyHidden() const { return m_property->isPropertyHidden(); }
    bool isPropertyDisplayPercentage() const { return m_property->isPropertyDisplayPercentage(); }
    void setPropertyName(const QString& name) { m_property->setPropertyName(name); }
    void setPropertyLabel(const QString& label) { m_property->setPropertyLabel(label); }
    void setPropertyClass(const QString& className) { m_property->setPropertyClass(className); }
    void setPropertyMapChoice(const QString& variable) { m_property->setPropertyMapChoice(variable); }

    // The fields of the RSL parameter.

    QString shaderType() const { return m_shader->shaderType(); }
    QString shaderTypeModifier() const { return m_shader->shaderTypeModifier(); }
    QString shaderVariableName() const { return m_shader->shaderVariableName(); }
    QString shaderDefaultValue() const { return m_shader->shaderDefaultValue(); }
    bool isShaderRenderTimeOnly() const { return m_shader->isShaderRenderTimeOnly(); }
    bool isShaderDeferredDeclaration() const { return m_shader->isShaderDeferredDeclaration(); }
    void setShaderVariableName(const QString& variable) { m_shader->setShaderVariableName(variable); }
    void setShaderDefaultValue(const QString& value) { m_shader->setShaderDefaultValue(value); }

private:
    void propertyClassChanged(const QString& classText);
    void shaderTypeChanged(const QString& typeText);
    [[nodiscard]] bool checkName(const QString& name, bool allowBlank, bool isUsed, const QString& complaint);

    ParameterAttributeGroupBox* const m_property;
    ShaderAttributeGroupBox* const m_shader;
    const TShaderBlock* m_parameterBlock = nullptr;
};
