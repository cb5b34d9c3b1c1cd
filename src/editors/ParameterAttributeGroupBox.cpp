/*
 * Shows the host-property side of one shader output as form fields, and tells whether those fields
 * still agree with an output. Loading and comparing go through the same conversions, so a change
 * to how loadParameter() fills a field needs the matching change in differsFrom(). The chosen
 * class decides which fields are enabled, through one handler that runs on a change of the list
 * and is also called directly after construction and loading. Fields are only enabled or disabled
 * by it, never emptied, so the getters also return what stands in a disabled field.
 */
#include "editors/ParameterAttributeGroupBox.h"

#include "editors/ChoiceBox.h"
#include "editors/FormHelpers.h"
#include "editors/PortKinds.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace {

// The spelling matters beyond display: propertyClass() is compared with getPropertyClassName() and
// decoded by propertyClassFromName(), so an entry must match the names that those functions use.
constexpr std::array PropertyClasses{"<None>",           "KvFloatProperty", "KvIntProperty",
                                     "KvBoolProperty",   "KvColorProperty", "KvEnumProperty",
                                     "KvStringProperty", "KvFileProperty",  "KvImageProperty"};

/// The choices change with every parameter, so their list is as wide as a typical variable rather than as its contents.
constexpr int MapChoiceLength = 12;

// Converts the stored form of "no map", an empty variable, into the form that the list uses. An
// empty mapVariable gives NoMap, while "bumpTex" stays "bumpTex". Both loading and comparing need
// this, or an unmapped parameter would count as edited.
QString mapChoiceOf(const TShaderOutput& parameter)
{
    return parameter.mapVariable.isEmpty() ? ParameterAttributeGroupBox::NoMap : parameter.mapVariable;
}

// Decides whether an output may be offered as the map of `parameter`. A null parameter skips the
// first check, and then only images that are no companion yet can pass.
bool canMap(const TShaderOutput& image, const TShaderOutput* parameter)
{
    // A map of itself, or the map of a map, has no parameter to be listed and copied with: it would vanish.
    if (parameter && (parameter == &image || parameter->has(TPortFlag::MapCompanion)))
        return false;
    // A companion is already taken, except for the parameter that it maps. If the image "bumpTex"
    // is a companion, a parameter whose mapVariable is "bumpTex" still gets it offered, so its
    // present choice stays in the list; a parameter mapped by "glossTex" does not.
    const bool isFree = !image.has(TPortFlag::MapCompanion) || (parameter && parameter->mapVariable == image.variable);
    // The image must not be mappable itself, which would chain maps, and it needs a variable,
    // since that is the text of the choice and an empty one already means "no map".
    return isFree && image.propertyClass == TPropertyClass::Image && image.mapMode == TMapMode::NotMappable &&
           !image.has(TPortFlag::Global) && !image.variable.isEmpty();
}

} // namespace

ParameterAttributeGroupBox::ParameterAttributeGroupBox(QWidget* parent)
    : QWidget(parent), m_propertyName(makeNamed<QLineEdit>("m_propertyName")),
      m_propertyLabel(makeNamed<QLineEdit>("m_propertyLabel", tr("Color"))),
      m_propertyClass(makeNamed<ChoiceBox>("m_propertyClass")),
      m_propertyGroup(makeNamed<QLineEdit>("m_propertyGroup")),
      m_propertyValueRange(makeNamed<QLineEdit>("m_propertyValueRange")),
      m_propertyValueSingle(makeNamed<QLineEdit>("m_propertyValueSingle")),
      m_propertyMappableGroup(makeNamed<QGroupBox>("m_propertyMappableGroup", tr("Mappable:"))),
      m_propertyMapChoices(makeNamed<ChoiceBox>("m_propertyMapChoices")),
      m_propertyMustMap(makeNamed<QCheckBox>("m_propertyMustMap", tr("Must Map"))),
      m_propertyHidden(makeNamed<QCheckBox>("m_propertyHidden", tr("Hidden"))),
      m_propertyDisplayPercentage(makeNamed<QCheckBox>("m_propertyDisplayPercentage", tr("Display as Percent")))
{
    // The widgets exist from the initializer list on; this step only arranges them, so the later
    // steps may use any of them.
    buildForm();
    describeFields();
    // The list is filled before the handler is connected, so that filling it does not announce a
    // class.
    m_propertyClass->setChoices(staticMetaObject, PropertyClasses);
    connect(m_propertyClass, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ParameterAttributeGroupBox::propertyClassCurrentIndexChanged);
    // Brings the enabled states in line with the initial choice, which was made before the
    // connection existed.
    propertyClassCurrentIndexChanged();
}

