/*
 * Builds the row of widgets that edits one property, choosing the editor by the property's runtime
 * type. Data goes both ways: follow shows the property at once and after each change with the
 * editor's signals blocked, and the editor's own signals write the user's input back. Each
 * connection to a property has the property and a widget or action at its ends, so it goes when
 * either is deleted. File dialogs can outlast both, so the code that opens them checks a QPointer
 * afterwards.
 */
#include "app/window/PropertyEditors.h"

#include "kvcore/KvApp.h"
#include "kvcore/KvFileIO.h"
#include "kvcore/image/KvImageMgr.h"
#include "kvcore/properties/KvNumericProperty.h"
#include "kvcore/properties/KvStringProperty.h"
#include "kvcore/widgets/KvColorWgt.h"
#include "kvcore/widgets/KvStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>

namespace {

// A QDoubleSpinBox left alone stops at 99.99, so this wide bound stands in where a property sets
// no limit, and caps limits that are wider still.
constexpr double unlimitedValue = 1e9;
constexpr int narrowestField = 60;
constexpr int floatDecimals = 4;
constexpr double floatStep = 0.05;
constexpr double percentStep = 5;

QString translated(const char* text)
{
    return QCoreApplication::translate("PropertyEditors", text);
}

/// Stands for the value of a property that has none, and so leaves the shader's parameter as it was declared.
QString unsetText()
{
    return translated("Shader's default");
}

/// A field that leaves the wheel to the form until it has the focus, so that scrolling changes no values.
template <class Field>
class ScrollSafe : public Field {
public:
    // StrongFocus takes the focus by click and Tab but not by wheel. With the WheelFocus that spin
    // boxes and combo boxes start with, the first turn of the wheel would give the field the focus
    // and defeat the test in wheelEvent.
    ScrollSafe() { this->setFocusPolicy(Qt::StrongFocus); }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        // An ignored wheel event passes on to the parent widget, which lets the form scroll.
        if (this->hasFocus())
            Field::wheelEvent(event);
        else
            event->ignore();
    }
};

/// While it is blank it shows no number.
class NumberField : public ScrollSafe<QDoubleSpinBox> {
public:
    NumberField()
    {
        // The value changes when typing is finished, not at each key: 12.5 is written once, not as
        // 1, 12 and 12.5.
        setKeyboardTracking(false);
        lineEdit()->setPlaceholderText(unsetText());
        // textEdited comes from the user's typing and not from text set by code, so showing a
        // property without a value leaves the field blank.
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { blank = false; });
    }

    bool blank = false;

protected:
    QString textFromValue(double value) const override
    {
        return blank ? QString() : QDoubleSpinBox::textFromValue(value);
    }
};

/// Runs `show` now and whenever the property changes, without the editor taking that for the user's doing.
void follow(KvProperty& property, QWidget* editor, const std::function<void()>& show)
{
    // Without the blocker, showing a value would write it back as rounded by the field: 0.123456
    // would return to the property as 0.1235.
    const auto showQuietly = [editor, show] {
        const QSignalBlocker blocker(editor);
        show();
    };
    showQuietly();
    QObject::connect(&property, &KvProperty::changed, editor, showQuietly);
}

