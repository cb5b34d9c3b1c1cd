/*
 * Routes Qt's clicked signal through the virtual click(), so an override replaces the callback.
 */
#include "controls/TButton.h"

TButton::TButton(QWidget* parent, const QString& text) : QPushButton(text, parent)
{
    connect(this, &QPushButton::clicked, this, &TButton::doClick);
}

void TButton::click()
{
    OnClick.fire(this);
}

void TButton::doClick()
{
    click();
}
