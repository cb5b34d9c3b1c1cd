/*
 * Plays a user who clicks, types and drags at random in a shader catalog and its designers. Each
 * call of act draws one deed from a weighted table, for the catalog or for the canvas, performs it
 * and then lets Qt finish its pending work. Dialogs that a deed brings up go to answer, which
 * works inside a designer dialog with the same canvas deeds. The choices come from one seeded
 * dice. m_designer says which designer the canvas deeds act on, so it has to be switched and
 * restored around a dialog.
 */
#include "RandomUser.h"

#include "RandomAnswers.h"
#include "catalog/KvShaderFolderView.h"
#include "catalog/KvShaderIconView.h"
#include "controls/TListView.h"
#include "definitions/KvShaderDefinition.h"
#include "designer/KvShaderDesigner.h"
#include "designer/KvShaderDesignerDlg.h"
#include "designer/KvShaderDesignerLayout.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"
#include "support/Menus.h"

#include <QFileDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTest>
#include <QWhatsThis>

namespace {

constexpr int deedsOnPage = 25; // on average
// A fixed number, because workIn has no deed for leaving and closes the dialog itself.
constexpr int deedsInDialog = 8;
/// Small, because painting is most of a run's time.
constexpr QSize windowSize(640, 480);
/// Blocks are spread over this much of the canvas, so that some overlap and most do not.
constexpr QSize playground(1600, 1200);

// The pattern is a regular expression that may match anywhere in the text: "Align|Zoom" finds
// entries with either word, and an empty pattern lets every enabled entry through.
std::vector<QAction*> entriesOf(const QMenu& menu, const QString& pattern)
{
    const QRegularExpression wanted(pattern);
    std::vector<QAction*> entries;
    for (QAction* entry : menu.actions())
        if (!entry->isSeparator() && entry->isEnabled() && entry->text().contains(wanted))
            entries.push_back(entry);
    return entries;
}

} // namespace

// The dialog handler uses the dice and the designer driver. m_dialogs is the last member, so it is
// constructed after them and destroyed before them.
RandomUser::RandomUser(KvShaderNotebook& notebook, unsigned seed)
    : m_notebook(notebook), m_catalog(notebook), m_dice(seed), m_dialogs([this](QDialog& dialog) { answer(dialog); })
{
    m_designer.drive(*notebook.designerLayout->designer);
    notebook.window()->resize(windowSize);
}

std::span<const RandomUser::Deed> RandomUser::canvasDeeds()
{
    using User = RandomUser;
    // The numbers are weights, not percentages: they add up to 93, so "wire" is drawn in 24 of 93
    // cases. Adding outweighs deleting and removing by 14 to 8, which favours growing networks. A
    // trailing true sets replacesStored. The lambdas must capture nothing, or they would not
    // convert to function pointers.
    static constexpr Deed deeds[] = {
        {"add", 14, [](User& user) { user.chooseOnCanvas(user.anyPoint(), "New Block"); }},
        {"wire", 24, [](User& user) { user.wire(); }},
        {"use a port", 10, [](User& user) { user.chooseOnCanvas(user.anyPort(), "Disconnect|Constant|Create"); }},
        {"edit", 6, [](User& user) { user.editBlock(); }},
        {"move", 6, [](User& user) { user.drag(DesignerDriver::titleOf(user.anyBlock()), user.anyPoint()); }},
        {"select", 6, [](User& user) { user.drag(user.anyPoint(), user.anyPoint()); }},
        {"copy", 4, [](User& user) { user.pressOnCanvas(Qt::Key_C, Qt::ControlModifier); }},
        {"paste", 3, [](User& user) { user.pressOnCanvas(Qt::Key_V, Qt::ControlModifier); }},
        {"delete", 3, [](User& user) { user.pressOnCanvas(Qt::Key_Delete); }},
        {"remove", 5, [](User& user) { user.chooseOnCanvas(DesignerDriver::titleOf(user.anyBlock()), "Remove"); }},
        {"arrange", 2, [](User& user) { user.chooseOnCanvas(user.anyPoint(), "Align|Zoom"); }},
        {"view code", 2, [](User& user) { user.viewCode(); }},
        {"use the library", 2, [](User& user) { user.useLibrary(); }},
        {"compile", 1, [](User& user) { user.m_designer.designer->compileButton->click(); }},
        {"save", 5, [](User& user) { user.m_designer.designer->saveButton->click(); }, true},
    };
    return deeds;
}

