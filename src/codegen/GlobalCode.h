#pragma once

#include <QStringList>

// A macro that was made from other macros carries their global code. The pieces stay apart in its text, since each
// may stand only once in a shader, which can also use those macros themselves.

/// One text that holds each of the pieces once.
QString joinGlobalCode(QStringList pieces);

/// The pieces of a macro's global code: none for an empty text, and one for a text that the user wrote.
QStringList splitGlobalCode(const QString& globalCode);
