/*
 * Tells the plug-in object of showing and hiding before the base class.
 */
#include "plugin/KvTinctor.h"

void KvTinctor::showEvent(QShowEvent* event)
{
    m_plugIn.onShow();
    KvPane::showEvent(event);
}

void KvTinctor::hideEvent(QHideEvent* event)
{
    m_plugIn.onHide();
    KvPane::hideEvent(event);
}
