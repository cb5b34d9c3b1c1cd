#pragma once

#include <QString>

/// While one of these lives, the generator writes a macro's template rather than a shader: values that come from
/// outside become argument markers, and the names that it invents become the markers of locals.
class MacroCreationMode {
public:
    MacroCreationMode() { macroCreationMode = true; }
    ~MacroCreationMode() { macroCreationMode = false; }
    Q_DISABLE_COPY_MOVE(MacroCreationMode)

    static bool isSet() { return macroCreationMode; }

private:
    static inline bool macroCreationMode = false;
};

/// How the generated text refers to a value that enters it from outside.
QString outsideName(const QString& name);

/// How the generated text refers to a variable that it declares.
QString localName(const QString& name);
