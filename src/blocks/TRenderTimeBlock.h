#pragma once

#include "blocks/TShaderBlock.h"

/// A host script that runs before each render. Its inputs are tokens, values that it may pass to the shader; its first
/// output links it to a root, and the others are attributes that it may pass to the renderer.
class TRenderTimeBlock final : public TShaderBlock {
public:
    /// The block's caption, and the name of the input by which a root is linked to it.
    static constexpr const char* linkName = "RenderTime Script";
    /// The flags of both ends of that link.
    static constexpr TPortFlags linkFlags = TPortFlag::Locked | TPortFlag::Reserved20 | TPortFlag::FixedVariable;
    /// The name of the block's own end of the link.
    static constexpr const char* linkOutputName = "Script";
    /// On this block's ports, the flag that marks a percentage elsewhere marks an integer.
    static constexpr TPortFlag integerFlag = TPortFlag::Percent;

    explicit TRenderTimeBlock(const QString& evalCode = {}, int x = 0, int y = 0);

    bool isRenderTimeBlock() const override { return true; }
    void exportXml(QDomElement& element, ConnectionList* connections) const override;

    /// The user's code, after the declarations of its tokens and attributes and before the calls that pass them on.
    QString genScript() const;

private:
    std::unique_ptr<TShaderBlock> makeBlank() const override;
    int exportInputsXml(QDomElement& parent) const override;
    void exportOutputsXml(QDomElement& parent, ConnectionList* connections, int firstId) const override;
    void exportCodeXml(QDomElement& element) const override;
};
