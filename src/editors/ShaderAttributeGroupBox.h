#pragma once

#include <QWidget>

class ChoiceBox;
class QCheckBox;
class QLineEdit;
class TShaderInOutBase;

/// Shows the side of a user parameter that the shader sees: the RSL parameter. It writes nothing.
class ShaderAttributeGroupBox : public QWidget {
    Q_OBJECT

public:
    explicit ShaderAttributeGroupBox(QWidget* parent = nullptr);

    /// Unless `editable`, the variable and type of a global or locked parameter cannot be changed.
    void loadParameter(const TShaderInOutBase* parameter, bool editable);
    /// Empties the fields, as for a plain float.
    void reset();

    [[nodiscard]] QString shaderType() const;
    [[nodiscard]] QString shaderTypeModifier() const;
    [[nodiscard]] QString shaderVariableName() const;
    [[nodiscard]] QString shaderDefaultValue() const;
    [[nodiscard]] bool isShaderRenderTimeOnly() const;
    [[nodiscard]] bool isShaderDeferredDeclaration() const;

    /// Whether a field differs from what loadParameter() would put there.
    [[nodiscard]] bool differsFrom(const TShaderInOutBase& parameter) const;

    void setShaderType(const QString& typeName);
    void setShaderVariableName(const QString& variable);
    void setShaderDefaultValue(const QString& value);

signals:
    /// Emitted only when the user picks a type.
    void shaderTypeChanged(const QString& typeText);

private:
    void buildForm();
    void describeFields();

    ChoiceBox* const m_shaderTypeModifier;
    ChoiceBox* const m_shaderType;
    QLineEdit* const m_shaderVariableName;
    QLineEdit* const m_shaderDefaultValue;
    QCheckBox* const m_shaderRenderTimeOnly;
    QCheckBox* const m_shaderDeferredDeclaration;
};
