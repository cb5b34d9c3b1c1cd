/*
 * Checks user blocks as files: how they are saved, listed, exported, renamed and copied.
 * functionFile() composes the bytes of such a file, which the tests either expect after a save or
 * put into the library folders for reloadUserBlocks to find. The name stored within a file and the
 * name of the file can differ, and several tests settle which of them counts where. The folders
 * are created by the tests, and the library list is filled anew by each reload.
 */
#include "blocks/TUserBlock.h"

#include "common/FileHelpers.h"
#include "common/StandardFolders.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/HostScripts.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace {

Bytes functionFile(int kind, const char* name)
{
    Bytes bytes;
    // A user block's file has a short head with the kind and the name, then the block's record of
    // version 10. The name appears twice more in the record, as caption and as evaluation code.
    bytes << 1 << kind << name;
    bytes << 10 << 2 << name << "" << name << 0 << 0 << 84 << 49 << "" << 0 << ""
          << ""
          << "" << 0;
    // One output of type float, with the fields in the order of a block record; the last 0 is the
    // block's flags.
    return bytes << 1 << 1 << 0 << "Result"
                 << ""
                 << "0.0"
                 << ""
                 << ""
                 << "Result" << 1 << ""
                 << "" << 0 << 0;
}

} // namespace

TEST(UserBlock, IsSavedInItsFileFormat)
{
    const TFunction function(TDataType::Float, "twice", homeFile("twice.kvb"));
    ASSERT_TRUE(function.save());
    EXPECT_EQ(fileContent(function.filePath), functionFile(1, "twice"));
}

TEST(UserBlock, TheLibraryListsSubFoldersFirstAndTakesTheKindFromTheFolder)
{
    putFile(getFunctionBlocksPath() + "/a.kvb", functionFile(1, "a"));
    putFile(getFunctionBlocksPath() + "/sub/b.kvb", functionFile(1, "b"));
    // A folder whose name starts with a dot is not searched, so c must not show up below.
    putFile(getFunctionBlocksPath() + "/.hidden/c.kvb", functionFile(1, "c"));
    // The stored kind does not decide: the folder makes it a macro, although the record within is
    // that of a function and keeps that class.
    putFile(getMacroBlocksPath() + "/m.kvb", functionFile(168, "m"));

    TUserBlockList library;
    reloadUserBlocks(library);
    // The second reload must replace the entries of the first, not add to them.
    reloadUserBlocks(library);
    ASSERT_EQ(library.size(), 3U);
    // Functions come before macros, and within them the sub folder's b before the a beside it.
    EXPECT_EQ(library[0]->name + library[1]->name + library[2]->name, "bam");
    EXPECT_EQ(library[2]->kind, TUserBlockKind::Macro);
    EXPECT_EQ(library[2]->block->blockClass, TBlockClass::Function);

    // An instance goes into a network at the given point and is marked as custom, which a built-in
    // block is not.
    const auto instance = library[0]->instantiate({7, 8});
    EXPECT_EQ(QPoint(instance->x, instance->y), QPoint(7, 8));
    EXPECT_TRUE(instance->custom);
}

TEST(UserBlock, EveryFileIsListedAndADamagedOneIsNamedAfterItsFile)
{
    putFile(getFunctionBlocksPath() + "/good.kvb", functionFile(1, "good"));
    putFile(getFunctionBlocksPath() + "/semi.kvb", functionFile(1, "semi;colon"));
    putFile(getFunctionBlocksPath() + "/my-shader.kvb", functionFile(1, "my-shader"));
    putFile(getMacroBlocksPath() + "/Mueller.kvb", functionFile(169, "M\xfcller"));
    // Damaged content reads as an empty name.
    putFile(getMacroBlocksPath() + "/damaged.kvb", "x");

    TUserBlockList library;
    reloadUserBlocks(library);
    QStringList names;
    for (const auto& entry : library)
        names += entry->name + '|' + entry->block->caption;
    // The order within a folder is not what this test is about.
    EXPECT_THAT(names, testing::UnorderedElementsAre("good|good", "semi;colon|semi;colon", "my-shader|my-shader",
                                                     "M\u00fcller|M\u00fcller", "damaged|damaged"));
    EXPECT_EQ(hostLog(), "");
}

