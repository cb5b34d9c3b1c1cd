/*
 * Generates source from the canvas's network, compiles the network and words the log.
 * compileNetwork points m_compileRun at a local record for the length of one run, and
 * generateSource notes finished parts or an error there. compileLog then joins that record with
 * the compiler's messages, and the result goes out through OnCompileLog.
 */
#include "common/MessageBoxes.h"
#include "compile/Compile.h"
#include "compile/Renderers.h"
#include "definitions/KvShaderDefinition.h"
#include "definitions/Roots.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"

#include <QScopeGuard>

namespace {

QString partName(const KvShaderDefinition& definition, TRootType rootType)
{
    return definition.getName() + (rootType == definition.getRootType() ? QString() : partSuffix(rootType));
}

} // namespace

bool KvShaderEditor::generateSource(QString& source, TRootType rootType)
{
    TShaderBlock* errorBlock = nullptr;
    QString errorText;
    source.clear();
    if (generateShaderSource(client->blocks, library, source, errorBlock, rootType, &errorText)) {
        OnCodeGenerated.fire(this, source, rootType);
        // The record exists only during a compile. Source generated merely to fill a code page
        // finds a null pointer here and leaves no trace in the log.
        if (m_compileRun && definition)
            m_compileRun->generatedParts << partName(*definition, rootType);
        return true;
    }
    if (errorBlock)
        client->select(errorBlock);
    if (m_compileRun && definition)
        m_compileRun->generationError = describeGenerationFailure(*definition, rootType, errorBlock, errorText);
    return false;
}

void KvShaderEditor::clearGeneratedCode()
{
    OnCodeGenerated.fire(nullptr, {}, TRootType::None);
}

bool KvShaderEditor::compile()
{
    return compileNetwork(CompileWarnings::InLog);
}

bool KvShaderEditor::compileBeforeLeaving()
{
    return compileNetwork(CompileWarnings::InLogAndBox);
}

bool KvShaderEditor::compileNetwork(CompileWarnings warnings)
{
    if (!definition)
        return false;
    if (!isActiveRendererRenderManCompliant()) {
        showWarning(tr("Shader Compile Warning"), tr("The active renderer does not support RSL.  The 3Delight "
                                                     "renderer will be used for compiling the shader."));
    }

    OnCompileLog.fire(nullptr, {});
    QString messages;
    CompileRun run;
    m_compileRun = &run;
    // The record is a local variable, so the pointer to it has to be reset on every way out of
    // this function, or later calls of generateSource would write to a dead object.
    const auto endOfRun = qScopeGuard([this] { m_compileRun = nullptr; });
    const bool compiled = compileShaderNetwork(*definition, client->blocks, library, messages, this);
    OnCompileLog.fire(this, compileLog(run, messages, compiled));
    if (!compiled)
        showCritical("Shader Compile Error", "Error compiling shader");
    else if (warnings == CompileWarnings::InLogAndBox)
        showCompileWarnings(messages);
    return compiled;
}

// The designer shows the log after every compile, so it must never leave the user guessing.
QString KvShaderEditor::compileLog(const CompileRun& run, const QString& messages, bool compiled) const
{
    // Needs a definition, which compileNetwork has checked. A generation error takes precedence
    // over the other cases. After a failure with messages of its own the line stays empty, and
    // those messages stand alone.
    QString line;
    if (!run.generationError.isEmpty())
        line = run.generationError;
    else if (compiled && run.generatedParts.isEmpty())
        line = QString("%1 has no output block, so nothing was compiled.").arg(definition->getName());
    else if (compiled)
        line = QString("Compiled %1.").arg(run.generatedParts.join(", "));
    else if (messages.trimmed().isEmpty())
        line = QString("%1 could not be compiled.").arg(definition->getName());
    // With one of the two empty, plain joining yields the other without a stray line break.
    if (line.isEmpty() || messages.isEmpty())
        return messages + line;
    return messages + '\n' + line;
}
