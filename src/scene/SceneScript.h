#pragma once

#include "blocks/TUserBlock.h"
#include "content/ScriptTemplates.h"
#include "kvcore/script/KvScript.h"

#include <optional>

class KvShaderDefinition;

/// A preset or reset script on its way to being run. Its switches are set in memory; the file is never changed.
class SceneScript {
public:
    /// The report of a failed script comes in two layouts.
    enum class Report { OneLine, TwoLines };

    /// The shader's preset script, from a sub-folder such as "Global/Interior" or with none from its own folder. While
    /// the file is missing the user is offered a compile. When there is no script to give, the user knows why.
    static std::optional<SceneScript> loadPreset(const KvShaderDefinition& definition, const QString& subFolder,
                                                 const TUserBlockList* library, Report report);

    /// A reset script; `shaderClass`, such as "KvRSLShader.Imager", is the type of shader that it takes off.
    static SceneScript makeReset(ScriptTemplate which, const QString& shaderClass, Report report);

    /// Makes a new camera instead of replacing cameras.
    void forceAdd();
    /// Acts on the camera of the active viewport.
    void forceViewport();
    /// Replaces the selected lights instead of making a new one.
    void forceReplace();
    /// Names the new camera or light.
    void setExternalName(const QString& name);

    /// Runs the script to its end, and tells the user if it failed.
    void run() const;

private:
    explicit SceneScript(Report report) : m_report(report) {}

    void setSwitch(const QString& variable, const QString& declaredValue, const QString& value);
    void reportFailure() const;

    KvScript m_script;
    Report m_report;
};

/// Shows an error under the title that all failures to apply a shader share.
void showExecutionError(const QString& text);
