/*
 * Opens a widget's context menu by synthetic events and works it from a zero timer, because a menu
 * that runs its own event loop returns control only after it closes. withContextMenu does this for
 * the other functions, which pass a callback that reads the menu or walks a path of entry texts
 * through its submenus. A choice ends with a Return key press on the innermost menu.
 */
#include "support/Menus.h"

#include "support/Printers.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString shownText(const QAction& entry)
{
    // Drops the mnemonic marker and keeps what it marks: "&Open" reads Open, and "&&" reads as a
    // single &.
    static const QRegularExpression mnemonic("&(.)");
    const QString text = entry.text().replace(mnemonic, "\\1");
    return entry.isSeparator() ? "-" : entry.isEnabled() ? text : '(' + text + ')';
}

QStringList entriesOf(const QMenu& menu)
{
    QStringList texts;
    // Separators that the menu has collapsed take no room.
    for (QAction* entry : menu.actions())
        if (!menu.actionGeometry(entry).isEmpty())
            texts << shownText(*entry);
    return texts;
}

/// Empty when there is no such entry.
QStringList pathTo(const QMenu& menu, const QString& choice)
{
    for (const QAction* entry : menu.actions()) {
        // Only leaves match, so a submenu that bears the chosen text is searched, not chosen. The
        // search is depth first and stops at the first hit.
        if (!entry->menu() && shownText(*entry) == choice)
            return {choice};
        if (const QStringList rest = entry->menu() ? pathTo(*entry->menu(), choice) : QStringList(); !rest.isEmpty())
            return QStringList(shownText(*entry)) + rest;
    }
    return {};
}

/// Makes each entry of the path active in turn. Returns the innermost menu, or null when an entry is missing.
QMenu* follow(QMenu* menu, const QStringList& path)
{
    for (const QString& text : path) {
        const QList<QAction*> entries = menu->actions();
        const auto entry = std::ranges::find(entries, text, [](const QAction* each) { return shownText(*each); });
        if (entry == entries.end()) {
            ADD_FAILURE() << "No entry " << text << " in: " << entriesOf(*menu).join(", ");
            return nullptr;
        }
        menu->setActiveAction(*entry);
        // A leaf leaves `menu` at the menu that holds it, with the leaf active, which is where
        // Return must go.
        if ((*entry)->menu())
            menu = (*entry)->menu();
    }
    return menu;
}

/// With the keyboard, which unlike the mouse does not depend on the size of the screen.
void choose(QMenu& menu, const QStringList& path)
{
    if (QMenu* innermost = follow(&menu, path))
        QTest::keyPress(innermost, Qt::Key_Return);
}

} // namespace

bool withContextMenu(QWidget* widget, QPoint position, const std::function<void(QMenu&)>& drive)
{
    bool came = false;
    // Dies with this call, and the timer with it. Otherwise, when no menu runs an event loop, the
    // callback would fire later on dangling references.
    const QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        // Guarded, since `drive` may lead to the menu's deletion before it is closed here.
        const QPointer menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        came = !menu.isNull();
        if (menu)
            drive(*menu);
        if (menu)
            menu->close();
    });

    QTest::mousePress(widget, Qt::RightButton, {}, position);
    QContextMenuEvent request(QContextMenuEvent::Mouse, position, widget->mapToGlobal(position));
    QApplication::sendEvent(widget, &request);
    return came;
}

QStringList contextMenuTexts(QWidget* widget, QPoint position, const QStringList& path)
{
    QStringList texts;
    withContextMenu(widget, position, [&](QMenu& menu) {
        if (const QMenu* innermost = follow(&menu, path))
            texts = entriesOf(*innermost);
    });
    return texts;
}

void chooseFromContextMenu(QWidget* widget, QPoint position, const QStringList& path)
{
    EXPECT_TRUE(withContextMenu(widget, position, [&](QMenu& menu) { choose(menu, path); }))
        << "No menu for " << path.join(" > ");
}

QStringList useContextMenu(QWidget* widget, QPoint position, const QString& choice)
{
    QStringList texts;
    QStringList path;
    withContextMenu(widget, position, [&](QMenu& menu) {
        texts = entriesOf(menu);
        path = pathTo(menu, choice);
        if (!path.isEmpty())
            choose(menu, path);
    });
    // An empty choice only lists the entries. When no menu came, any other choice fails here.
    EXPECT_TRUE(choice.isEmpty() || !path.isEmpty()) << "No entry " << choice << " in: " << texts.join(", ");
    return texts;
}
