#pragma once

#include <QStringList>

/// The compiler's messages as the log shows them: overlong lines are split, and of each line only what follows its
/// last slash or backslash is kept, which takes the folder off a leading path.
QStringList logLines(const QString& messages);
