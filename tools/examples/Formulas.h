#pragma once

#include "blocks/TBlockList.h"
#include "blocks/TUserBlock.h"

#include <map>

class RecipeText;

/// Turns the formulas of a recipe into the blocks and wires of a network: a block for every call, every operator and
/// every mention of a global variable. It makes only such wires as the designer would let a user draw.
class Formulas {
public:
    /// What an input is given: a wire from an output, or else a constant.
    struct Value {
        TShaderOutput* output = nullptr;
        QString constant;
    };

    Formulas(RecipeText& recipe, TBlockList& network, const TUserBlockList& starterBlocks);

    /// Reads one formula.
    Value read();
    /// Reads the rest of `name = formula "annotation"`. Later formulas may use that name.
    void readNamed(const QString& name);
    /// Lets later formulas call a block that only this network has.
    void addOwnBlock(std::unique_ptr<TUserBlock> block) { m_ownBlocks.push_back(std::move(block)); }

    void feed(TShaderInput* input, const Value& value) const;

private:
    struct Argument {
        Value value;
        QString port; ///< Empty for the input after the one before.
    };

    Value readProduct();
    /// Reads `a + b + c - d`, or the same with * and /.
    Value readChain(Value (Formulas::*readOperand)(), const char* joinSign, const char* joinBlock,
                    const char* inverseSign, const char* inverseBlock);
    Value readFactor();
    Value readCall(const QString& name);
    Value lookUp(const QString& name);

    /// Adds the first block of that name whose inputs take the arguments.
    Value call(const QString& name, const std::vector<Argument>& arguments);
    std::vector<std::unique_ptr<TShaderBlock>> blocksNamed(const QString& name) const;

    RecipeText& m_recipe;
    TBlockList& m_network;
    const TUserBlockList& m_starterBlocks;
    TUserBlockList m_ownBlocks;
    std::map<QString, Value> m_named;
};
