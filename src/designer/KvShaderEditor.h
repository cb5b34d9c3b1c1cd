#pragma once

#include "common/ShaderDefinitionType.h"
#include "compile/Compile.h"
#include "controls/TCallback.h"
#include "controls/TGraphicControl.h"
#include "kvcore/render/KvRenderOptions.h"

class KvShaderEditorClient;
class KvShaderPreview;
class TListView;
class TScrollBar;

/// The frame around the canvas. It scrolls it, and compiles, renders and saves the network on it.
class KvShaderEditor : public TGraphicControl, public CompileEditor {
    Q_OBJECT

public:
    /// The first four are borrowed, and each may be null.
    KvShaderEditor(TListView* repository, TUserBlockList* library, KvShaderPreview* preview,
                   KvShaderDefinition* definition, QWidget* parent = nullptr, const QString& name = {},
                   Qt::WindowFlags flags = {});

    /// Puts a copy of the shader's network on the canvas, or empties it, and refills the repository.
    void setDefinition(KvShaderDefinition* shader, TUserBlockList* userBlocks);
    /// None without a definition.
    [[nodiscard]] ShaderDefinitionType definitionType() const;
    [[nodiscard]] bool isModified() const;

    /// Generates one shader from the canvas and fires OnCodeGenerated, or selects the block that is to blame.
    bool generateSource(QString& source, TRootType rootType) override;
    void clearGeneratedCode() override;

    /// Reads a library from its folders again. That replaces its entries, so the repository of every editor that
    /// shares it is refilled.
    static void reloadSharedLibrary(TUserBlockList& shared);
    /// The same for this editor's library, if it has one.
    void reloadLibrary();

    /// Lets the scroll bars reach every block at the canvas's zoom, with room beyond the network for new ones.
    void updateScrollRanges();

    /// Compiles as `compile` does, and shows in a box what a successful compile warned of, as the catalog does: the
    /// designer is about to go, and its log with it.
    [[nodiscard]] bool compileBeforeLeaving();

    /// Tells the user that a shader's network file could not be written.
    static void reportFailedSave(const KvShaderDefinition& shader);

    KvShaderDefinition* definition;
    TUserBlockList* library;
    TListView* repository;
    /// Without a preview the host's active viewport is rendered.
    KvShaderPreview* preview;
    /// Of the previews and the thumbnails.
    KvRenderOptions renderOptions;

    KvShaderEditorClient* client = nullptr;
    TScrollBar* verticalBar = nullptr;
    TScrollBar* horizontalBar = nullptr;

    /// The compiler's messages. No sender and no text: the log is to be emptied.
    TCallback<KvShaderEditor, const QString&> OnCompileLog;
    /// The source of one shader. No sender and no text: its view is to be emptied, or all views for the type None.
    TCallback<KvShaderEditor, const QString&, TRootType> OnCodeGenerated;
    /// What the renderer warned of during a preview or a thumbnail, when it warned of anything.
    TCallback<KvShaderEditor, const QStringList&> OnRenderWarnings;

public slots:
    /// Compiles the network as it is on the canvas, saved or not.
    bool compile();
    void render();
    /// Renders, and shows the picture on the main root block. It is stored with the next save.
    void renderThumbnail();
    /// Stores the canvas's network and thumbnail in the definition and its file. A failure changes neither.
    bool save();

    void horizontalScroll();
    void verticalScroll();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    /// What the log is told of a compile, besides the compiler's messages.
    struct CompileRun {
        QStringList generatedParts;
        QString generationError;
    };

    enum class CompileWarnings { InLog, InLogAndBox };

    [[nodiscard]] bool compileNetwork(CompileWarnings warnings);
    [[nodiscard]] QString compileLog(const CompileRun& run, const QString& messages, bool compiled) const;
    void refreshRepository();
    /// The path of the picture, or an empty text when this render wrote none.
    QString renderToFile();

    /// Only while a compile runs.
    CompileRun* m_compileRun = nullptr;
};
