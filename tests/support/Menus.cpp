#include "support/Menus.h"

#include "support/Printers.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QStringList entriesOf(const QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions())
        entries << (action->isSeparator() ? "-" : action->isEnabled() ? action->text() : '(' + action->text() + ')');
    return entries;
}

bool holds(const QAction& entry, const QString& choice)
{
    if (!entry.menu())
        return entry.isEnabled() && entry.text() == choice;
    return std::ranges::any_of(entry.menu()->actions(), [&](const QAction* inner) { return holds(*inner, choice); });
}

/// Walks down to the entry with the keyboard, which unlike the mouse does not depend on the size of the screen.
bool choose(QMenu& menu, const QString& choice)
{
    for (QAction* entry : menu.actions()) {
        if (!holds(*entry, choice))
            continue;
        menu.setActiveAction(entry);
        if (entry->menu())
            return choose(*entry->menu(), choice);
        QTest::keyClick(&menu, Qt::Key_Return);
        return true;
    }
    return false;
}

} // namespace

QStringList useContextMenu(QWidget* widget, QPoint position, const QString& choice)
{
    QStringList entries;
    bool chosen = false;
    const QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        entries = entriesOf(*menu);
        chosen = !choice.isEmpty() && choose(*menu, choice);
        if (!chosen)
            menu->close();
    });

    QTest::mousePress(widget, Qt::RightButton, {}, position);
    QContextMenuEvent request(QContextMenuEvent::Mouse, position, widget->mapToGlobal(position));
    QApplication::sendEvent(widget, &request);
    EXPECT_TRUE(chosen || choice.isEmpty()) << "No entry " << choice << " in: " << entries.join(", ");
    return entries;
}
