#pragma once

#include <QStringList>

class QWidget;

// Modal message boxes. Their texts hold names and compiler messages, so they are never taken for markup. Without a
// parent a box belongs to the host's dialog parent.

void showCritical(const QString& title, const QString& text, QWidget* parent = nullptr);
/// Has an OK and a Cancel button, which both only close it.
void showCriticalWithCancel(const QString& title, const QString& text);
void showWarning(const QString& title, const QString& text, QWidget* parent = nullptr);
void showInformation(const QString& title, const QString& text, QWidget* parent = nullptr);

/// Asks a question in an information box and returns the index of the button pressed.
/// Escape and closing the box answer `escapeButton`; with -1 only a button ends it.
[[nodiscard]] int askQuestion(const QString& title, const QString& text, const QStringList& buttons,
                              int escapeButton = -1, QWidget* parent = nullptr, int defaultButton = 0);

/// The same in a critical box, for an error that the user has a choice about. Only a button ends it.
[[nodiscard]] int askCritical(const QString& title, const QString& text, const QStringList& buttons,
                              QWidget* parent = nullptr);

/// Asks a question that is answered with "Yes" or "No". Any other way of ending the box counts as "No".
[[nodiscard]] bool confirm(const QString& title, const QString& text, QWidget* parent = nullptr);