std::span<const RandomUser::Deed> RandomUser::catalogDeeds()
{
    using User = RandomUser;
    // These weights add up to 35. For the deeds that go through chooseAny, a pattern that matches
    // no menu entry makes the deed do nothing, without an error.
    static constexpr Deed deeds[] = {
        {"browse", 8, [](User& user) { user.m_catalog.clickCategory(user.m_dice.among(user.m_catalog.categories())); }},
        {"design", 6, [](User& user) { user.enterDesigner(); }},
        {"design in a dialog", 1, [](User& user) { user.chooseForShader("Edit"); }, true},
        {"new shader", 1, [](User& user) { user.m_catalog.iconMenu({}, "New Shader..."); }},
        {"rename shader", 3, [](User& user) { user.chooseForShader("Rename"); }},
        {"duplicate shader", 3, [](User& user) { user.chooseForShader("Duplicate"); }},
        {"delete shader", 3, [](User& user) { user.chooseForShader("Delete"); }, true},
        {"compile or export", 1, [](User& user) { user.chooseForShader("Compile|Export"); }},
        {"drag shader", 3, [](User& user) { user.dragShader(); }},
        {"new category", 1, [](User& user) { user.chooseForCategory("New"); }},
        {"change category", 3, [](User& user) { user.chooseForCategory("Rename|Delete"); }},
        {"reload", 2, [](User& user) { user.m_notebook.reloadCatalog(); }},
    };
    return deeds;
}

const RandomUser::Deed& RandomUser::act()
{
    if (m_notebook.currentPage() != m_notebook.designerPage)
        return doOneOf(catalogDeeds());
    // Static, because the caller holds a reference to it after act has returned. It is kept out of
    // canvasDeeds, since workIn draws from that table too and must stay in its dialog.
    static constexpr Deed leave{"leave", 1, [](RandomUser& user) { user.m_catalog.clickTab(0); }, true};
    return m_dice.oneIn(deedsOnPage) ? doOneOf({&leave, 1}) : doOnCanvas();
}

const RandomUser::Deed& RandomUser::doOnCanvas()
{
    // The code pages and the log cover the canvas.
    if (!m_designer.canvas->isVisible())
        m_designer.clickTab("Block Network");
    return doOneOf(canvasDeeds());
}

const RandomUser::Deed& RandomUser::doOneOf(std::span<const Deed> deeds)
{
    // One lot per unit of weight turns an even draw into a weighted one: a deed of weight 3 gets
    // three lots. The pointers lead into static storage, so the returned reference stays valid.
    std::vector<const Deed*> lots;
    for (const Deed& deed : deeds)
        lots.insert(lots.end(), deed.weight, &deed);
    const Deed& deed = *m_dice.among(lots);
    deed.perform(*this);
    // In What's This mode Qt takes the next click as a request for help, so a mode left on would
    // swallow the next deed.
    QWhatsThis::leaveWhatsThisMode();
    QCoreApplication::processEvents();
    // processEvents alone can leave objects waiting after deleteLater when no event loop runs.
    // Sending these events destroys them before the next deed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return deed;
}

void RandomUser::answer(QDialog& dialog)
{
    // File dialogs are turned down, so that no path is picked at random.
    if (auto* designer = qobject_cast<KvShaderDesignerDlg*>(&dialog))
        workIn(*designer);
    else if (qobject_cast<QFileDialog*>(&dialog))
        dialog.reject();
    else
        answerAtRandom(dialog, m_dice);
}

void RandomUser::workIn(KvShaderDesignerDlg& dialog)
{
    // Puts the former driver back on return. Without it, later deeds on the page would still go to
    // the widgets of the closed dialog.
    const QScopedValueRollback pageDriver(m_designer);
    m_designer.drive(*dialog.designer);
    for (int i = 0; i < deedsInDialog; ++i) {
        doOnCanvas();
        // The function is called without a test and must be set before a run can reach a designer
        // dialog, as an empty std::function throws.
        afterDeedInDialog(*m_designer.editor);
    }
    // A dialog can refuse to close, so it is asked again until it is hidden.
    while (dialog.isVisible())
        dialog.close();
}

void RandomUser::chooseAny(QWidget* widget, QPoint position, const QString& pattern)
{
    // The entries are collected first and the menu is closed before one is triggered, because the
    // action may open a dialog while a popup still holds the input. An entry with a submenu is not
    // triggered; the walk goes on below it, where the pattern no longer applies.
    withContextMenu(widget, position, [&](QMenu& menu) {
        std::vector<QAction*> entries = entriesOf(menu, pattern);
        menu.close();
        while (!entries.empty()) {
            QAction* entry = m_dice.among(entries);
            if (!entry->menu())
                return entry->trigger();
            entries = entriesOf(*entry->menu(), {});
        }
    });
}

const TShaderBlock* RandomUser::anyBlock()
{
    // Needs a canvas with at least one block. The pointer does not own the block and is good only
    // while the block stays on the canvas.
    return m_dice.among(m_designer.canvas->blocks).get();
}

QPoint RandomUser::anyPoint()
{
    const int x = m_dice.below(playground.width());
    return {x, m_dice.below(playground.height())};
}

QPoint RandomUser::anyPort()
{
    const TShaderBlock* block = anyBlock();
    const int inputs = static_cast<int>(block->inputs.size());
    // The extra 1 admits the place just after the last output. With 3 inputs and 2 outputs, draws
    // of 0 to 2 are inputs, and 3 to 5 become outputs 0 to 2.
    const int port = m_dice.below(inputs + std::ssize(block->outputs) + 1);
    return port < inputs ? DesignerDriver::inputOf(block, port) : DesignerDriver::outputOf(block, port - inputs);
}

