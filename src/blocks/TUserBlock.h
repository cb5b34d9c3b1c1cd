#pragma once

#include "blocks/TShaderBlock.h"

#include <QPoint>

/// The codes are stored in user block files.
enum class TUserBlockKind : qint32 { Function = 1, Macro = 169 };

/// An entry of the user's block library, kept in a ".kvb" file of its own. Networks get clones of its block.
class TUserBlock {
public:
    TUserBlock(TDataType resultType, const QString& name, QString filePath, const QString& evalCode,
               TUserBlockKind kind, const QString& requiredBlocks);
    virtual ~TUserBlock() = default;
    Q_DISABLE_COPY_MOVE(TUserBlock)

    /// A block for a network, at that position.
    std::unique_ptr<TShaderBlock> instantiate(QPoint position) const;

    /// Replaces the entry's file atomically.
    [[nodiscard]] bool save() const;
    /// Fails, changing nothing, only when the file cannot be read; damaged content reads as zeros and empty texts.
    [[nodiscard]] bool load();
    /// Renames the entry and its file; the name stored inside the file changes with the next save. A function goes on
    /// calling the same RSL name. A name that is taken is reported to the user.
    [[nodiscard]] bool rename(const QString& newName);
    /// A copy that is named after another file and saved in it; null when it cannot be saved.
    [[nodiscard]] std::unique_ptr<TUserBlock> cloneAs(const QString& newFilePath) const;
    /// Writes the block's XML description beside its file and returns that path, or a null text on failure.
    [[nodiscard]] QString exportXml() const;
    /// Has the user edit the block (in editors/) and tells whether that ended accepted. The caller saves the entry.
    [[nodiscard]] bool editParameters();

    TUserBlockKind kind;
    QString name;
    QString filePath;
    std::unique_ptr<TShaderBlock> block;
};

/// An RSL function that is called by name.
class TFunction final : public TUserBlock {
public:
    TFunction(TDataType resultType, const QString& name, const QString& filePath, const QString& requiredBlocks = {});
};

/// A text template that is inlined at each use.
class TMacro final : public TUserBlock {
public:
    TMacro(TDataType resultType, const QString& name, const QString& filePath, const QString& evalCode = {},
           const QString& body = {}, int recordValue = 0, const QString& requiredBlocks = {});
};

/// The user's block library: functions first, then macros.
using TUserBlockList = std::vector<std::unique_ptr<TUserBlock>>;

/// The path of the file in which a folder keeps the user block of that name.
QString userBlockPath(const QString& folder, const QString& name);

/// Appends the blocks in and below a folder, those of sub-folders first. A missing folder is created.
void loadUserBlocks(TUserBlockList& library, const QString& folder, TUserBlockKind kind);

/// Replaces the library with what its two folders hold.
void reloadUserBlocks(TUserBlockList& library);
