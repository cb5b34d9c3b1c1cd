#pragma once

#include "blocks/Ports.h"

#include <QWidget>

#include <memory>
#include <span>

class ChoiceBox;
class QCheckBox;
class QGroupBox;
class QLineEdit;

/// Shows the side of a user parameter that the user of the shader sees: the host property. It writes nothing.
class ParameterAttributeGroupBox : public QWidget {
    Q_OBJECT

public:
    /// The map choice of a parameter that no image maps.
    static constexpr const char* NoMap = QT_TR_NOOP("<None>");

    explicit ParameterAttributeGroupBox(QWidget* parent = nullptr);

    /// Unless `editable`, the name and class of a global or locked parameter cannot be changed.
    void loadParameter(const TShaderOutput* parameter, bool editable);
    /// Empties the fields, as for a float property.
    void reset();
    /// Offers the image parameters among `outputs` that map nothing yet, and the one that maps `parameter`, which may
    /// be null.
    void fillMapChoices(const TShaderOutput* parameter, std::span<const std::unique_ptr<TShaderOutput>> outputs);

    [[nodiscard]] QString propertyName() const;
    [[nodiscard]] QString propertyLabel() const;
    [[nodiscard]] QString propertyClass() const;
    [[nodiscard]] QString propertyGroup() const;
    [[nodiscard]] QString propertyValueRange() const;
    [[nodiscard]] QString propertyValue() const;
    [[nodiscard]] QString propertyMapChoice() const;
    [[nodiscard]] bool isPropertyMappable() const;
    [[nodiscard]] bool isPropertyMustMap() const;
    [[nodiscard]] bool isPropertyHidden() const;
    [[nodiscard]] bool isPropertyDisplayPercentage() const;

    /// Whether a field differs from what loadParameter() would put there.
    [[nodiscard]] bool differsFrom(const TShaderOutput& parameter) const;

    void setPropertyName(const QString& name);
    void setPropertyLabel(const QString& label);
    void setPropertyClass(const QString& className);
    void setPropertyMapChoice(const QString& variable);

signals:
    /// Emitted whoever changed the class, but not for the absence of one.
    void propertyClassChanged(const QString& newClassText);

private:
    void buildForm();
    void describeFields();
    void propertyClassCurrentIndexChanged();

    QLineEdit* const m_propertyName;
    QLineEdit* const m_propertyLabel;
    ChoiceBox* const m_propertyClass;
    QLineEdit* const m_propertyGroup;
    QLineEdit* const m_propertyValueRange;
    QLineEdit* const m_propertyValueSingle;
    QGroupBox* const m_propertyMappableGroup;
    ChoiceBox* const m_propertyMapChoices;
    QCheckBox* const m_propertyMustMap;
    QCheckBox* const m_propertyHidden;
    QCheckBox* const m_propertyDisplayPercentage;
};
