/*
 * Ties each root type to its keyword, result inputs, passes and help text, and builds, stores and
 * upgrades root blocks from that table. The constructor and `upgradeFrom` both read it through
 * `infoFor`, so a root loaded from an older record gains what a new one is given. Loading and
 * saving put a versioned prefix before the general block record.
 */
#include "blocks/TRootBlock.h"

#include "blocks/TRenderTimeBlock.h"
#include "common/BinaryStream.h"
#include "common/CodeTable.h"

namespace {

/// The versions of the prefix that stands before a root's record, named after what each brought.
enum PrefixVersion : qint32 { withRenderTimeLink = 2, withPasses = 3, withHelpAndAlpha = 4, currentPrefix = 4 };

struct ShaderResult {
    const char* name;
    TDataType type;
    bool required = false;
};

struct ShaderKind {
    const char* keyword;
    std::vector<ShaderResult> results;
    TRenderPasses passes;
    const char* description;
};

// The kind is held by reference, so that several types can share one: "Volume" and "AtmosphereSub"
// differ in name but not in results.
struct RootTypeInfo {
    const char* name;
    const ShaderKind& kind;
};

// Looks up a type by its stored code. The kinds are function-local statics because the table
// refers to them for the rest of the program.
const RootTypeInfo& infoFor(TRootType type)
{
    using enum TDataType;
    static const ShaderKind none{"", {}, {}, ""};
    static const ShaderKind shadowPass{"surface", {}, {}, ""};
    static const ShaderKind surface{"surface",
                                    {{"Ci", Color, true}, {"Oi", Color}},
                                    TRenderPass::Beauty,
                                    "Ci = Incident ray color.\nOi = Incident ray opacity."};
    static const ShaderKind light{"light",
                                  {{"Cl", Color, true}, {"Ol", Color}},
                                  TRenderPass::Beauty,
                                  "Ci = Outgoing light ray color.\nOi = Outgoing light ray opacity."};
    static const ShaderKind displacement{"displacement",
                                         {{"P", Point}, {"N", Normal}},
                                         TRenderPass::Shadow | TRenderPass::Beauty,
                                         "P = Displaced surface position.\nN = Displaced surface shading normal."};
    static const ShaderKind volume{"volume",
                                   {{"Ci", Color, true}, {"Oi", Color}},
                                   TRenderPass::Beauty,
                                   "Ci = Attenuated ray color.\nOi = Attenuated ray opacity."};
    static const ShaderKind imager{
        "imager",
        {{"Ci", Color, true}, {"Oi", Color}, {"alpha", Float}},
        TRenderPass::Beauty,
        "Ci = Output pixel color.\nOi = Output pixel opacity.\nalpha = Output pixel coverage."};

    // The rows follow the codes of `TRootType`, from None = 0 to Imager = 10; a new type needs its
    // row at the matching place.
    static const auto table = std::to_array<RootTypeInfo>({
        {"None", none},
        {"Surface", surface},
        {"Light", light},
        {"Displacement", displacement},
        {"Volume", volume},
        {"AtmosphereSub", volume},
        {"InteriorSub", volume},
        {"ExteriorSub", volume},
        {"DisplacementSub", displacement},
        {"ShadowPassSub", shadowPass},
        {"Imager", imager},
    });
    return entryFor(table, type);
}

/// Puts the input "alpha" before the render-time link or, when there is none, before the last input.
void insertAlpha(TShaderBlock& root)
{
    const TShaderInput* link = root.findInput(TRenderTimeBlock::linkName);
    // Taken before `addInput` lengthens the list. The lower bound of 0 covers a root without
    // inputs.
    const int position = link ? root.indexOf(link) : std::max(0, static_cast<int>(root.inputs.size()) - 1);
    root.addInput("alpha", TDataType::Float, TPortFlag::Global);
    // Moves the new last input to `position` and shifts the rest back by one: Ci, Oi, link, alpha
    // with position 2 becomes Ci, Oi, alpha, link.
    std::rotate(root.inputs.begin() + position, root.inputs.end() - 1, root.inputs.end());
}

} // namespace

QString rootTypeKeyword(TRootType type)
{
    return infoFor(type).kind.keyword;
}

bool isSurfacePart(TRootType type)
{
    return type >= TRootType::AtmosphereSub && type <= TRootType::DisplacementSub;
}

TRootBlock::TRootBlock(QString shaderName, TRootType shaderType, const QString& caption, int x, int y)
    : TShaderBlock(caption, x, y, TBlockClass::Root, rootTypeKeyword(shaderType)), shaderType(shaderType),
      shaderName(std::move(shaderName))
{
    const ShaderKind& kind = infoFor(shaderType).kind;
    for (const ShaderResult& result : kind.results)
        addInputRequiredGlobal(result.name, result.type, result.required, true);
    // Comes after the results, so a new imager has the inputs Ci, Oi, alpha and then the link.
    addRenderTimeLink();
    blockFlags = kind.passes;
    description = kind.description;
}

QString TRootBlock::getShaderTypeName() const
{
    return infoFor(shaderType).name;
}

void TRootBlock::loadFromStream(BinaryReader& stream)
{
    // The reads mirror the writes in `saveToStream`: version, type, name, then the block record.
    const int prefixVersion = stream.readInt();
    shaderType = stream.readCode<TRootType>();
    shaderName = stream.readStreamString();
    TShaderBlock::loadFromStream(stream);
    // Has to come last, as it looks up the type just read and edits the inputs, flags and
    // description of the loaded block.
    upgradeFrom(prefixVersion);
}

void TRootBlock::saveToStream(BinaryWriter& stream, ConnectionList* connections) const
{
    // The current version is written even for a root that was loaded from an older one, so its
    // upgrade is not repeated at the next load.
    stream.writeInt(currentPrefix);
    stream.writeCode(shaderType);
    stream.writeStreamString(shaderName);
    TShaderBlock::saveToStream(stream, connections);
}

std::unique_ptr<TShaderBlock> TRootBlock::makeBlank() const
{
    // The constructor gives the blank the standard inputs of its shader type and the link.
    return std::make_unique<TRootBlock>(shaderName, shaderType, caption, x, y);
}

void TRootBlock::addRenderTimeLink()
{
    addInput(TRenderTimeBlock::linkName, TDataType::Variable, TRenderTimeBlock::linkFlags);
}

void TRootBlock::upgradeFrom(int prefixVersion)
{
    // The steps add up, oldest first: a version 1 root passes through all three, a version 3 root
    // only through the last, and a version 4 root through none. The link is added before "alpha"
    // so that `insertAlpha` can find it and keep it at the end.
    const ShaderKind& kind = infoFor(shaderType).kind;
    if (prefixVersion < withRenderTimeLink)
        addRenderTimeLink();
    // Adds to the flags already present instead of replacing them.
    if (prefixVersion < withPasses)
        blockFlags |= kind.passes;
    // Types without results, None and ShadowPassSub, keep the description they were stored with.
    if (prefixVersion < withHelpAndAlpha && !kind.results.empty()) {
        description = kind.description;
        if (shaderType == TRootType::Imager)
            insertAlpha(*this);
    }
}
