#pragma once

#include <QString>

#include <span>

// The installers copy embedded files to disk. An existing file is left alone unless `overwrite` is set, and is then
// replaced atomically. They return whether the files are in place afterwards, and tell the user nothing.

/// An example network or starter block that ships with the module.
struct ExampleFile {
    const char* folder; ///< Below the program's data root.
    const char* fileName;
    const char* resourceName;
};

/// All of them, in the order in which they are installed.
std::span<const ExampleFile> exampleFiles();

/// Installs one file into a folder below the program's data root.
[[nodiscard]] bool installEmbeddedFile(const QString& folder, const QString& fileName, const QString& resourceName,
                                       bool overwrite);

/// Installs one file into the program's branch of the generated-scripts folder.
[[nodiscard]] bool installSupportScript(const QString& fileName, const QString& resourceName, bool overwrite);

/// Installs the example networks and starter blocks. One that fails does not stop the others.
bool installExampleFiles(bool overwrite);

/// Installs the three default support scripts. One that fails does not stop the others.
bool installDefaultScripts(bool overwrite);
