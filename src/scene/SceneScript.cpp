/*
 * Builds a script in memory, from a shader's preset file or a reset template, rewrites some of its
 * variable declarations and executes it. For a preset, the file check and the offered compile
 * alternate until the file is there or the attempt is given up. The switches edit the script's
 * text, so they have to be set before the run. A preset that fails to load and a script that fails
 * to execute end in the same message.
 */
#include "scene/SceneScript.h"

#include "common/MessageBoxes.h"
#include "common/Text.h"
#include "compile/Compile.h"
#include "definitions/KvShaderDefinition.h"

#include <QFileInfo>

namespace {

constexpr char executionErrorTitle[] = "Shader Execution Error";

/// False when the user declines or the compile fails.
bool offerRecompile(const KvShaderDefinition& definition, const QString& presetPath, const TUserBlockList* library)
{
    const QString question =
        QString("Error loading shader. A required script file is missing. Please recompile shader!\n'%1' not found.")
            .arg(presetPath);
    if (askCritical(executionErrorTitle, question, {"Recompile", "Cancel"}) != 0)
        return false;

    QString errors;
    if (compileShaderNetwork(definition, definition.getBlocks(), library, errors)) {
        showCompileWarnings(errors);
        return true;
    }
    showCompileFailure(definition, errors);
    return false;
}

} // namespace

std::optional<SceneScript> SceneScript::loadPreset(const KvShaderDefinition& definition, const QString& subFolder,
                                                   const TUserBlockList* library, Report report)
{
    const QString path = definition.getPresetScriptPath(subFolder.isEmpty() ? QString() : '/' + subFolder);
    // The path is checked again after a successful compile, so a compile that still leaves this
    // file missing brings the question back. Declining or a failed compile ends the loop without a
    // script.
    while (!QFileInfo::exists(path))
        if (!offerRecompile(definition, path, library))
            return std::nullopt;

    SceneScript preset(report);
    if (preset.m_script.loadFromFile(path, true))
        return preset;
    preset.reportFailure();
    return std::nullopt;
}

SceneScript SceneScript::makeReset(ScriptTemplate which, const QString& shaderClass, Report report)
{
    QString code = scriptTemplate(which);
    // The two tokens take the same class and can be replaced in either order, since neither is
    // part of the other.
    replaceToken(code, "%TYPE%", shaderClass);
    replaceToken(code, "%TYPE1%", shaderClass);

    SceneScript reset(report);
    reset.m_script.setCode(code);
    return reset;
}

void SceneScript::forceAdd()
{
    setSwitch("g_bFORCE_ADD", "false", "true");
}

void SceneScript::forceViewport()
{
    setSwitch("g_bFORCE_VIEWPORT", "false", "true");
}

void SceneScript::forceReplace()
{
    setSwitch("g_bFORCE_REPLACE", "undefined", "true");
}

void SceneScript::setExternalName(const QString& name)
{
    setSwitch("g_sEXTERNAL_NAME", "undefined", scriptLiteral(name));
}

void SceneScript::run() const
{
    if (!m_script.execute())
        reportFailure();
}

void SceneScript::setSwitch(const QString& variable, const QString& declaredValue, const QString& value)
{
    // The whole declaration is swapped, so the declared value must match the script's own text:
    // "var g_bFORCE_ADD = false;" becomes "var g_bFORCE_ADD = true;". Once changed, the line no
    // longer matches a second call. Variable and value go into one arg call, so a "%1" within a
    // node's name is not taken for a placeholder.
    const QString line = "var %1 = %2;";
    QString code = m_script.getCode();
    replaceToken(code, line.arg(variable, declaredValue), line.arg(variable, value));
    m_script.setCode(code);
}

void SceneScript::reportFailure() const
{
    showExecutionError(QString("Error loading shader. A required script file returned an error.%1"
                               "See log file for details. Please recompile shader!")
                           .arg(m_report == Report::TwoLines ? '\n' : ' '));
}

void showExecutionError(const QString& text)
{
    showCritical(executionErrorTitle, text);
}
