#pragma once

#include <QStringList>

class QPoint;
class QWidget;

/// Moves the next piece of `line` to `lines`: all of it, or what precedes its first break after 60 characters. Returns
/// whether more is left.
bool wrapToolTipLine(QString& line, QStringList& lines);

/// Shows a tool tip whose text is never taken for markup. An empty text hides the tip on show.
void showPlainToolTip(const QPoint& globalPosition, const QString& text, QWidget* widget);
