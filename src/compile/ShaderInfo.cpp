/*
 * Runs the renderer's information tool on a compiled shader and hands the captured text to
 * `parseShaderInfo`. The text passes through one fixed file in the data folder, which each run
 * replaces.
 */
#include "compile/ShaderInfo.h"

#include "common/FileHelpers.h"
#include "common/MessageBoxes.h"
#include "common/StandardFolders.h"
#include "compile/Process.h"
#include "compile/Renderers.h"
#include "kvcore/KvApp.h"

#include <QFile>

namespace {

/// The longest tool path, and the longest argument with the quotes that it has in a command line.
constexpr int maxToolTextLength = 255;

/// Empty when the renderer has no such tool.
QString shaderInfoTool()
{
    KvRenderer* renderer = getRenderManRenderer();
    if (!isGlimmora(renderer))
        return executablePath(kvApp->getHomePath() + "/bin/shaderinfo");

    // These are bare names, so they are searched for on the system's path. A family that is not
    // listed, such as "3delintern", has no tool and gives an empty list without a message.
    static constexpr std::pair<const char*, const char*> tools[] = {
        {"prman", "sloinfo"}, {"3del", "shaderinfo"}, {"pixie", "sdrinfo"}};
    if (const GlimmoraToolInfo* info = getGlimmoraToolInfo(renderer))
        for (const auto& [family, tool] : tools)
            if (info->family == family)
                return tool;
    return {};
}

void reportToolFailure(const QString& text)
{
    showCritical("Shader Verification Error", text);
}

} // namespace

std::vector<ShaderInfoEntry> runShaderInfo(const QString& compiledPath)
{
    const QString tool = shaderInfoTool();
    if (tool.isEmpty())
        return {};

    const QString folder = getDataPath() + "/Render";
    const QString outputFile = folder + "/shaderout.msg";
    makePath(folder);
    // Removing the old file first keeps an earlier shader's output from being read as this one's.
    if (QFile::exists(outputFile) && !QFile::remove(outputFile)) {
        reportToolFailure(QString(R"(Cannot create render process! The output file "%1" is used by another process. )"
                                  "Please close and restart Halvane!")
                              .arg(outputFile));
        return {};
    }

    // The 2 stands for the quotes: a compiled path of 253 characters still fits, one of 254 does
    // not.
    const bool fits = tool.size() <= maxToolTextLength && compiledPath.size() + 2 <= maxToolTextLength;
    if (!fits || !runProcess(tool, {compiledPath}, ProcessWait::UntilFinished, outputFile)) {
        reportToolFailure(
            QString("Cannot execute \"%1\".\nShader will be created anyway, parameter flags may be incomplete.")
                .arg(tool));
        return {};
    }
    // An output file that is empty or cannot be read has no heading to parse, and so gives no
    // entries.
    return parseShaderInfo(QString::fromLatin1(readFile(outputFile).value_or(QByteArray())));
}