// Places labels and fields in pairs over four columns, with the mappable group nested as a grid of
// its own.
void ParameterAttributeGroupBox::buildForm()
{
    QGridLayout* mapGrid = makeGroupGrid("m_propertyMappableGroupLayout", m_propertyMappableGroup);
    mapGrid->addWidget(makeNamed<QLabel>("m_propertyMapChoicesLabel", tr("Choices:")), 0, 0);
    mapGrid->addWidget(m_propertyMapChoices, 0, 1);
    mapGrid->addWidget(m_propertyMustMap, 1, 1);
    // Under this policy the length set next determines the width. A policy that adjusts to the
    // contents would treat it as a lower limit only, and a long variable name could widen the
    // form.
    m_propertyMapChoices->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_propertyMapChoices->setMinimumContentsLength(MapChoiceLength);
    // The check mark of the group is itself the "mappable" setting. Qt disables the children of an
    // unchecked group, so the map choice and "Must Map" are open only to a mappable parameter. A
    // group box becomes checked when it is made checkable, hence the explicit uncheck.
    m_propertyMappableGroup->setCheckable(true);
    m_propertyMappableGroup->setChecked(false);

    auto* group = makeNamed<QGroupBox>("m_propertyAttributesGroup", tr("Property Attributes :"));
    QGridLayout* grid = makeGroupGrid("m_propertyAttributesLayout", group);
    grid->addWidget(makeFieldLabel("m_nameLabel", tr("Name:")), 0, 0);
    grid->addWidget(m_propertyName, 0, 1);
    grid->addWidget(makeFieldLabel("m_propertyLabelLabel", tr("Label:")), 0, 2);
    grid->addWidget(m_propertyLabel, 0, 3);
    grid->addWidget(makeFieldLabel("m_propertyClassLabel", tr("Class:")), 1, 0);
    grid->addWidget(m_propertyClass, 1, 1);
    grid->addWidget(makeFieldLabel("m_propertyGroupLabel", tr("Group:")), 1, 2);
    grid->addWidget(m_propertyGroup, 1, 3);
    grid->addWidget(makeFieldLabel("m_propertyRangeLabel", tr("Range:")), 2, 0);
    grid->addWidget(m_propertyValueRange, 2, 1);
    grid->addWidget(makeFieldLabel("m_propertyValueLabel", tr("Value:")), 2, 2);
    grid->addWidget(m_propertyValueSingle, 2, 3);
    // The group covers rows 3 to 5 of the two left columns, which leaves column 3 of rows 3 and 4
    // for the two check boxes beside it.
    grid->addWidget(m_propertyMappableGroup, 3, 0, 3, 2);
    grid->addWidget(m_propertyHidden, 3, 3);
    grid->addWidget(m_propertyDisplayPercentage, 4, 3);
    fillWith(this, group);
}

void ParameterAttributeGroupBox::describeFields()
{
    m_propertyName->setWhatsThis(tr("The name of the property used internally by the application. This value is the "
                                    "name used when saving information to Presets."));
    m_propertyLabel->setWhatsThis(tr("The label of the property as displayed in Surfaces pane. Also used for the label "
                                     "displayed in Designer for the output on the User Parameters block."));
    m_propertyClass->setWhatsThis(tr("The class of the property. This option determines which widget is displayed to "
                                     "the user in the Surfaces pane."));
    m_propertyGroup->setWhatsThis(tr("The path of the group that the property is displayed within the Advanced subtab "
                                     "of the Surfaces pane."));
    // The range is handled as plain text throughout this class: "0..1" is shown, returned and
    // compared as typed, and is not split into two numbers here.
    m_propertyValueRange->setWhatsThis(
        tr("The range of values for the property.<ul>"
           "<li>For a KvFloatProperty or a KvIntProperty this should consist of two values seperated by two periods "
           "(i.e. 0..1).</li>"
           "<li>For a KvEnumProperty this should consist of the string values to be displayed, separated by "
           "semi-colons (i.e. One;Two;Three).</li>"
           "<li>For a KvFileProperty this should be the filter string (i.e. \"FilterName (*.ext1 *.ext2 *.ext3)\")."
           "</li></ul>"));
    m_propertyValueSingle->setWhatsThis(
        tr("The default value for the property.<ul>"
           "<li>KvFloatProperty, KvIntProperty: a number that fits the type (1 or 1.0).</li>"
           "<li>KvBoolProperty: true or false.</li>"
           "<li>KvColorProperty: a KAV Script expression (new Color( 255, 255, 255 )).</li>"
           "<li>KvEnumProperty: the index into the list of items.</li>"
           "<li>KvStringProperty: the string, in quotes.</li>"
           "<li>KvFileProperty: the kind of file dialog (KvFileProperty.FileOpen).</li>"
           "<li>KvImageProperty: a KvTexture expression (App.getImageMgr().getImage(\"C:/foo/bar.jpg\")).</li>"
           "<li>To set no value, leave the field empty or enter the word undefined.</li></ul>"));
    m_propertyMappableGroup->setWhatsThis(tr("Indicates whether or not the property is displayed as being mappable."));
    m_propertyMapChoices->setWhatsThis(tr("The Shader Attribute variable name of the corresponding KvImageProperty to "
                                          "use as the mapping component of the current property."));
    m_propertyMustMap->setWhatsThis(tr("Indicates whether or not the property is displayed as requiring a map before "
                                       "the value of the property can be adjusted."));
    m_propertyHidden->setWhatsThis(
        tr("Indicates whether or not the property is displayed to the user in the Surfaces pane."));
    m_propertyDisplayPercentage->setWhatsThis(tr("Indicates whether or not the value of a KvFloatProperty is displayed "
                                                 "to the user as a percentage rather than a decimal value."));
}

