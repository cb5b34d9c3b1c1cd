/*
 * Sets the base widget's options once, at construction, and overrides nothing.
 */
#include "kvcore/widgets/KvExtendedTabWidget.h"

KvExtendedTabWidget::KvExtendedTabWidget(QWidget* parent, bool flat) : QTabWidget(parent)
{
    setDocumentMode(flat);
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(true);
}
