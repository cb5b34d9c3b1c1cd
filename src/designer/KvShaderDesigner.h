#pragma once

#include "blocks/TRootBlock.h"
#include "blocks/TUserBlock.h"
#include "common/ShaderDefinitionType.h"

#include <QObject>
#include <QPointer>

class KvDynamicDividerWgt;
class KvShaderDefinition;
class KvShaderEditor;
class KvShaderPage;
class KvShaderPreview;
class KvShaderTabWidget;
class PlainTextEdit;
class QPushButton;
class QTreeWidgetItem;
class QVBoxLayout;
class TListView;
class TListViewItem;

/// The workplace for one shader: the block repository, the canvas with its commands, the generated code and the
/// compiler's log. The widgets are built inside a given parent, which owns them.
class KvShaderDesigner : public QObject {
    Q_OBJECT

public:
    /// The generated source of one shader. It is a tab only while a definition of its type is open.
    struct CodePage {
        TRootType codeType;
        ShaderDefinitionType shownFor;
        QString title;
        KvShaderPage* page;
        PlainTextEdit* view;
    };

    KvShaderDesigner(QWidget* parent, bool withPreview);
    ~KvShaderDesigner() override;

    void setTabTitles();

    /// Opens a shader, or none, with the code pages of its type. Both are borrowed.
    void setDefinition(KvShaderDefinition* definition, TUserBlockList* library);

    /// Offers to save and compile a modified network, and returns whether the designer may be left.
    [[nodiscard]] bool maybeSave(QWidget* parent);

    /// Handles the editor's OnCodeGenerated.
    void showCode(KvShaderEditor* sender, const QString& text, TRootType codeType);
    /// Handles the editor's OnCompileLog.
    void showLog(KvShaderEditor* sender, const QString& text);
    /// Handles the editor's OnRenderWarnings.
    void showRenderWarnings(KvShaderEditor* sender, const QStringList& warnings);

    QVBoxLayout* mainLayout = nullptr;
    QPointer<KvShaderTabWidget> notebook;
    KvShaderPage* networkPage = nullptr;
    KvShaderPreview* preview = nullptr; ///< Null in a designer without one, as is its divider.
    KvDynamicDividerWgt* previewDivider = nullptr;
    TListView* repositoryList = nullptr;
    KvDynamicDividerWgt* editorDivider = nullptr;
    QPointer<KvShaderEditor> editor;
    QPushButton* compileButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* renderButton = nullptr;
    QPushButton* thumbnailButton = nullptr;
    std::vector<CodePage> codePages;
    KvShaderPage* logPage = nullptr;
    PlainTextEdit* logView = nullptr;

public slots:
    /// Adds the block of a repository item to the network.
    void toolBoxItemClicked(QTreeWidgetItem* item);
    /// Runs the context menu of the repository item at a position of the list's viewport.
    void toolBoxRightMouseDown(const QPoint& position);

    // The commands of that menu. They act on the repository's current item.
    void toolAdd();
    void toolprops();
    void toolRename();
    void toolDuplicate();
    void toolDelete();
    void exportXML();
    void newTool();
    void newToolFromShaderSource();
    void browseToFolder();

    void toolHelp();

private:
    QWidget* buildRepositorySide(bool withPreview);
    QWidget* buildEditorArea();
    void buildTextPages();
    void showCodePages();
    void notebookPageChanged(KvShaderTabWidget* sender);

    [[nodiscard]] TListViewItem* currentItem() const;
};
