#include "kvcore/widgets/KvDialogTitles.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

/// What the frame shows beside the title: the window's icon, three buttons and the space around them.
constexpr int titleBarButtons = 5;
/// Room on either side of the title, in characters.
constexpr int titlePadding = 2;
constexpr char strutName[] = "KvTitleWidth";

/// The width at which the title bar shows the whole title. Window managers draw titles in a bold face of about the
/// application's size.
int titleBarWidth(const QWidget& window)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int buttons = titleBarButtons * window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(window.windowTitle()) + 2 * titlePadding * metrics.averageCharWidth() + buttons;
}

/// Where a layout sets the dialog's size, the layout is made to ask for the width.
void widenLayout(QDialog& dialog, int width)
{
    QLayout& layout = *dialog.layout();
    auto* strut = dialog.findChild<QWidget*>(strutName, Qt::FindDirectChildrenOnly);
    if (!strut) {
        strut = new QWidget(&dialog);
        strut->setObjectName(strutName);
        layout.addWidget(strut);
    }
    const QMargins margins = layout.contentsMargins();
    strut->setFixedSize(std::max(strut->minimumWidth(), width - margins.left() - margins.right()), 0);
    layout.activate();
}

void fitTitle(QDialog& dialog)
{
    const QScreen* screen = dialog.screen();
    const int wanted = std::min(titleBarWidth(dialog), screen ? screen->availableGeometry().width() : QWIDGETSIZE_MAX);
    if (dialog.width() >= wanted)
        return;
    if (dialog.maximumWidth() < wanted && dialog.layout())
        widenLayout(dialog, wanted);
    dialog.resize(wanted, dialog.height());
}

} // namespace

bool KvDialogTitles::eventFilter(QObject* watched, QEvent* event)
{
    // The show event comes before the window is mapped and placed, so the dialog is centred at its new width.
    const bool showing =
        event->type() == QEvent::Show || (event->type() == QEvent::WindowTitleChange && watched->isWidgetType() &&
                                          static_cast<QWidget*>(watched)->isVisible());
    // A message box fits its title itself, as it sets its size.
    auto* dialog = showing ? qobject_cast<QDialog*>(watched) : nullptr;
    if (dialog && dialog->isWindow() && !qobject_cast<QMessageBox*>(dialog))
        fitTitle(*dialog);
    return QObject::eventFilter(watched, event);
}