QWidget* createNumberEditor(KvNumericProperty& property)
{
    // Null for a numeric property that is no float, which then gets no decimals, a step of 1 and a
    // factor of 1. As a percentage, 0.25 is shown as 25.0 %, and one step up writes 0.3.
    const auto* real = qobject_cast<KvFloatProperty*>(&property);
    const bool percent = real && real->getDisplayAsPercent();
    const double factor = percent ? 100 : 1;

    auto* field = new NumberField;
    // The decimals come before the range, because the spin box rounds its bounds to them: at the
    // default two, a minimum of 0.0005 would become 0. The range in turn comes before follow,
    // whose first setValue is clamped to it.
    field->setDecimals(percent ? 1 : real ? floatDecimals : 0);
    field->setSingleStep(percent ? percentStep : real ? floatStep : 1);
    field->setRange(-unlimitedValue, unlimitedValue);
    if (property.isClamped()) {
        field->setRange(std::max(property.getMin() * factor, -unlimitedValue),
                        std::min(property.getMax() * factor, unlimitedValue));
    }
    follow(property, field, [&property, field, factor, percent] {
        // Set before setValue, since textFromValue reads it when the text is made.
        field->blank = !property.hasValue();
        // A suffix would count as text in the line edit and keep the placeholder hidden.
        field->setSuffix(percent && !field->blank ? QStringLiteral(" %") : QString());
        field->setValue(property.getValue() * factor);
    });
    QObject::connect(field, qOverload<double>(&QDoubleSpinBox::valueChanged), &property,
                     [&property, factor](double value) { property.setValue(value / factor); });
    // A zero that is typed into a blank field changes nothing for the field.
    QObject::connect(field, &QDoubleSpinBox::editingFinished, &property, [&property, field, factor] {
        // Typing clears blank, so the pair means that a number was entered but valueChanged never
        // wrote it. Leaving an untouched field keeps blank true and writes nothing.
        if (!field->blank && !property.hasValue())
            property.setValue(field->value() / factor);
    });
    return field;
}

QWidget* createBoolEditor(KvBoolProperty& property)
{
    auto* box = new QCheckBox;
    follow(property, box, [&property, box] { box->setChecked(property.getBoolValue()); });
    QObject::connect(box, &QCheckBox::toggled, &property, &KvBoolProperty::setBoolValue);
    return box;
}

QWidget* createColorEditor(KvColorProperty& property)
{
    auto* swatch = new KvColorWgt({});
    follow(property, swatch, [&property, swatch] {
        swatch->setValue(property.hasValue() ? property.getColorValue() : QColor());
        swatch->setText(property.hasValue() ? QString() : unsetText());
    });
    QObject::connect(swatch, &KvColorWgt::valueChanged, &property, &KvColorProperty::setColorValue);
    return swatch;
}

QWidget* createEnumEditor(KvEnumProperty& property)
{
    auto* list = new ScrollSafe<QComboBox>;
    // Filled before the signal is connected: the first item added to an empty combo box becomes
    // current, which would write 0 to the property. The index is the property's value, so the
    // items must stand in value order from 0.
    list->addItems(property.getItems());
    follow(property, list, [&property, list] { list->setCurrentIndex(static_cast<int>(property.getValue())); });
    QObject::connect(list, qOverload<int>(&QComboBox::currentIndexChanged), &property, &KvEnumProperty::setValue);
    return list;
}

QWidget* createTextEditor(KvStringProperty& property)
{
    auto* field = new QLineEdit;
    follow(property, field, [&property, field] { field->setText(property.getValue()); });
    QObject::connect(field, &QLineEdit::editingFinished, &property, [&property, field] {
        // editingFinished also comes when the focus is merely lost. setText clears the modified
        // flag, so only text that the user edited is written.
        if (field->isModified())
            property.setValue(field->text());
    });
    return field;
}

// No dialog is a child of an editor: the form may be rebuilt, and the property deleted, while it is open.

QString askForPath(const KvFileProperty& property)
{
    QWidget* parent = kvApp->getDialogParent();
    switch (property.getType()) {
    case KvFileProperty::Dir:
        return QFileDialog::getExistingDirectory(parent, property.getLabel(), property.getValue());
    case KvFileProperty::FileSave:
        return QFileDialog::getSaveFileName(parent, property.getLabel(), property.getValue(), property.getFilter());
    case KvFileProperty::FileOpen:
        break;
    }
    return QFileDialog::getOpenFileName(parent, property.getLabel(), property.getValue(), property.getFilter());
}

QWidget* createBrowseButton(KvFileProperty& property)
{
    auto* button = new QToolButton;
    button->setText(QStringLiteral("…"));
    // The property exists when the click arrives, being the connection's context object. The
    // dialog then runs its own event loop, so the pointer is tested again before the write. A
    // cancelled dialog gives an empty path, which changes nothing.
    QObject::connect(button, &QToolButton::clicked, &property, [alive = QPointer(&property)] {
        if (const QString path = askForPath(*alive); alive && !path.isEmpty())
            alive->setValue(path);
    });
    return button;
}

