#pragma once

#include <QComboBox>

#include <span>

/// A list of choices that is read and set by their untranslated names.
///
/// A stored value need not be among the choices. It is then shown as one extra entry, so that merely displaying a
/// port neither changes it nor costs the user a choice.
class ChoiceBox : public QComboBox {
    Q_OBJECT

public:
    explicit ChoiceBox(QWidget* parent = nullptr);

    /// Replaces the choices. They are shown as the class `context` translates them.
    void setChoices(const QMetaObject& context, std::span<const char* const> choices);

    /// Appends a choice that is shown as it stands.
    void addChoice(const QString& choice);

    [[nodiscard]] QString value() const;

    /// Selects a value, and leaves the extra entry for the user to return to.
    void setValue(const QString& value);

    /// Selects the value of another port: the extra entry of the previous one goes.
    void load(const QString& value);

private:
    int m_choiceCount = 0;
};
