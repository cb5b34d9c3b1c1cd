/*
 * Routes what the editor produces to the notebook's pages: source to the code pages, compiler
 * messages and render warnings to the log. Turning to a code page empties its view and has the
 * editor generate the source anew. setDefinition decides which code pages are tabs, and maybeSave
 * decides whether the designer may be left.
 */
#include "designer/KvShaderDesigner.h"

#include "common/MessageBoxes.h"
#include "controls/KvShaderTabWidget.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"
#include "designer/LogLines.h"
#include "editors/PlainTextEdit.h"

#include <algorithm>

namespace {

/// Adds the text as a new line, and shows the beginning.
void appendText(PlainTextEdit& view, const QString& text)
{
    const QString shown = view.content();
    view.setContent(shown.isEmpty() ? text : shown + '\n' + text);
}

} // namespace

void KvShaderDesigner::setTabTitles()
{
    notebook->setTabText(notebook->indexOf(networkPage), tr("Block Network"));
    notebook->setTabText(notebook->indexOf(logPage), tr("Log"));
}

void KvShaderDesigner::setDefinition(KvShaderDefinition* definition, TUserBlockList* library)
{
    editor->setDefinition(definition, library);
    // First, for removing the current tab would make another code page current and generate its code.
    notebook->setCurrentPage(networkPage);
    showCodePages();
    notebook->repaintTabBar();
}

void KvShaderDesigner::showCodePages()
{
    // The slot for the next fitting page. It advances only past pages that are shown, so the tabs
    // keep the order of codePages: with the network at 0, the first two fitting pages land at 1
    // and 2, whatever is skipped between them.
    int position = notebook->indexOf(networkPage) + 1;
    for (const CodePage& code : codePages) {
        const int tab = notebook->indexOf(code.page);
        if (code.shownFor != editor->definitionType()) {
            notebook->removeTab(tab);
            continue;
        }
        if (tab < 0)
            notebook->insertTab(position, code.page, code.title);
        ++position;
    }
}

void KvShaderDesigner::notebookPageChanged(KvShaderTabWidget* /*sender*/)
{
    const auto code = std::ranges::find(codePages, notebook->currentPage(), &CodePage::page);
    if (code == codePages.end())
        return;
    // showCode appends, so without this each visit would add another copy. It also leaves the view
    // empty if generation fails.
    showCode(nullptr, {}, code->codeType);
    QString source;
    editor->generateSource(source, code->codeType);
}

void KvShaderDesigner::showCode(KvShaderEditor* sender, const QString& text, TRootType codeType)
{
    // A null sender with an empty text is a request to clear, for one type or, with None, for all
    // views.
    const bool clearing = !sender && text.isEmpty();
    for (const CodePage& code : codePages) {
        if (clearing && (code.codeType == codeType || codeType == TRootType::None))
            code.view->setContent({});
        else if (code.codeType == codeType)
            appendText(*code.view, text);
    }
}

void KvShaderDesigner::showLog(KvShaderEditor* sender, const QString& text)
{
    // Clearing returns before the page switch, so emptying the log does not bring it to the front.
    if (!sender && text.isEmpty()) {
        logView->setContent({});
        return;
    }
    if (const QStringList lines = logLines(text); !lines.isEmpty())
        appendText(*logView, lines.join('\n'));
    notebook->setCurrentPage(logPage);
}

void KvShaderDesigner::showRenderWarnings(KvShaderEditor* /*sender*/, const QStringList& warnings)
{
    // Whole, unlike the compiler's messages: a texture's path is part of what is wrong.
    appendText(*logView, warnings.join('\n'));
    notebook->setCurrentPage(logPage);
}

bool KvShaderDesigner::maybeSave(QWidget* parent)
{
    if (!editor || !editor->isModified())
        return true;
    // The values follow the order of the buttons: 0 saves, 1 discards. Any other answer matches
    // neither case below and keeps the designer open.
    enum Answer { Unanswered = -1, SaveAndCompile, Discard };
    const int answer =
        askQuestion("Save Changes", "The shader has been modified. Save and compile to prepare it for use.",
                    {"&Save and Compile", "&Discard Changes"}, Unanswered, parent);
    if (answer == Discard) {
        // Only the flag is reset. The definition needs no undoing, since the edits are on the
        // canvas's own copy of the network until save stores them.
        editor->client->modified = false;
        return true;
    }
    // The compile runs only after a successful save. That save has already cleared the modified
    // flag, so if just the compile fails, the next call returns true without asking unless the
    // network was changed again.
    return answer == SaveAndCompile && editor->save() && editor->compileBeforeLeaving();
}

void KvShaderDesigner::toolHelp()
{
    editor->client->doHelp();
}