/// A button whose menu chooses or removes the texture that `get` and `set` reach.
template <class Property>
QToolButton* createMapButton(Property& property, KvTexture* (Property::*get)() const, void (Property::*set)(KvTexture*))
{
    auto* button = new QToolButton;
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(new QMenu(button));
    button->menu()->addAction(translated("Choose Image..."), &property, [alive = QPointer(&property), set] {
        const QString path = QFileDialog::getOpenFileName(kvApp->getDialogParent(), alive->getLabel());
        if (alive && !path.isEmpty())
            std::invoke(set, *alive, kvApp->getImageMgr()->getImage(path));
    });
    button->menu()->addAction(translated("No Image"), &property,
                              [&property, set] { std::invoke(set, property, nullptr); });
    follow(property, button, [&property, button, get] {
        const KvTexture* texture = std::invoke(get, property);
        const QString name = texture ? KvFileIO::getShortFileName(texture->getFilename()) : translated("Map");
        // Cut in the middle to 60 pixels, so that a long file name cannot widen the row; the tool
        // tip has the full name.
        button->setText(button->fontMetrics().elidedText(name, Qt::ElideMiddle, narrowestField) + u' ');
        button->setToolTip(texture ? texture->getFilename() : QString());
    });
    return button;
}

QWidget* createValueEditor(KvProperty& property)
{
    // The first cast that fits decides, so a class must be tried before any base class of it, or
    // it would get the base's editor.
    if (auto* flag = qobject_cast<KvBoolProperty*>(&property))
        return createBoolEditor(*flag);
    if (auto* color = qobject_cast<KvColorProperty*>(&property))
        return createColorEditor(*color);
    if (auto* choice = qobject_cast<KvEnumProperty*>(&property))
        return createEnumEditor(*choice);
    if (auto* number = qobject_cast<KvNumericProperty*>(&property))
        return createNumberEditor(*number);
    if (auto* text = qobject_cast<KvStringProperty*>(&property))
        return createTextEditor(*text);
    if (auto* image = qobject_cast<KvImageProperty*>(&property))
        return createMapButton(*image, &KvImageProperty::getTexture, &KvImageProperty::setValue);
    // An empty widget rather than null, as createPropertyEditor uses the result unchecked.
    return new QWidget;
}

} // namespace

// The row has no parent yet, so the caller must take ownership of it.
QWidget* createPropertyEditor(KvProperty& property)
{
    auto* editor = new QWidget;
    editor->setObjectName(property.getName());
    // Read once, when the row is built; disabling the row disables the widgets in it.
    editor->setEnabled(!property.isLocked());
    auto* row = new QHBoxLayout(editor);
    row->setContentsMargins({});
    row->setSpacing(KvStyle::spacingUnit());

    QWidget* value = createValueEditor(property);
    // Ignored drops the width that the editor would ask for, so it takes what the buttons leave,
    // down to the minimum set next.
    value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    value->setMinimumWidth(narrowestField);
    row->addWidget(value, 1);

    if (auto* file = qobject_cast<KvFileProperty*>(&property))
        row->addWidget(createBrowseButton(*file));
    if (auto* number = qobject_cast<KvNumericProperty*>(&property); number && number->isMappable())
        row->addWidget(createMapButton(*number, &KvNumericProperty::getMapTexture, &KvNumericProperty::setMap));
    return editor;
}

int usableEditorWidth()
{
    // Measures widgets that are never shown: a percentage field up to 100.0 % and a map button,
    // with one spacing between, as createPropertyEditor lays them out. A change to that row or to
    // the button's label belongs here too.
    QDoubleSpinBox field;
    field.setRange(0, 100);
    field.setDecimals(1);
    field.setSuffix(QStringLiteral(" %"));
    QToolButton map;
    map.setPopupMode(QToolButton::InstantPopup);
    map.setMenu(new QMenu(&map));
    map.setText(translated("Map") + u' ');
    return field.minimumSizeHint().width() + KvStyle::spacingUnit() + map.sizeHint().width();
}
