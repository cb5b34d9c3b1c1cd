/*
 * Declares the block that holds a shader's user parameters, with its own loading and XML export on
 * top of the general block.
 */
#pragma once

#include "blocks/TShaderBlock.h"

/// The block whose outputs are the shader's user parameters.
class TParameterBlock final : public TShaderBlock {
public:
    static constexpr const char* standardCaption = "User Parameters";

    explicit TParameterBlock(int x = 0, int y = 0, TBlockClass blockClass = TBlockClass::Variable,
                             const QString& evalCode = {});

    // `deleteOutput` undoes mappings only where this is true, and `TBlockList::findParameterBlock`
    // casts to this class on the strength of it.
    bool isParameterBlock() const override { return true; }
    void loadFromStream(BinaryReader& stream) override;
    void exportXml(QDomElement& element, ConnectionList* connections) const override;

private:
    std::unique_ptr<TShaderBlock> makeBlank() const override;
    void exportOutputsXml(QDomElement& parent, ConnectionList* connections, int firstId) const override;
    void exportParametersXml(QDomElement& element, ConnectionList* connections) const override;
};
