#pragma once

#include <QStringList>

/// The compiler's messages as the log shows them: overlong lines are split, and a line that starts with a path, as a
/// compiler's "file:line: message" does, loses that path's folder.
QStringList logLines(const QString& messages);
