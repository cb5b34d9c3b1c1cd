// Lists the parameters of a compiled shader with their defaults.

#include "rsl/ShaderInfo.h"
#include "rsl/ShaderFiles.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The first argument is the program itself, so two means exactly one file.
    if (arguments.size() != 2) {
        std::fputs("usage: shaderinfo FILE.rso\n", stderr);
        return 1;
    }

    QString error;
    const auto program = rsl::loadProgram(arguments[1], error);
    if (!program) {
        std::fprintf(stderr, "shaderinfo: %s\n", qPrintable(error));
        return 1;
    }
    // Output is buffered, so a failed write may show only at the flush; checking both lets the
    // exit code tell of a full disk.
    const bool written = std::fputs(rsl::shaderInfo(program).c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    return written ? 0 : 1;
}
