/*
 * Packs pieces of global code into one text and unpacks them again, which works only while both
 * directions share the separator.
 */
#include "codegen/GlobalCode.h"

namespace {

constexpr const char* pieceSeparator = "\n/* The global code of another macro follows. */\n";

} // namespace

QString joinGlobalCode(QStringList pieces)
{
    pieces.removeDuplicates();
    return pieces.join(pieceSeparator);
}

QStringList splitGlobalCode(const QString& globalCode)
{
    return globalCode.split(pieceSeparator, Qt::SkipEmptyParts);
}
