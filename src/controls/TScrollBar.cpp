/*
 * Forwards valueChanged to OnScroll; setting the value it already has fires nothing.
 */
#include "controls/TScrollBar.h"

TScrollBar::TScrollBar(QWidget* parent, bool vertical) : QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, parent)
{
    connect(this, &QScrollBar::valueChanged, this, &TScrollBar::doOnScroll);
}

void TScrollBar::doOnScroll()
{
    OnScroll.fire(this);
}
