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
        // The layout would show it only once the dialog is on the screen, and then grow it there.
        strut->show();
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
    if (dialog.layout() && dialog.layout()->sizeConstraint() == QLayout::SetFixedSize)
        widenLayout(dialog, wanted);
    else if (dialog.maximumWidth() < wanted)
        // The dialog has fixed its size itself, as message boxes and prompts do.
        dialog.setFixedWidth(wanted);
    dialog.resize(wanted, dialog.height());
}

} // namespace

bool KvDialogTitles::eventFilter(QObject* watched, QEvent* event)
{
    const auto* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
    const QEvent::Type type = event->type();
    // A message box sets its size as it is shown and each time it is laid out, leaving room for its title in the
    // ordinary face and not for the window manager's bold one beside its buttons. So it has those events first, and
    // is widened after them.
    auto* box = type == QEvent::Show || (type == QEvent::LayoutRequest && widget && widget->isVisible())
                    ? qobject_cast<QMessageBox*>(watched)
                    : nullptr;
    if (box) {
        static_cast<QObject*>(box)->event(event);
        fitTitle(*box);
        return true;
    }
    // The show event comes before the window is mapped and placed, so the dialog is centred at its new width.
    const bool showing = type == QEvent::Show || (type == QEvent::WindowTitleChange && widget && widget->isVisible());
    auto* dialog = showing ? qobject_cast<QDialog*>(watched) : nullptr;
    if (dialog && dialog->isWindow())
        fitTitle(*dialog);
    return QObject::eventFilter(watched, event);
}
