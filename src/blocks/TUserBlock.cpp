#include "blocks/TUserBlock.h"

#include "common/BinaryStream.h"
#include "common/FileHelpers.h"
#include "common/FileSearch.h"
#include "common/MessageBoxes.h"
#include "common/StandardFolders.h"
#include "common/Text.h"
#include "kvcore/KvFileIO.h"

#include <QFile>

namespace {

constexpr qint32 fileVersion = 1;

/// An entry for a file, named after it and still without the file's content.
std::unique_ptr<TUserBlock> makeEntry(TUserBlockKind kind, const QString& filePath)
{
    const QString name = KvFileIO::getBaseFileName(filePath);
    if (kind == TUserBlockKind::Function)
        return std::make_unique<TFunction>(TDataType::None, name, filePath);
    return std::make_unique<TMacro>(TDataType::None, name, filePath);
}

/// Gives an entry whose file holds no name the name of its file.
void nameAfterFile(TUserBlock& entry)
{
    entry.name = KvFileIO::getBaseFileName(entry.filePath);
    if (entry.block->caption.isEmpty())
        entry.block->caption = entry.name;
}

} // namespace

TUserBlock::TUserBlock(TDataType resultType, const QString& name, QString filePath, const QString& evalCode,
                       TUserBlockKind kind, const QString& requiredBlocks)
    : kind(kind), name(name), filePath(std::move(filePath)),
      block(std::make_unique<TShaderBlock>(
          name, 0, 0, kind == TUserBlockKind::Function ? TBlockClass::Function : TBlockClass::Macro, evalCode, true))
{
    block->requiredBlocks = requiredBlocks;
    block->addOutput("Result", resultType);
}

std::unique_ptr<TShaderBlock> TUserBlock::instantiate(QPoint position) const
{
    std::unique_ptr<TShaderBlock> instance = block->clone();
    instance->x = position.x();
    instance->y = position.y();
    return instance;
}

bool TUserBlock::save() const
{
    BinaryWriter stream;
    stream.writeInt(fileVersion);
    stream.writeCode(kind);
    stream.writeStreamString(name);
    block->saveToStream(stream, nullptr);
    return stream.saveAs(filePath);
}

bool TUserBlock::load()
{
    const std::optional<QByteArray> content = readFile(filePath);
    if (!content)
        return false;
    BinaryReader stream(*content);
    stream.readInt(); // The file version, of which there has only been one.
    kind = stream.readCode<TUserBlockKind>();
    name = stream.readStreamString();
    block->loadFromStream(stream);
    return true;
}

bool TUserBlock::rename(const QString& newName)
{
    if (newName == name)
        return true;
    if (!followsNameRule(newName))
        return false;
    const QString newPath = userBlockPath(KvFileIO::getFilePath(filePath), newName);
    if (QFile::exists(newPath)) {
        showCritical("Block Creation Error",
                     QString("The block named \"%1\" already exists! Please choose another name.").arg(newName));
        return false;
    }
    if (!QFile::rename(filePath, newPath))
        return false;
    filePath = newPath;
    name = block->caption = newName;
    return true;
}

std::unique_ptr<TUserBlock> TUserBlock::cloneAs(const QString& newFilePath) const
{
    std::unique_ptr<TUserBlock> copy = makeEntry(kind, newFilePath);
    copy->block = block->clone();
    copy->block->caption = copy->name;
    return copy->save() ? std::move(copy) : nullptr;
}

TFunction::TFunction(TDataType resultType, const QString& name, const QString& filePath, const QString& requiredBlocks)
    : TUserBlock(resultType, name, filePath, name, TUserBlockKind::Function, requiredBlocks)
{
}

TMacro::TMacro(TDataType resultType, const QString& name, const QString& filePath, const QString& evalCode,
               const QString& body, int recordValue, const QString& requiredBlocks)
    : TUserBlock(resultType, name, filePath, evalCode, TUserBlockKind::Macro, requiredBlocks)
{
    block->initCode = body;
    block->recordValue = recordValue;
}

QString userBlockPath(const QString& folder, const QString& name)
{
    return folder + '/' + name + ".kvb";
}

void loadUserBlocks(TUserBlockList& library, const QString& folder, TUserBlockKind kind)
{
    makePath(folder);
    for (const QString& subFolder : listSubdirectories(folder))
        loadUserBlocks(library, folder + '/' + subFolder, kind);
    for (const QString& fileName : listFiles(folder, "*.kvb")) {
        const auto& entry = library.emplace_back(makeEntry(kind, folder + '/' + fileName));
        // Every file shows up, so that no work of the user's is hidden: one that cannot be read as an empty block, and
        // one whose content is damaged under its file's name. Whatever the stored name, the entry is saved and
        // exported beside its own file, and the compile judges the name that a function calls. The folder decides
        // the kind.
        if (!entry->load())
            continue;
        entry->kind = kind;
        if (entry->name.isEmpty())
            nameAfterFile(*entry);
    }
}

void reloadUserBlocks(TUserBlockList& library)
{
    library.clear();
    loadUserBlocks(library, getFunctionBlocksPath(), TUserBlockKind::Function);
    loadUserBlocks(library, getMacroBlocksPath(), TUserBlockKind::Macro);
}
