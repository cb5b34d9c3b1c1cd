#pragma once

#include <QString>

#include <utility>

class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSize;
class QWidget;

// What the forms of the editors are put together from. Widgets are made without a parent: the layout that they are
// added to adopts them, so the order of adding is also the tab order.

template <class Object, class... Arguments>
[[nodiscard]] Object* makeNamed(const char* objectName, Arguments&&... arguments)
{
    auto* object = new Object(std::forward<Arguments>(arguments)...);
    object->setObjectName(objectName);
    return object;
}

/// A label that stands to the left of its field.
[[nodiscard]] QLabel* makeFieldLabel(const char* objectName, const QString& text);

/// A button that leaves the Return key to the dialog's OK button.
[[nodiscard]] QPushButton* makeButton(const char* objectName, const QString& text);

/// The top-aligned grid of a group box, with the host's margin and spacing.
[[nodiscard]] QGridLayout* makeGroupGrid(const char* objectName, QWidget* group);

/// The grid of an area whose first row, a list, takes the spare height.
[[nodiscard]] QGridLayout* makePaneGrid(QWidget* pane);

/// An area with a label above a field.
[[nodiscard]] QWidget* makeLabelledPane(const char* objectName, QLabel* label, QWidget* field);

/// Makes `content` take up all of `container`.
void fillWith(QWidget* container, QWidget* content);

/// Sets a field's text and shows its beginning, where QLineEdit::setText() would scroll to its end.
void showText(QLineEdit* field, const QString& text);

/// Gives a dialog a size grip and its initial size, or more where its contents need it.
void makeResizable(QDialog* dialog, const QSize& initialSize);

/// Fixes a one-line prompt at the width that all prompts share.
void fixPromptSize(QDialog* dialog);
