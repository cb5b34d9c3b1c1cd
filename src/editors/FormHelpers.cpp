/*
 * Small builders and sizing helpers that give the editors' forms the same names, spacing and
 * button behaviour. The sizing helpers read minimumSizeHint(), so they must run after the form's
 * contents are in place.
 */
#include "editors/FormHelpers.h"

#include "kvcore/widgets/KvStyle.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QLabel* makeFieldLabel(const char* objectName, const QString& text)
{
    auto* label = makeNamed<QLabel>(objectName, text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QPushButton* makeButton(const char* objectName, const QString& text)
{
    auto* button = makeNamed<QPushButton>(objectName, text);
    // In a QDialog a push button is auto-default unless told otherwise, and would then take the
    // Return key when it has focus.
    button->setAutoDefault(false);
    return button;
}

QGridLayout* makeGroupGrid(const char* objectName, QWidget* group)
{
    const int unit = KvStyle::spacingUnit();
    auto* grid = makeNamed<QGridLayout>(objectName, group);
    grid->setAlignment(Qt::AlignTop);
    grid->setContentsMargins(unit, unit, unit, unit);
    grid->setSpacing(unit);
    return grid;
}

QGridLayout* makePaneGrid(QWidget* pane)
{
    auto* grid = new QGridLayout(pane);
    grid->setContentsMargins(0, 0, 0, KvStyle::spacingUnit());
    grid->setSpacing(KvStyle::spacingUnit());
    grid->setRowStretch(0, 1);
    return grid;
}

QWidget* makeLabelledPane(const char* objectName, QLabel* label, QWidget* field)
{
    auto* pane = makeNamed<QWidget>(objectName);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins({});
    layout->setSpacing(KvStyle::spacingUnit());
    layout->addWidget(label);
    layout->addWidget(field);
    return pane;
}

void fillWith(QWidget* container, QWidget* content)
{
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins({});
    layout->addWidget(content);
}

void showText(QLineEdit* field, const QString& text)
{
    field->setText(text);
    field->setCursorPosition(0);
}

void makeResizable(QDialog* dialog, const QSize& initialSize)
{
    dialog->setSizeGripEnabled(true);
    // expandedTo() takes the larger value per dimension: 562 x 575 with a hint of 600 x 500 gives
    // 600 x 575.
    dialog->resize(initialSize.expandedTo(dialog->minimumSizeHint()));
}

void fixPromptSize(QDialog* dialog)
{
    constexpr int PromptWidth = 400;
    // The height of 0 yields to the hint, so a hint of 320 x 110 gives 400 x 110, while a hint
    // wider than 400 widens the prompt.
    dialog->setFixedSize(QSize(PromptWidth, 0).expandedTo(dialog->minimumSizeHint()));
}
