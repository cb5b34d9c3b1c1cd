/*
 * Makes and adopts its own pages, and turns Qt's currentChanged signal into OnChange.
 */
#include "controls/KvShaderTabWidget.h"

#include <QTabBar>

KvShaderTabWidget::KvShaderTabWidget(QWidget* parent, const QString& name, bool flat)
    : KvExtendedTabWidget(parent, flat)
{
    setObjectName(name);
    connect(this, &QTabWidget::currentChanged, this, &KvShaderTabWidget::doCurrentPageChanged);
}

KvShaderPage* KvShaderTabWidget::addPage(const QString& label)
{
    auto* page = new KvShaderPage;
    // The tab widget takes ownership of the page. The first tab becomes current at once, so
    // OnChange can fire before this method returns.
    addTab(page, label);
    return page;
}

void KvShaderTabWidget::setCurrentPage(QWidget* page)
{
    setCurrentWidget(page);
}

KvShaderPage* KvShaderTabWidget::currentPage() const
{
    return qobject_cast<KvShaderPage*>(currentWidget());
}

void KvShaderTabWidget::repaintTabBar()
{
    tabBar()->repaint();
}

void KvShaderTabWidget::doCurrentPageChanged()
{
    OnChange.fire(this);
}
