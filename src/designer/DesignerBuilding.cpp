/*
 * Builds the widgets of the designer into a given parent and connects them. The constructor makes
 * a notebook whose first page holds the block repository, with or without a preview, and the
 * editor with its buttons; buildTextPages then makes the views for generated code and for the
 * compiler log. The repository must exist before the editor, which is given its list, and the
 * handlers are bound once all these widgets are there.
 */
#include "controls/KvShaderTabWidget.h"
#include "controls/TListView.h"
#include "designer/KvShaderDesigner.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderPreview.h"
#include "editors/PlainTextEdit.h"
#include "kvcore/widgets/KvBasicDialog.h"
#include "kvcore/widgets/KvDynamicDividerWgt.h"
#include "kvcore/widgets/KvStyle.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr int PreviewExtent = 200;
constexpr int RepositoryExtent = 145;
constexpr int ButtonGapHeight = 10;

// Describes one page of generated code. codeType and shownFor are separate, so one definition can
// have several pages: Surface has five. The title is source text that buildTextPages translates.
struct CodePageKind {
    const char* title;
    TRootType codeType;
    ShaderDefinitionType shownFor;
};

using enum ShaderDefinitionType;

// The macro marks each title for translation in the context that tr uses later. The two pages
// titled "Displacement Code" are told apart by codeType. The order here fixes the order of
// codePages and the numbers in the views' object names.
constexpr std::array codePageKinds{
    CodePageKind{QT_TRANSLATE_NOOP("KvShaderDesigner", "Surface Code"), TRootType::Surface, Surface},
    CodePageKind{QT_TRANSLATE_NOOP("KvShaderDesigner", "Light Code"), TRootType::Light, Light},
    CodePageKind{QT_TRANSLATE_NOOP("KvShaderDesigner", "Displacement Code"), TRootType::Displacement, Displacement},
    CodePageKind{QT_TRANSLATE_NOOP("KvShaderDesigner", "Volume Code"), TRootType::Volume, Volume},
    CodePageKind{QT_TRANSLATE_NOOP("KvShaderDesigner", "Displacement Code"), TRootType::DisplacementSub, Surface},
    CodePageKind{QT_TRANSLATE_NOOP("KvShaderDesigner", "Atmosphere Code"), TRootType::AtmosphereSub, Surface},
    CodePageKind{QT_TRANSLATE_NOOP("KvShaderDesigner", "Interior Code"), TRootType::InteriorSub, Surface},
    CodePageKind{QT_TRANSLATE_NOOP("KvShaderDesigner", "Exterior Code"), TRootType::ExteriorSub, Surface},
    CodePageKind{QT_TRANSLATE_NOOP("KvShaderDesigner", "Imager Code"), TRootType::Imager, Imager},
};

QString objectNameOf(const QString& suffix)
{
    return "ShaderDesigner" + suffix;
}

// A dialog is tried first, as it takes layouts through its own method. Otherwise the layout joins
// the one that the parent already has, with stretch 1 in a box or in the first cell of a grid. A
// parent without a layout fails both casts, which accept null, and gets this one as its own.
void adoptLayout(QWidget* parent, QLayout* layout)
{
    if (auto* dialog = qobject_cast<KvBasicDialog*>(parent))
        dialog->addLayout(layout);
    else if (auto* box = qobject_cast<QBoxLayout*>(parent->layout()))
        box->addLayout(layout, 1);
    else if (auto* grid = qobject_cast<QGridLayout*>(parent->layout()))
        grid->addLayout(layout, 0, 0);
    else
        parent->setLayout(layout);
}

// The settings favour the first widget: it is the one that the bar toggles, and it keeps
// firstExtent while the second takes up changes in size.
KvDynamicDividerWgt* makeDivider(const char* suffix, QWidget* first, QWidget* second, QWidget* parent,
                                 Qt::Orientation orientation, int firstExtent)
{
    auto* divider = new KvDynamicDividerWgt(first, second, parent, orientation, objectNameOf(suffix),
                                            KvDynamicDividerWgt::ToggleBar);
    divider->setToggleDirection(KvDynamicDividerWgt::ToggleFirst);
    divider->setResizeType(KvDynamicDividerWgt::KeepFirstExtent);
    divider->setPreferredWidgetExtent(0, firstExtent);
    divider->setMargin(0);
    divider->setSpacing(0);
    return divider;
}

QPushButton* makeCommandButton(const char* suffix, const QString& text, const QString& whatsThis)
{
    auto* button = new QPushButton(text);
    button->setObjectName(objectNameOf(suffix));
    button->setWhatsThis(whatsThis);
    // In a dialog, Enter could otherwise press one of these buttons.
    button->setAutoDefault(false);
    return button;
}

// The page owns the view and the layout, which installs itself there, so it must not have a layout
// yet.
PlainTextEdit* makeTextView(const QString& suffix, QWidget* page)
{
    auto* view = new PlainTextEdit(page);
    view->setObjectName(objectNameOf(suffix));
    view->setReadOnly(true);
    view->useCodeFont();
    (new QVBoxLayout(page))->addWidget(view);
    return view;
}

} // namespace

