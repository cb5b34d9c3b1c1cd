#include "common/MessageBoxes.h"
#include "compile/Renderers.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"

bool KvShaderEditor::generateSource(QString& source, TRootType rootType)
{
    TShaderBlock* errorBlock = nullptr;
    source.clear();
    if (generateShaderSource(client->blocks, library, source, errorBlock, rootType)) {
        OnCodeGenerated.fire(this, source, rootType);
        return true;
    }
    if (errorBlock)
        client->select(errorBlock);
    return false;
}

void KvShaderEditor::clearGeneratedCode()
{
    OnCodeGenerated.fire(nullptr, {}, TRootType::None);
}

bool KvShaderEditor::compile()
{
    if (!definition)
        return false;
    if (!isActiveRendererRenderManCompliant()) {
        showWarning(tr("Shader Compile Warning"), tr("The active renderer does not support RSL.  The 3Delight "
                                                     "renderer will be used for compiling the shader."));
    }

    OnCompileLog.fire(nullptr, {});
    QString messages;
    const bool compiled = compileShaderNetwork(*definition, client->blocks, library, messages, this);
    OnCompileLog.fire(this, messages);
    if (!compiled)
        showCritical("Shader Compile Error", "Error compiling shader");
    return compiled;
}
