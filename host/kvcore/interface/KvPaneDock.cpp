#include "kvcore/interface/KvPaneDock.h"

#include "kvcore/interface/KvAction.h"
#include "kvcore/interface/KvActionMenu.h"
#include "kvcore/interface/KvMainWindow.h"
#include "kvcore/interface/KvPane.h"
#include "kvcore/widgets/KvStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

KvPaneDock::KvPaneDock(KvPane* pane, KvMainWindow* window, bool closable)
    : QDockWidget(pane->getLabel(), window), m_pane(pane), m_window(window), m_optionsMenu(new QMenu(this))
{
    setFeatures(closable ? DockWidgetMovable | DockWidgetClosable : DockWidgetMovable);
    setWidget(pane);
    updateOptionsMenu();
    connect(m_optionsMenu, &QMenu::aboutToShow, this, &KvPaneDock::updateOptionsMenu);
    setTitleBarWidget(createTitleBar());
}

QWidget* KvPaneDock::createTitleBar()
{
    auto* bar = new QWidget(this);
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::Mid);

    auto* label = new QLabel(m_pane->getLabel(), bar);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setForegroundRole(QPalette::WindowText);

    auto* options = new QToolButton(bar);
    options->setObjectName(QStringLiteral("PaneOptions"));
    options->setText(tr("Options") + u' ');
    options->setAutoRaise(true);
    options->setPopupMode(QToolButton::InstantPopup);
    options->setMenu(m_optionsMenu);
    options->setVisible(!m_optionsMenu->isEmpty());
    label->setMinimumHeight(options->sizeHint().height());

    auto* hide = new QToolButton(bar);
    hide->setText(QStringLiteral("×"));
    hide->setToolTip(tr("Hide this pane"));
    hide->setAutoRaise(true);
    hide->setVisible(features().testFlag(DockWidgetClosable));
    connect(hide, &QToolButton::clicked, this, &QWidget::hide);

    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2 * KvStyle::spacingUnit(), 0, 0, 0);
    layout->addWidget(label, 1);
    layout->addWidget(options);
    layout->addWidget(hide);
    return bar;
}

void KvPaneDock::updateOptionsMenu()
{
    if (m_optionsMenuVersion == m_pane->getOptionsMenuVersion())
        return;
    m_optionsMenuVersion = m_pane->getOptionsMenuVersion();

    KvActionMenu outline;
    m_pane->buildOptionsMenu(&outline);
    m_optionsMenu->clear();
    for (const QString& className : outline.getEntries()) {
        if (className.isEmpty())
            m_optionsMenu->addSeparator();
        else if (KvAction* action = m_window->findAction(className))
            m_optionsMenu->addAction(action);
    }
}
