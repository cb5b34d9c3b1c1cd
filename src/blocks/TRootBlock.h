#pragma once

#include "blocks/TShaderBlock.h"
#include "blocks/TUserBlock.h"

class TBlockList;

/// The shader that a root block generates. The codes are stored in files.
enum class TRootType : qint32 {
    None = 0,
    Surface,
    Light,
    Displacement,
    Volume,
    AtmosphereSub, ///< This and the next four are parts of a surface, generated as shaders of their own.
    InteriorSub,
    ExteriorSub,
    DisplacementSub,
    ShadowPassSub,
    Imager,
};

/// The RSL keyword of the shader, such as "volume"; empty for a code that is no root type.
QString rootTypeKeyword(TRootType type);

/// Whether the shader is generated beside a surface's own, and so declares only the user parameters that it reads.
bool isSurfacePart(TRootType type);

/// The block in which a network ends: its inputs are the results of one shader.
class TRootBlock final : public TShaderBlock {
public:
    TRootBlock(QString shaderName, TRootType shaderType, const QString& caption, int x, int y);

    QString getShaderName() const { return shaderName; }
    /// The name of the root type, such as "AtmosphereSub"; "None" for a code that has none.
    QString getShaderTypeName() const;

    void loadFromStream(BinaryReader& stream) override;
    void saveToStream(BinaryWriter& stream, ConnectionList* connections) const override;
    void exportXml(QDomElement& element, ConnectionList* connections) const override;

    /// The shader's RSL source. The caller has reset the network's generation state; throws a GenerationError.
    QString genShaderSource(const TBlockList& network, const TUserBlockList* library);

    TRootType shaderType;
    QString shaderName; ///< Its spaces become underscores in the source.

private:
    std::unique_ptr<TShaderBlock> makeBlank() const override;
    int exportInputsXml(QDomElement& parent) const override;
    void exportParametersXml(QDomElement& element, ConnectionList* connections) const override;

    void addRenderTimeLink();
    /// Adds what a root stored with an older prefix lacks.
    void upgradeFrom(int prefixVersion);
};
