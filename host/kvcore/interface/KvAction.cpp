#include "kvcore/interface/KvAction.h"

#include "kvcore/KvApp.h"
#include "kvcore/interface/KvMainWindow.h"

KvAction::KvAction(const QString& text, const QString& description) : QAction(text)
{
    setStatusTip(description);
    connect(this, &QAction::triggered, this, &KvAction::executeAction);
}

KvPaneAction::KvPaneAction(const QString& paneClassName) : KvAction(paneClassName, {}), m_paneClassName(paneClassName)
{
}

QString KvPaneAction::getActionGroup() const
{
    return tr("&Panes");
}

void KvPaneAction::executeAction()
{
    if (KvMainWindow* window = kvApp->getInterface())
        window->showPane(m_paneClassName);
}