QPoint RandomUser::reach(QPoint point) const
{
    KvShaderEditorClient& canvas = *m_designer.canvas;
    if (!canvas.rect().contains(m_designer.toWidget(point))) {
        // Centres the point, but does not scroll past the top or left edge. At zoom 1 with the
        // centre at (199, 149), the point (1000, 100) gives an offset of (801, 0).
        const QPoint offset = point * canvas.zoom - canvas.rect().center();
        canvas.scrollOffset = {std::max(0, offset.x()), std::max(0, offset.y())};
    }
    return point;
}

void RandomUser::drag(QPoint from, QPoint to) const
{
    // Reaching the target may scroll the canvas, so it waits until the button is down on the
    // start. By the release the target is in view.
    m_designer.press(reach(from));
    m_designer.moveTo(reach(to));
    m_designer.release(to);
}

void RandomUser::chooseOnCanvas(QPoint point, const QString& pattern)
{
    // reach has to scroll before toWidget converts, as the scroll offset changes the result.
    chooseAny(m_designer.canvas, m_designer.toWidget(reach(point)), pattern);
    m_designer.settle();
}

void RandomUser::wire()
{
    // Two ports taken blindly seldom fit, so most tries look for a while.
    for (int tries = m_dice.oneIn(4) ? 1 : 30; tries > 0; --tries) {
        const QPoint from = anyPort();
        const QPoint to = anyPort();
        const auto [a, b] = std::pair(m_designer.canvas->portAt(from), m_designer.canvas->portAt(to));
        // The drag may start at either end. Two outputs leave the input null, and such a pair is
        // passed over.
        const TShaderOutput* output = a.output ? a.output : b.output;
        const TShaderInput* input = a.input ? a.input : b.input;
        // The last try drags whatever it has drawn, so each call ends in one drag, fitting or not.
        if (tries == 1 || (output && input && KvShaderEditorClient::canConnect(*output, *input)))
            return drag(from, to);
    }
}

void RandomUser::editBlock()
{
    const TShaderBlock* block = anyBlock();
    // Prefers a parameter block or one with initCode, but after five more draws takes what it has.
    for (int tries = 0; tries < 5 && !block->isParameterBlock() && block->initCode.isEmpty(); ++tries)
        block = anyBlock();
    if (m_dice.oneIn(2))
        m_designer.doubleClick(reach(DesignerDriver::titleOf(block)));
    else
        chooseOnCanvas(DesignerDriver::titleOf(block), "Edit|Default|Active|Annotate");
}

void RandomUser::pressOnCanvas(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QTest::keyClick(m_designer.canvas, key, modifiers);
    m_designer.settle();
}

void RandomUser::viewCode()
{
    // May leave a page in front of the canvas; doOnCanvas brings the canvas back.
    m_designer.clickTab(m_dice.among(m_designer.tabTitles()));
}

void RandomUser::useLibrary()
{
    QStringList path{m_dice.oneIn(2) ? "Functions" : "Macros", "User"};
    // Testing for an empty list first keeps the dice from drawing out of nothing. Otherwise two
    // times in three an entry is used, else the "User" folder itself.
    if (const QStringList entries = m_designer.repositoryEntries(path); !entries.isEmpty() && !m_dice.oneIn(3))
        path << m_dice.among(entries);
    chooseAny(m_designer.designer->repositoryList->viewport(), m_designer.reveal(path), {});
}

QString RandomUser::anyShader()
{
    QStringList captions = m_catalog.icons();
    // This icon is in the list as well, but is not to be renamed, deleted or dragged.
    captions.removeOne("Reset Shader");
    return captions.isEmpty() ? QString() : m_dice.among(captions);
}

void RandomUser::chooseForShader(const QString& entry)
{
    if (const QString caption = anyShader(); !caption.isEmpty())
        chooseAny(m_catalog.iconView().viewport(), m_catalog.iconPosition(caption), entry);
}

void RandomUser::chooseForCategory(const QString& entry)
{
    const QString path = m_dice.among(m_catalog.categories());
    chooseAny(m_notebook.folderView->viewport(), m_catalog.categoryPosition(path), entry);
}

void RandomUser::dragShader()
{
    const QString caption = anyShader();
    if (caption.isEmpty())
        return;
    const QString typeFolder = m_catalog.shader(caption).getRelativeFolderPath().section('/', 0, 0);
    // Four times in five the target is a category whose path contains the first part of the
    // shader's own folder path, as in "a" for "a/b".
    const QStringList targets = m_dice.oneIn(5) ? m_catalog.categories() : m_catalog.categories().filter(typeFolder);
    const QString target = m_dice.among(targets);
    m_catalog.dragToCategory(caption, target, m_dice.oneIn(3) ? Qt::ControlModifier : Qt::NoModifier);
}

void RandomUser::enterDesigner()
{
    if (const QString caption = anyShader(); !caption.isEmpty()) {
        // The icon comes first, so that the shader is selected when the tab changes.
        m_catalog.clickIcon(caption);
        m_catalog.clickTab(1);
    }
}
