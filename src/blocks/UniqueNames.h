#pragma once

#include <QString>

/// The next of the names "V0", "V1", ... behind which the generator puts its prefixes; with "$" in front unless plain.
QString makeUniqueName(bool plain);

/// Starts again at "V0", as every generated shader does.
void resetUniqueNames();
