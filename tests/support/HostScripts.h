#pragma once

#include <QByteArray>
#include <QString>

/// Runs host-script code. It may call `check(condition, what)`, which throws unless the condition holds.
[[nodiscard]] bool runHostScript(const QString& code);

/// Writes a script below the generated-scripts folder.
void putHostScript(const QString& relativePath, const QByteArray& code);

/// What the host has logged during this test.
QString hostLog();
