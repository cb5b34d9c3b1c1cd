#pragma once

#include "blocks/TRootBlock.h"
#include "blocks/TUserBlock.h"

class KvShaderDefinition;
class TBlockList;

/// The designer's editor, as a compile that was started there sees it.
class CompileEditor {
public:
    /// Called once, before the first part: the code views are to be emptied.
    virtual void clearGeneratedCode() = 0;
    /// Generates the source of one part with `generateShaderSource`, and shows it or the block that is to blame.
    [[nodiscard]] virtual bool generateSource(QString& source, TRootType rootType) = 0;

protected:
    ~CompileEditor() = default;
};

/// Compiles and installs a shader for every root of `blocks`, the main one last, and then writes the support scripts
/// that go with them. Stops at the first part that fails. Each part's messages are appended to `errors` after a line
/// feed.
[[nodiscard]] bool compileShaderNetwork(const KvShaderDefinition& definition, const TBlockList& blocks,
                                        const TUserBlockList* library, QString& errors,
                                        CompileEditor* editor = nullptr);

/// For a compile outside the designer, which has no log: the messages of a compile that worked, such as a parameter's
/// value that its property is made without, in a warning box. Nothing when there are none.
void showCompileWarnings(const QString& messages);

/// For a compile outside the designer: a failure in an error box that names the shader, followed by the messages.
void showCompileFailure(const KvShaderDefinition& definition, const QString& messages);

/// The text of that box, for a shader named or placed as given. Without messages it still says that the shader failed.
[[nodiscard]] QString describeCompileFailure(const QString& shader, const QString& messages);

/// The message for a part whose source could not be generated: the source file it would have been, the block to
/// blame when there is one, and what the generator said.
[[nodiscard]] QString describeGenerationFailure(const KvShaderDefinition& definition, TRootType rootType,
                                                const TShaderBlock* errorBlock, const QString& errorText);

/// Puts the renderer's guard in front of `source` and appends the RSL of the first root of that type, if there is one.
/// A generation error is shown to the user, and `errorBlock` is then the block to blame, or null; `errorText`, when
/// given, receives what the user was shown. Without a RenderMan renderer this fails silently.
[[nodiscard]] bool generateShaderSource(const TBlockList& blocks, const TUserBlockList* library, QString& source,
                                        TShaderBlock*& errorBlock, TRootType rootType, QString* errorText = nullptr);

/// Has the renderer compile one ".sl" file. Returns the path of the compiled file, or an empty text when there is none
/// that is up to date. `errors` receives the renderer's messages.
[[nodiscard]] QString compileShaderFile(const QString& sourcePath, QString& errors);

/// The files that compiling a shader writes beside its network file, there or not: the source and the compiled shader
/// of each part that it can have. The renderer puts a compiled shader beside its source. A part whose name is that of
/// another shader in the folder is left out, for those files are that shader's.
[[nodiscard]] QStringList filesWrittenBeside(const KvShaderDefinition& definition);

/// Whether a compile has left files of the shader: beside its network, or its main part among the installed shaders.
[[nodiscard]] bool hasCompiledFiles(const KvShaderDefinition& definition);