KvShaderDesigner::KvShaderDesigner(QWidget* parent, bool withPreview)
    : mainLayout(new QVBoxLayout), notebook(new KvShaderTabWidget(parent, "Notebook", true)),
      networkPage(notebook->addPage({}))
{
    mainLayout->setContentsMargins({});
    adoptLayout(parent, mainLayout);
    mainLayout->addWidget(notebook);
    notebook->setUsesScrollButtons(true);

    // This is a statement of its own because buildEditorArea needs the repositoryList that this
    // call creates, and the order in which arguments are evaluated is not fixed.
    QWidget* repositorySide = buildRepositorySide(withPreview);
    editorDivider =
        makeDivider("EditorDivider", repositorySide, buildEditorArea(), networkPage, Qt::Vertical, RepositoryExtent);
    auto* pageLayout = new QVBoxLayout(networkPage);
    pageLayout->setContentsMargins({});
    pageLayout->addWidget(editorDivider);
    networkPage->setWhatsThis(
        tr("The Designer Working Area. Context menus provide a wealth of functionality in this area."));
    buildTextPages();

    // Each handler bound here has to be cleared in the destructor as well.
    notebook->OnChange.bind<&KvShaderDesigner::notebookPageChanged>(this);
    editor->OnCodeGenerated.bind<&KvShaderDesigner::showCode>(this);
    editor->OnCompileLog.bind<&KvShaderDesigner::showLog>(this);
    editor->OnRenderWarnings.bind<&KvShaderDesigner::showRenderWarnings>(this);
}

// The four handlers refer to this object, so a widget that outlives it would call into a destroyed
// one. Connections made with connect need no such step, because Qt ends them with the receiver.
KvShaderDesigner::~KvShaderDesigner()
{
    // The widgets belong to the parent, and may live on for a while.
    if (notebook)
        notebook->OnChange = {};
    if (editor) {
        editor->OnCodeGenerated = {};
        editor->OnCompileLog = {};
        editor->OnRenderWarnings = {};
    }
}

// Returns what goes into the first pane of editorDivider: the list alone, or a divider with the
// preview before the list. When no preview is wanted, preview and previewDivider are not set here.
QWidget* KvShaderDesigner::buildRepositorySide(bool withPreview)
{
    repositoryList = new TListView;
    repositoryList->setObjectName(objectNameOf("BlocksLV"));
    repositoryList->setHeaderLabel(tr("Block Repository"));
    repositoryList->setAllColumnsShowFocus(true);
    repositoryList->setWhatsThis(tr("Block repository containing all available shader blocks"));
    // Without this policy the widget does not emit customContextMenuRequested.
    repositoryList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(repositoryList, &QTreeWidget::itemDoubleClicked, this, &KvShaderDesigner::toolBoxItemClicked);
    connect(repositoryList, &QWidget::customContextMenuRequested, this, &KvShaderDesigner::toolBoxRightMouseDown);
    if (!withPreview)
        return repositoryList;

    preview = new KvShaderPreview(nullptr, objectNameOf("ShaderPreview"));
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    previewDivider = makeDivider("PreviewDivider", preview, repositoryList, networkPage, Qt::Horizontal, PreviewExtent);
    return previewDivider;
}

QWidget* KvShaderDesigner::buildEditorArea()
{
    compileButton = makeCommandButton("CompileShaderBtn", tr("Compile Shader"),
                                      tr("Compiles the Shader generated by the current Block Network using the "
                                         "current renderer's shader compiler."));
    saveButton = makeCommandButton("SaveNetworkBtn", tr("Save Network"), tr("Save the current Shader Block Network"));
    renderButton =
        makeCommandButton("RenderPreviewBtn", tr("Render Preview"),
                          tr("Render a preview from the output of the Block Network to the current viewport."));
    thumbnailButton = makeCommandButton("RenderThumbBtn", tr("Create Thumbnail"),
                                        tr("Render a thumbnail image of the output from the Block Network and assign "
                                           "it to the Shader."));
    editor = new KvShaderEditor(repositoryList, nullptr, nullptr, nullptr);
    connect(compileButton, &QPushButton::clicked, editor, &KvShaderEditor::compile);
    connect(saveButton, &QPushButton::clicked, editor, &KvShaderEditor::save);
    connect(renderButton, &QPushButton::clicked, editor, &KvShaderEditor::render);
    connect(thumbnailButton, &QPushButton::clicked, editor, &KvShaderEditor::renderThumbnail);

    auto* area = new QWidget;
    area->setObjectName("editorAreaWgt");
    auto* grid = new QGridLayout(area);
    const int unit = KvStyle::spacingUnit();
    grid->setContentsMargins(unit, unit, unit, unit);
    grid->setSpacing(unit);
    grid->addWidget(compileButton, 0, 0);
    grid->addWidget(saveButton, 0, 1);
    // Takes the spare width, so that two buttons stay at the left and two at the right.
    grid->addItem(new QSpacerItem(0, ButtonGapHeight, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addWidget(renderButton, 0, 3);
    grid->addWidget(thumbnailButton, 0, 4);
    // columnCount is read after the first row is filled, so the editor spans all five columns.
    grid->addWidget(editor, 1, 0, 1, grid->columnCount());
    grid->setRowStretch(1, 1);
    return area;
}

// The code pages become children of the notebook but not yet tabs of it, whereas the log page is
// added at once.
void KvShaderDesigner::buildTextPages()
{
    for (const CodePageKind& kind : codePageKinds) {
        auto* page = new KvShaderPage;
        page->setParent(notebook);
        // A child that is hidden explicitly does not appear when its parent is shown.
        page->hide();
        // The size before push_back is the index of the new page, so the names end in CodeViews0
        // to CodeViews8.
        PlainTextEdit* view = makeTextView(QString("CodeViews%1").arg(codePages.size()), page);
        view->setLineWrapMode(QTextEdit::NoWrap);
        codePages.push_back({kind.codeType, kind.shownFor, tr(kind.title), page, view});
    }
    logPage = notebook->addPage({});
    logView = makeTextView("Log", logPage);
    // Every compile ends on this page, also one that had nothing to say.
    logView->setPlaceholderText(tr("No messages from the compiler."));
}
