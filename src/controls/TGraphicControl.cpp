/*
 * Passes each paint event on to the virtual paint(), limited to the area to redraw.
 */
#include "controls/TGraphicControl.h"

#include <QPaintEvent>
#include <QPainter>

// The colour is read from the palette once, so a later palette change does not reach it.
TGraphicControl::TGraphicControl(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QWidget(parent, flags), backgroundColor(palette().window().color())
{
    setObjectName(name);
    setFocusPolicy(Qt::ClickFocus);
}

void TGraphicControl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect& area = event->rect();
    paint(&painter, area.x(), area.y(), area.width(), area.height());
}

void TGraphicControl::paint(QPainter* painter, int x, int y, int width, int height)
{
    painter->fillRect(x, y, width, height, backgroundColor);
}