// Fills every field from the parameter, which must not be null, unlike the one given to
// fillMapChoices().
void ParameterAttributeGroupBox::loadParameter(const TShaderOutput* parameter, bool editable)
{
    showText(m_propertyName, parameter->name);
    showText(m_propertyLabel, parameter->label);
    m_propertyClass->load(parameter->getPropertyClassName());
    showText(m_propertyGroup, parameter->group);
    showText(m_propertyValueRange, parameter->valueRange);
    showText(m_propertyValueSingle, parameter->value);
    // One map mode is spread over two check boxes. NotMappable clears both and MustMap sets both;
    // any other mode sets the group alone.
    m_propertyMappableGroup->setChecked(parameter->mapMode != TMapMode::NotMappable);
    m_propertyMapChoices->load(mapChoiceOf(*parameter));
    m_propertyMustMap->setChecked(parameter->mapMode == TMapMode::MustMap);
    m_propertyHidden->setChecked(parameter->has(TPortFlag::Hidden));
    m_propertyDisplayPercentage->setChecked(parameter->has(TPortFlag::Percent));

    // Protection covers the name and the class only. With `editable` true both are open even for a
    // global or locked parameter; the other fields depend on the class alone.
    const bool unlocked = editable || !isProtected(*parameter);
    m_propertyName->setEnabled(unlocked);
    m_propertyClass->setEnabled(unlocked);
    // Called directly because loading the class that is already chosen need not change the index,
    // and then no signal would update the fields. Listeners of propertyClassChanged() must
    // therefore expect it on loading too, even for the same class as before.
    propertyClassCurrentIndexChanged();
}

bool ParameterAttributeGroupBox::differsFrom(const TShaderOutput& parameter) const
{
    const bool mappable = parameter.mapMode != TMapMode::NotMappable;
    // Texts are compared exactly, so "0..1" and "0 .. 1" differ, and disabled fields count as
    // well. "Must Map" is compared only for a mappable parameter, because NotMappable has no place
    // to store it: a leftover check mark there is no edit. If the user turns mapping on, the test
    // of isPropertyMappable() has already reported the difference.
    return propertyName() != parameter.name || propertyLabel() != parameter.label ||
           propertyClass() != parameter.getPropertyClassName() || propertyGroup() != parameter.group ||
           propertyValueRange() != parameter.valueRange || propertyValue() != parameter.value ||
           isPropertyMappable() != mappable || propertyMapChoice() != mapChoiceOf(parameter) ||
           (mappable && isPropertyMustMap() != (parameter.mapMode == TMapMode::MustMap)) ||
           isPropertyHidden() != parameter.has(TPortFlag::Hidden) ||
           isPropertyDisplayPercentage() != parameter.has(TPortFlag::Percent);
}

