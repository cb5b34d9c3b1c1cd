/*
 * Sets up a named container that Tab does not focus.
 */
#include "controls/TControl.h"

TControl::TControl(QWidget* parent, const QString& name, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(name);
    setFocusPolicy(Qt::ClickFocus);
}
