#include "blocks/catalogue/BuiltinCatalogue.h"
#include "support/Network.h"
#include "support/Printers.h"
#include "support/TestStudio.h"

#include <set>

namespace {

using Id = BuiltinId;

TRootType shaderTypeFor(Id id)
{
    static const std::set forLights{Id::Illuminate,     Id::Solar,         Id::VarCl,
                                    Id::VarL,           Id::VarOl,         Id::VarPs,
                                    Id::MacroGILight,   Id::MacroIblLight, Id::MacroIndirectDiffuse,
                                    Id::MacroOcclusion, Id::MacroShadow,   Id::MacroPointShadow};
    if (id == Id::VarAlpha)
        return TRootType::Imager;
    return forLights.contains(id) ? TRootType::Light : TRootType::Surface;
}

/// The types that a block's variant ports are tried with.
std::vector<TDataType> variantTypesFor(const TShaderBlock& block)
{
    using enum TDataType;
    const auto isVariant = [](const auto& port) { return port->type == Variant; };
    if (std::ranges::none_of(block.inputs, isVariant))
        return {Float};
    if (block.caption.endsWith("comp"))
        return {Point, Vector, Normal};
    return {Float, Color, Point, Vector};
}

/// Variant inputs that are numbers whatever the block works on.
bool isCondition(const TShaderInput& input)
{
    return QStringList{"expression", "exp1", "exp2", "denum"}.contains(input.name);
}

TShaderOutput* addVariable(Network& network, TDataType type)
{
    const QString name = QString("given%1").arg(network.parameters->outputs.size());
    TShaderOutput* parameter = network.addParameter(name, type, TPortFlag::FixedVariable | TPortFlag::Output);
    if (type == TDataType::Matrix)
        parameter->defaultValue = "1";
    return parameter;
}

/// Makes the root depend on the first `count` outputs of a block, each assigned to a variable of the port's type.
void consumeOutputs(Network& network, TShaderBlock& block, size_t count, TDataType variantType)
{
    // Nothing can depend on a procedure without outputs, but for an empty result slot.
    if (block.outputs.empty()) {
        block.addOutput("Result", TDataType::None)->connect(network.root->inputs[1].get());
        network.root->inputs[0]->constant = "0";
        return;
    }

    TShaderBlock* sink = network.add(Id::MacroShadingNormal);
    sink->evalCode = "0";
    sink->initCode.clear();
    for (size_t i = 0; i < count; ++i) {
        TShaderOutput& output = *block.outputs[i];
        const TDataType type = isConcrete(output.type) ? output.type : variantType;
        output.connect(sink->addInput(output.name, type));
        sink->initCode += QString("%1 §%2§ = %%2%;\n").arg(rslTypeName(type), QString::number(i + 1));
    }
    feed(network.root, {sink});
}

/// The source of a network around one block, of whose optional inputs the first `optionalCount` are connected.
QString sourceAround(Id id, TDataType variantType, int optionalCount)
{
    Network network(shaderTypeFor(id));
    TShaderBlock* block = network.add(id);
    if (block->blockClass == TBlockClass::Macro && shaderTypeFor(id) == TRootType::Light) {
        // Varying, as the light's own parameter set has them, since the macros store shading results in them.
        const TPortFlags flags = TPortFlag::FixedVariable | TPortFlag::Output | TPortFlag::Varying;
        network.addParameter("Cocc", TDataType::Float, flags);
        network.addParameter("Cidiff", TDataType::Color, flags);
    }

    int optionalLeft = optionalCount;
    for (const auto& input : block->inputs) {
        if (!input->flags.testFlag(TPortFlag::Required) && optionalLeft-- <= 0)
            continue;
        const TDataType type = isCondition(*input) ? TDataType::Float : variantType;
        addVariable(network, isConcrete(input->type) ? input->type : type)->connect(input.get());
    }
    consumeOutputs(network, *block, optionalLeft >= 0 ? block->outputs.size() : 1, variantType);
    return network.source();
}

class CatalogueBlocks : public testing::TestWithParam<BuiltinGroup>, public TestStudio {
protected:
    /// Compiles the source and lets it run once.
    void expectToWork(TRootType type, const QString& source)
    {
        removeAll();
        size = {1, 1};
        KvMaterial* surface = type == TRootType::Surface ? material(source) : nullptr;
        addShape(KvShapeKind::Sphere, {}, glm::vec3(1), surface);
        if (type == TRootType::Light)
            addLight(source);
        if (type == TRootType::Imager)
            addShader(*addCamera(), KvRSLShader::Imager, source);
        render();
    }

    /// With each number of optional positional inputs, since each makes another call; then with all the named ones.
    void expectEveryFormToWork(Id id, const QString& guard = {})
    {
        const auto block = createBuiltinBlock(id, 0, 0);
        SCOPED_TRACE(block->caption);
        std::set<int> optionalCounts{0};
        int optional = 0;
        for (const auto& input : block->inputs) {
            optional += input->flags.testFlag(TPortFlag::Required) ? 0 : 1;
            if (!input->flags || input->flags.testFlag(TPortFlag::ConstructArgument))
                optionalCounts.insert(optional);
        }
        optionalCounts.insert(optional);

        for (const TDataType type : variantTypesFor(*block)) {
            for (const int count : optionalCounts)
                expectToWork(shaderTypeFor(id), guard + sourceAround(id, type, count));
        }
    }
};

TEST_P(CatalogueBlocks, CompileAndRunInEveryForm)
{
    for (const Id id : builtinBlocksOf(GetParam()))
        expectEveryFormToWork(id);
}

INSTANTIATE_TEST_SUITE_P(Groups, CatalogueBlocks,
                         testing::Values(BuiltinGroup::Functions, BuiltinGroup::Noises, BuiltinGroup::Operations,
                                         BuiltinGroup::Variables, BuiltinGroup::Macros));

TEST_F(CatalogueBlocks, ThoseInNoMenuCompile)
{
    expectEveryFormToWork(Id::Radians);
    expectEveryFormToWork(Id::Degrees);
}

TEST_F(CatalogueBlocks, MacrosCompileUnderEachRenderersGuard)
{
    for (const char* guard : {"#define PRMAN\n", "#define DELIGHT\n", "#define PIXIE\n"}) {
        for (const Id id : builtinBlocksOf(BuiltinGroup::Macros))
            expectEveryFormToWork(id, guard);
    }
}

} // namespace
