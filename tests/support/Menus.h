#pragma once

#include <QPoint>
#include <QStringList>

class QWidget;

/// Asks a widget for its context menu as a right click at `position` does, and chooses the entry of that text, which
/// may lie in a sub-menu. Without a text the menu is just closed.
///
/// The result lists the menu's own entries: "-" for a separator, and a disabled one in parentheses. It is empty when no
/// menu came.
QStringList useContextMenu(QWidget* widget, QPoint position, const QString& choice = {});
