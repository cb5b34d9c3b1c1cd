// Other runs than the fixed ones: test-robustness --gtest_filter='*RandomRun*' --gtest_random_seed=N
// Longer runs: RANDOM_RUN_STEPS=N (500 by default).

#include "RandomUser.h"
#include "content/Installers.h"
#include "definitions/KvShaderDefinition.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"
#include "kvcore/interface/KvMainWindow.h"
#include "plugin/KvTinctorPane.h"
#include "support/NetworkChecks.h"
#include "support/Printers.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

#include <set>

namespace {

constexpr int runCount = 4;
int stepsPerRun()
{
    bool valid = false;
    // An unset or unreadable variable leaves valid false; zero and negative numbers also fall back
    // to the default.
    const int steps = qEnvironmentVariableIntValue("RANDOM_RUN_STEPS", &valid);
    return valid && steps > 0 ? steps : 500;
}

/// The content of each shader and category by its path. That of a category is empty.
using CatalogContent = std::map<QString, QStringList>;

void addChildren(const KvShaderDefinition& node, CatalogContent& content)
{
    for (int i = 0; i < node.getNumChildren(); ++i) {
        const KvShaderDefinition& child = *node.getChild(i);
        // The wiring is checked before the content is read. A failed assertion leaves only this
        // level of the recursion.
        ASSERT_EQ(wiringFault(child.getBlocks()), "");
        // The insertion fails if two entries claim the same path.
        EXPECT_TRUE(content.emplace(child.filePath, contentOf(child.getBlocks())).second) << child.filePath;
        addChildren(child, content);
    }
}

CatalogContent contentOf(const TypeRoots& roots)
{
    CatalogContent content;
    for (const auto& root : roots)
        addChildren(*root, content);
    return content;
}

void expectEqual(const CatalogContent& shown, const CatalogContent& stored)
{
    for (const auto& [path, content] : shown) {
        ASSERT_TRUE(stored.contains(path)) << path;
        EXPECT_EQ(firstDifference(content, stored.at(path)), "") << path;
    }
    // Together with the loop, equal sizes mean that nothing is stored which is not shown.
    EXPECT_EQ(shown.size(), stored.size());
}

/// The ports and wires of each network, which outlast a change of its name and place.
std::set<QStringList> networksOf(const CatalogContent& catalog)
{
    std::set<QStringList> networks;
    for (const auto& [path, content] : catalog)
        if (!content.isEmpty())
            networks.insert(content.filter(QRegularExpression("^ ")));
    return networks;
}

void checkCanvas(const KvShaderEditor& editor)
{
    const KvShaderEditorClient& canvas = *editor.client;
    ASSERT_EQ(wiringFault(canvas.blocks), "");
    ASSERT_EQ(wiringFault(blockClipboard()), "");
    for (const auto& block : canvas.blocks)
        EXPECT_FALSE(block->feedsBlock(block.get())) << block->caption;
    for (const TShaderBlock* block : canvas.selection)
        EXPECT_GE(canvas.blocks.indexOf(block), 0) << "A selected block is gone.";
    if (editor.definition) {
        EXPECT_TRUE(canvas.mainRootBlock() && canvas.findParameterBlock());
    }
}

/// Work on a canvas that does not count as modified is dropped without a question.
void checkNothingCanBeLost(const KvShaderEditor& editor)
{
    if (editor.definition && !editor.isModified()) {
        EXPECT_EQ(firstDifference(contentOf(editor.client->blocks), contentOf(editor.definition->getBlocks())), "");
    }
}

/// A few small shaders, two of the examples and the starter blocks.
void fillHome()
{
    for (const char* path : {"Surface/Oak", "Surface/Stone/Slate", "Displacement/Dune", "Volume/Fog", "Imager/Mask"})
        putShader(path);
    for (const ExampleFile& file : exampleFiles()) {
        if (QString(file.fileName).contains(QRegularExpression("kvb|KvSimplePlastic|KvSpotLight"))) {
            EXPECT_TRUE(installEmbeddedFile(file.folder, file.fileName, file.resourceName, true));
        }
    }
    // Blocks copied in one run must not be there to paste in the next.
    blockClipboard().clear();
}

class RandomRun : public testing::TestWithParam<int> {};

} // namespace

TEST_P(RandomRun, KeepsTheWiresSoundAndLosesNoWork)
{
    // The home folder must be filled before the pane exists, whose notebook is read below.
    fillHome();
    const KvMainWindow window;
    const KvTinctorPane pane;
    KvShaderNotebook& notebook = *pane.notebook;
    const KvShaderEditor& editor = CatalogDriver(notebook).editor();
    // Neighbouring seeds share no run: seed 7 gives 28 to 31, seed 8 goes on from 32.
    RandomUser user(notebook, GTEST_FLAG_GET(random_seed) * runCount + GetParam());
    user.afterDeedInDialog = [](const KvShaderEditor& inDialog) {
        checkCanvas(inDialog);
        checkNothingCanBeLost(inDialog);
    };

    CatalogContent catalog = contentOf(notebook.roots);
    QStringList network;
    std::set<std::string> effective;
    // The loop ends at the first failure, so the trace names the step and deed that caused it.
    for (int step = 0, steps = stepsPerRun(); step < steps && !HasFailure(); ++step) {
        // This is asked before the deed, which may itself turn the page.
        const bool wasDesigning = notebook.currentPage() == notebook.designerPage;
        const RandomUser::Deed& deed = user.act();
        SCOPED_TRACE(testing::Message() << "step " << step << ": " << deed.name);

        checkCanvas(editor);
        if (notebook.currentPage() == notebook.designerPage)
            checkNothingCanBeLost(editor);
        // A deed counts as effective only if it changed the canvas or, further down, the catalog.
        if (const QStringList before = std::exchange(network, contentOf(editor.client->blocks)); before != network)
            effective.insert(deed.name);

        // The whole catalog is reloaded and compared only after deeds that began outside the
        // designer page or may replace something stored.
        if (wasDesigning && !deed.replacesStored)
            continue;
        const CatalogContent before = std::exchange(catalog, contentOf(notebook.roots));
        // What the notebook shows must equal what a fresh load from disk finds.
        expectEqual(catalog, contentOf(loadTypeRoots()));
        // Renaming and moving keep a network's indented lines, so each earlier network must still
        // be found somewhere, unless the deed was meant to replace one.
        EXPECT_TRUE(deed.replacesStored || std::ranges::includes(networksOf(catalog), networksOf(before)));
        if (before != catalog)
            effective.insert(deed.name);
    }
    EXPECT_THAT(effective, testing::IsSupersetOf({"add", "wire", "remove", "save"})) << "The run has come to nothing.";
    // A step can add only one name, so a run of fewer than 12 steps cannot pass.
    EXPECT_GE(effective.size(), 12U);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRun, testing::Range(0, runCount));
