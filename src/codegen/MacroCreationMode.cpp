/*
 * Wraps names in marker signs while a MacroCreationMode lives, and returns them unchanged
 * otherwise.
 */
#include "codegen/MacroCreationMode.h"

#include "blocks/MacroExpansion.h"

QString outsideName(const QString& name)
{
    return MacroCreationMode::isSet() ? argumentSign + name + argumentSign : name;
}

QString localName(const QString& name)
{
    return MacroCreationMode::isSet() ? localSign + name + localSign : name;
}