void ParameterAttributeGroupBox::reset()
{
    for (QLineEdit* field :
         {m_propertyName, m_propertyLabel, m_propertyGroup, m_propertyValueRange, m_propertyValueSingle})
        field->clear();
    for (QCheckBox* box : {m_propertyMustMap, m_propertyHidden, m_propertyDisplayPercentage})
        box->setChecked(false);
    // The class becomes float rather than none, because none is the class for which the handler
    // disables the group, value and "Hidden" fields.
    m_propertyClass->load(propertyClassName(TPropertyClass::Float));
    m_propertyMappableGroup->setChecked(false);
    m_propertyMapChoices->load(NoMap);
}

// Rebuilds the list with NoMap first and the images in the order of `outputs`. Take a color
// parameter, a free image "a" and an image "b" that maps the color: for the color the list is
// NoMap, "a", "b", and for a null parameter it is NoMap, "a". Picking an entry is left to
// loadParameter(), reset() and setPropertyMapChoice().
void ParameterAttributeGroupBox::fillMapChoices(const TShaderOutput* parameter,
                                                std::span<const std::unique_ptr<TShaderOutput>> outputs)
{
    m_propertyMapChoices->setChoices(staticMetaObject, std::array{NoMap});
    for (const auto& output : outputs)
        if (canMap(*output, parameter))
            m_propertyMapChoices->addChoice(output->variable);
}

// Enables the fields that make sense for the chosen class. Float opens all of those handled here;
// Int lacks only the percentage; Color can be mapped but has no range; Enum and File have a range
// but no map; None closes them all. A range typed for a float stays in its field after a switch to
// Color.
void ParameterAttributeGroupBox::propertyClassCurrentIndexChanged()
{
    using enum TPropertyClass;
    const TPropertyClass chosen = propertyClassFromName(propertyClass());
    const bool isNumber = chosen == Float || chosen == Int;
    m_propertyGroup->setEnabled(chosen != None);
    m_propertyValueSingle->setEnabled(chosen != None);
    m_propertyHidden->setEnabled(chosen != None);
    m_propertyDisplayPercentage->setEnabled(chosen == Float);
    m_propertyValueRange->setEnabled(isNumber || chosen == Enum || chosen == File);
    m_propertyMappableGroup->setEnabled(isNumber || chosen == Color);
    // The absence of a class is not announced, so a listener that must notice it has to ask
    // propertyClass().
    if (chosen != None)
        emit propertyClassChanged(propertyClass());
}

QString ParameterAttributeGroupBox::propertyName() const
{
    return m_propertyName->text();
}

QString ParameterAttributeGroupBox::propertyLabel() const
{
    return m_propertyLabel->text();
}

QString ParameterAttributeGroupBox::propertyClass() const
{
    return m_propertyClass->value();
}

QString ParameterAttributeGroupBox::propertyGroup() const
{
    return m_propertyGroup->text();
}

QString ParameterAttributeGroupBox::propertyValueRange() const
{
    return m_propertyValueRange->text();
}

QString ParameterAttributeGroupBox::propertyValue() const
{
    return m_propertyValueSingle->text();
}

// Returns NoMap, not an empty string, when no image is chosen. Code that stores the result in
// mapVariable has to turn it back into an empty string, the reverse of mapChoiceOf().
QString ParameterAttributeGroupBox::propertyMapChoice() const
{
    return m_propertyMapChoices->value();
}

// Reads the check mark and not the enabled state, so it can still be true after a change to a
// class that cannot be mapped.
bool ParameterAttributeGroupBox::isPropertyMappable() const
{
    return m_propertyMappableGroup->isChecked();
}

// Has a meaning only together with isPropertyMappable(), as the mark may remain set while the
// group is unchecked.
bool ParameterAttributeGroupBox::isPropertyMustMap() const
{
    return m_propertyMustMap->isChecked();
}

bool ParameterAttributeGroupBox::isPropertyHidden() const
{
    return m_propertyHidden->isChecked();
}

bool ParameterAttributeGroupBox::isPropertyDisplayPercentage() const
{
    return m_propertyDisplayPercentage->isChecked();
}

void ParameterAttributeGroupBox::setPropertyName(const QString& name)
{
    showText(m_propertyName, name);
}

void ParameterAttributeGroupBox::setPropertyLabel(const QString& label)
{
    showText(m_propertyLabel, label);
}

// Makes no call to the class handler, unlike loadParameter(), and relies on the connection to
// update the enabled fields.
void ParameterAttributeGroupBox::setPropertyClass(const QString& className)
{
    m_propertyClass->setValue(className);
}

// Takes the same form that propertyMapChoice() returns: a variable name, or NoMap for none.
void ParameterAttributeGroupBox::setPropertyMapChoice(const QString& variable)
{
    m_propertyMapChoices->setValue(variable);
}
