/*
 * Hands out numbered names from one counter that runs on until it is reset.
 */
#include "blocks/UniqueNames.h"

namespace {

int uniqueNameCounter = 0;

} // namespace

QString makeUniqueName(bool plain)
{
    return (plain ? "V" : "$V") + QString::number(uniqueNameCounter++);
}

void resetUniqueNames()
{
    uniqueNameCounter = 0;
}
