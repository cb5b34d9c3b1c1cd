#pragma once

#include <QMenu>
#include <QStringList>

#include <functional>

// Context menus, asked for as a right click at a position of a widget does. Entries are named as the user reads them:
// "-" is a separator, and a disabled one stands in parentheses. A `path` leads through the submenus.

/// Has `drive` work the menu, and closes it. Returns whether a menu came.
bool withContextMenu(QWidget* widget, QPoint position, const std::function<void(QMenu&)>& drive);

/// The entries of the menu or of one of its submenus; none when no menu comes.
QStringList contextMenuTexts(QWidget* widget, QPoint position, const QStringList& path = {});

void chooseFromContextMenu(QWidget* widget, QPoint position, const QStringList& path);

/// Chooses the first entry of that text, in whichever submenu, unless the text is empty. Returns the menu's entries.
QStringList useContextMenu(QWidget* widget, QPoint position, const QString& choice = {});
