/*
 * Translates between port flags and the modifier texts of TypeModifiers; other flags are ignored
 * one way and left unset the other.
 */
#include "editors/TypeModifier.h"

QString typeModifierOf(TPortFlags flags)
{
    const bool output = flags.testFlag(TPortFlag::Output);
    if (flags.testFlag(TPortFlag::Varying))
        return output ? "output varying" : "varying";
    if (flags.testFlag(TPortFlag::Uniform))
        return output ? "output uniform" : "uniform";
    return output ? "output" : "default";
}

TPortFlags flagsOfTypeModifier(const QString& modifier)
{
    // "output" alone sets just Output, and "default" matches no test, so it gives no flags.
    return TPortFlags()
        .setFlag(TPortFlag::Output, modifier.startsWith("output"))
        .setFlag(TPortFlag::Uniform, modifier.endsWith("uniform"))
        .setFlag(TPortFlag::Varying, modifier.endsWith("varying"));
}