TEST(UserBlock, AStoredNameLeadsNowhereWhenItsBlockIsSavedOrExported)
{
    putFile(getFunctionBlocksPath() + "/escape.kvb", functionFile(1, "../../escape"));
    TUserBlockList library;
    reloadUserBlocks(library);
    ASSERT_EQ(library.size(), 1U);
    const TUserBlock& entry = *library.front();
    EXPECT_EQ(entry.name, "../../escape");

    // Saving and exporting go by the path that the file was found under. The stored name, which
    // would lead two folders up, stays mere content and is written back unchanged.
    ASSERT_TRUE(entry.save());
    EXPECT_EQ(entry.exportXml(), getFunctionBlocksPath() + "/escape.hvx");
    EXPECT_THAT(QDir(getFunctionBlocksPath()).entryList(QDir::Files), testing::ElementsAre("escape.hvx", "escape.kvb"));
    EXPECT_EQ(fileContent(entry.filePath), functionFile(1, "../../escape"));
    for (const char* outside : {"/../../escape.kvb", "/../../escape.hvx", "/../escape.kvb"})
        EXPECT_FALSE(QFile::exists(getFunctionBlocksPath() + outside)) << outside;

    // An earlier import named blocks after files such as "my.shader.sl"; the export of "my" is another file.
    putFile(getMacroBlocksPath() + "/my.shader.kvb", functionFile(169, "my.shader"));
    reloadUserBlocks(library);
    ASSERT_EQ(library.size(), 2U);
    EXPECT_EQ(library.back()->name, "my.shader");
    // Only the last suffix is exchanged; cutting at the first dot would give my.hvx, which belongs
    // to another block.
    EXPECT_EQ(library.back()->exportXml(), getMacroBlocksPath() + "/my.shader.hvx");
}

TEST(UserBlock, AFailedSaveOrExportLeavesTheOldFile)
{
    TFunction function(TDataType::Float, "f", homeFile("f.kvb"));
    putFile(homeFile("f.kvb"), "old block");
    putFile(homeFile("f.hvx"), "old xml");

    // The FullDisk object lives to the end of the whole expression, so it covers both attempts.
    // The export is tried only after save() has returned false, which is what is expected here.
    const bool wroteToFullDisk = (FullDisk(20), function.save() || !function.exportXml().isNull());
    EXPECT_FALSE(wroteToFullDisk);
    // One character more than a text may have: 65537 fails for saving and for copying, and after
    // the chop below 65536 goes through.
    function.block->initCode.fill('x', 65537);
    EXPECT_FALSE(function.save());
    EXPECT_EQ(function.cloneAs(homeFile("g.kvb")), nullptr);
    // Neither failure may have touched the files that were there before.
    EXPECT_EQ(fileContent(homeFile("f.kvb")) + fileContent(homeFile("f.hvx")), "old blockold xml");

    function.block->initCode.chop(1);
    EXPECT_TRUE(function.save());
}

TEST(UserBlock, RenamesAndCopiesGoOnCallingTheSameFunction)
{
    makePath(homeFile("blocks"));
    TFunction function(TDataType::Color, "A", homeFile("blocks/A.kvb"));
    ASSERT_TRUE(function.save());
    ASSERT_TRUE(function.cloneAs(homeFile("blocks/B.kvb")));

    // The copy B occupies that name. A name that leads to another folder is refused as well, while
    // the block's present name is accepted.
    expectBox("Block Creation Error", "The block named \"B\" already exists! Please choose another name.");
    EXPECT_FALSE(function.rename("B"));
    EXPECT_FALSE(function.rename("../outside"));
    EXPECT_TRUE(function.rename("A"));
    EXPECT_TRUE(function.rename("C"));
    EXPECT_EQ(function.filePath, homeFile("blocks/C.kvb"));
    // Name and caption follow the rename, but the evaluation code stays "A", because that is the
    // function that the shader code calls.
    EXPECT_EQ(function.name + function.block->caption + function.block->evalCode, "CCA");
    EXPECT_FALSE(QFile::exists(homeFile("blocks/A.kvb")));

    // Starts without type or name, so that what is compared below was read from the copy's file.
    TFunction copy(TDataType::None, "", homeFile("blocks/B.kvb"));
    ASSERT_TRUE(copy.load());
    EXPECT_EQ(copy.name + copy.block->caption + copy.block->evalCode, "BBA");
}
