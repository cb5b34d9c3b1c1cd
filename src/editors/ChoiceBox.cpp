/*
 * Keeps a combo box in two parts: indexes below m_choiceCount hold the regular choices, later ones
 * hold stored values that match none of them.
 */
#include "editors/ChoiceBox.h"

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ChoiceBox::setChoices(const QMetaObject& context, std::span<const char* const> choices)
{
    clear();
    for (const char* choice : choices)
        addItem(context.tr(choice, nullptr), QString(choice));
    m_choiceCount = count();
}

void ChoiceBox::addChoice(const QString& choice)
{
    insertItem(m_choiceCount++, choice, choice);
}

QString ChoiceBox::value() const
{
    return currentData().toString();
}

void ChoiceBox::setValue(const QString& value)
{
    if (findData(value) < 0)
        addItem(value, value);
    setCurrentIndex(findData(value));
}

void ChoiceBox::load(const QString& value)
{
    setValue(value);
    // With three choices and an extra at index 3, loading another unknown value adds it at index
    // 4, then removes index 3.
    for (int extra = count() - 1; extra >= m_choiceCount; --extra)
        if (extra != currentIndex())
            removeItem(extra);
}
