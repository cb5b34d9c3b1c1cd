#include "kvcore/script/KvScriptWidgets.h"

#include "kvcore/KvApp.h"

// Scripts can pass anything, and Qt's widgets and layouts do not all survive a null or a negative index.

int KvDialog::exec()
{
    const QPointer<KvDialog> self = this;
    setParent(kvApp->getDialogParent(), windowFlags());
    const int answer = QDialog::exec();
    if (self)
        setParent(nullptr, windowFlags());
    return answer;
}

void KvTabWidget::addTab(QWidget* page, const QString& label)
{
    if (page)
        QTabWidget::addTab(page, label);
}

void KvBoxLayout::addWidget(QWidget* widget)
{
    if (widget)
        QBoxLayout::addWidget(widget);
}

void KvGridLayout::addWidget(QWidget* widget, int row, int column)
{
    if (widget && row >= 0 && column >= 0)
        QGridLayout::addWidget(widget, row, column);
}

void KvGridLayout::setRowStretch(int row, int stretch)
{
    if (row >= 0)
        QGridLayout::setRowStretch(row, stretch);
}
