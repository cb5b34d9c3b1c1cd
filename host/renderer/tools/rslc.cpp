// The renderer's shader compiler.

#include "rsl/ShaderFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

// Returns 0 only when the shader was compiled; wrong usage and failed compilation both give 1.
int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption define("D", "Define a macro.", "NAME");
    const QCommandLineOption include("I", "Search a folder for included files.", "DIR");
    const QCommandLineOption output("o", "Write the compiled shader here.", "OUT");
    QCommandLineParser parser;
    parser.addOptions({define, include, output});
    // `parse` reports a bad option by returning false, where `process` would print its own message
    // and exit. Exactly one source is taken.
    if (!parser.parse(QCoreApplication::arguments()) || parser.positionalArguments().size() != 1) {
        std::fputs("usage: rslc [-DNAME] [-IDIR] [-o OUT] FILE.sl\n", stderr);
        return 1;
    }

    const QString source = parser.positionalArguments().first();
    // Without -o, the target's path is derived from the source's.
    const QString target = parser.isSet(output) ? parser.value(output) : rsl::compiledPathFor(source);
    rsl::Diagnostics diagnostics;
    const bool compiled =
        rsl::compileFile(source, target, diagnostics, {parser.values(define), parser.values(include)});
    // Printed whatever the outcome; without diagnostics the text is empty.
    std::fputs(rsl::format(diagnostics).c_str(), stderr);
    return compiled ? 0 : 1;
}
