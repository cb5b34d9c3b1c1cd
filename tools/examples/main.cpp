// Makes the example networks and starter blocks that the plug-in ships, from their recipes. See README.md.

#include "compile/Compile.h"
#include "examples/BlockRecipe.h"
#include "examples/Layout.h"
#include "examples/Pictures.h"
#include "examples/RecipeText.h"
#include "examples/Scenes.h"
#include "examples/ShaderRecipe.h"
#include "kvcore/KvApp.h"
#include "kvcore/render/KvRenderMgr.h"
#include "renderer/KvDelightRenderer.h"
#include "support/Dialogs.h"
#include "support/ExampleShaders.h"
#include "support/TemporaryHome.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Recipes are read from the source tree, and the finished files are written back into it.
const QString sourceFolder = TINCTOR_SOURCE_DIR;

void require(bool success, const QString& problem)
{
    // Every failure becomes an exception, which ends the whole run in main().
    if (!success)
        throw std::runtime_error(problem.toStdString());
}

void save(const QImage& picture, const QString& path)
{
    // The folder is made first, since saving a picture does not create it.
    require(QDir().mkpath(QFileInfo(path).path()) && picture.save(path), "cannot write " + path);
}

class ExampleMaker {
public:
    /// Without a folder, no proofs are made.
    explicit ExampleMaker(QString proofFolder) : m_proofFolder(std::move(proofFolder)) {}

    /// Makes the shaders of these names, or all of them and their contact sheet.
    void make(const QStringList& names)
    {
        // The order of the files matters: a shader can use only the starter blocks that come
        // before it.
        for (const ExampleFile& file : exampleFiles()) {
            const QString name = QFileInfo(file.fileName).baseName();
            const QString path = sourceFolder + "/src/content/files/examples/" + file.fileName;
            RecipeText recipe(sourceFolder + "/tools/examples/recipes/" + name + ".recipe");
            // Starter blocks are made even when only certain shaders are asked for, as those may
            // need them.
            if (auto block = takeUserBlock(recipe)) {
                block->filePath = path;
                require(block->save(), "cannot write " + path);
                m_starterBlocks.push_back(std::move(block));
            } else if (names.isEmpty() || names.contains(name)) {
                std::cout << file.fileName << std::endl;
                makeShader(cookShader(recipe, name, m_starterBlocks), path);
            }
        }
        // After a partial run the sheet would show only the chosen shaders, so the old one is left
        // alone.
        if (names.isEmpty())
            save(contactSheet(m_photographs), sourceFolder + "/docs/images/examples.png");
    }

private:
    void makeShader(CookedShader cooked, const QString& path)
    {
        // From here on the network is as the catalog loads it, so the layout has room for what an upgrade adds.
        NetworkHeader& header = cooked.network.header;
        // The draft goes into the home folder, which main() has replaced by a temporary one. Once
        // it is loaded, the catalog's blocks are used and no longer the cooked ones.
        const QString draft = QDir::home().filePath(header.name + ".kvs");
        require(writeNetworkFile(draft, header, cooked.network.blocks), "cannot write " + draft);
        KvShaderDefinition& shader = m_catalog.load(header.type, draft);
        QString errors;
        const bool compiled = compileShaderNetwork(shader, shader.getBlocks(), &m_starterBlocks, errors);
        // Messages count as failure even if the compiler reports success, so no example ships with
        // warnings.
        require(compiled && errors.trimmed().isEmpty(), "does not compile cleanly:" + errors);

        // Needs the compiled shader, so it comes after the check above. The thumbnail is stored
        // twice: the header carries it into the file, and the definition supplies it to the
        // drawing of the network.
        if (!cooked.scene.isEmpty()) {
            m_photographs.push_back({header.name, photograph(shader, cooked.scene)});
            header.thumbnail = thumbnailOf(m_photographs.back().picture);
            shader.setThumbnailData(header.thumbnail);
        }
        // The layout works with the measured sizes, so measuring comes first.
        measureBlocks(shader);
        layOut(shader.getBlocks());
        // A failed googletest expectation in the support code need not throw, so it is looked for
        // here, before the example is written.
        require(!testing::Test::HasFailure(), "cannot be applied");
        require(writeNetworkFile(path, header, shader.getBlocks()), "cannot write " + path);

        if (!m_proofFolder.isEmpty()) {
            const QString base = m_proofFolder + '/' + header.name;
            save(drawNetwork(shader.getBlocks(), shader.getThumbnail()), base + "-network.png");
            // Rendered after the example has been written, so an error here ends the run but
            // leaves the new file in place.
            save(photographInDefaultScene(shader), base + "-applied.png");
            if (!cooked.scene.isEmpty())
                save(m_photographs.back().picture, base + "-thumbnail.png");
        }
    }

    QString m_proofFolder;
    ExampleShaders m_catalog;
    TUserBlockList m_starterBlocks;
    // In the order of the files. The last one belongs to the current shader only if its recipe
    // names a scene.
    std::vector<Photograph> m_photographs;
};

} // namespace

int main(int argc, char** argv)
{
    // Declared before the application, so that the temporary home is in place when that starts and
    // goes only after it has ended.
    const TemporaryHome home;
    const KvApp app(argc, argv);
    kvApp->getRenderMgr()->addRenderer(std::make_unique<KvDelightRenderer>());
    const DialogWatcher dialogs;

    QCommandLineParser commandLine;
    const QCommandLineOption proofs("proofs", "Also write large pictures of each shader into <folder>.", "folder");
    commandLine.addHelpOption();
    commandLine.addOption(proofs);
    commandLine.addPositionalArgument("names", "The shaders to make; all of them by default.", "[names...]");
    commandLine.process(app);
    try {
        // Without the option its value is empty, which turns the proofs off. The first error ends
        // the run, and examples written before it stay.
        ExampleMaker(commandLine.value(proofs)).make(commandLine.positionalArguments());
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
