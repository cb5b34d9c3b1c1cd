/*
 * Cooks a recipe into a network of blocks. The first words choose the kind of shader, for which a
 * fresh definition is made in a temporary catalog. Statements are then read one by one until the
 * text ends: some set properties or parameters, and the rest build blocks through the formulas,
 * which work on the same block list. Only after the last statement is the unused part removed and
 * the block list moved into the result.
 */
#include "examples/ShaderRecipe.h"

#include "blocks/TRenderTimeBlock.h"
#include "definitions/types/ParameterRows.h"
#include "definitions/types/StandardParameters.h"
#include "examples/BlockRecipe.h"
#include "examples/Formulas.h"
#include "examples/RecipeText.h"
#include "support/TestCatalog.h"

namespace {

// A kind of two words matches only with exactly one blank between them, since the whole word is
// compared literally.
constexpr struct {
    const char* word;
    ShaderDefinitionType type;
    LightType lightType = LightType::None;
} shaderKinds[] = {
    {"surface", ShaderDefinitionType::Surface},
    {"displacement", ShaderDefinitionType::Displacement},
    {"volume", ShaderDefinitionType::Volume},
    {"imager", ShaderDefinitionType::Imager},
    {"distant light", ShaderDefinitionType::Light, LightType::Distant},
    {"spot light", ShaderDefinitionType::Light, LightType::Spot},
    {"point light", ShaderDefinitionType::Light, LightType::Point},
    {"ambient light", ShaderDefinitionType::Light, LightType::Ambient},
    {"area light", ShaderDefinitionType::Light, LightType::Area},
};

// Percentages, integers and choices are all floats to the shader; only the property class and the
// flags tell them apart.
constexpr struct {
    const char* word;
    TDataType type;
    TPropertyClass propertyClass;
    TPortFlags flags;
} parameterKinds[] = {
    {"float", TDataType::Float, TPropertyClass::Float},
    {"percent", TDataType::Float, TPropertyClass::Float, TPortFlag::Percent},
    {"int", TDataType::Float, TPropertyClass::Int},
    {"choice", TDataType::Float, TPropertyClass::Enum},
    {"color", TDataType::Color, TPropertyClass::Color},
    {"texture", TDataType::Texture, TPropertyClass::Image},
    {"environment", TDataType::Environment, TPropertyClass::Image},
};

/// The row of the table whose word comes next.
template <class Table>
const auto& readKind(RecipeText& recipe, const Table& table)
{
    // A word that does not match leaves the recipe where it was, so the rows can be tried in turn.
    // The row is returned by reference, so the table must outlive the call.
    for (const auto& row : table) {
        if (recipe.take(row.word))
            return row;
    }
    recipe.fail("unknown kind");
}

/// The script text of a constant that is given in RSL.
QString scriptValue(const QString& constant)
{
    // The pattern is the form in which RecipeText writes a colour: "color( 1, 0.502, 0 )" becomes
    // "new Color( 255, 128, 0 )". Any other constant, including RSL that is spaced differently, is
    // returned unchanged.
    const auto color = QRegularExpression(R"(^color\( (.*), (.*), (.*) \)$)").match(constant);
    if (!color.hasMatch())
        return constant;
    const auto byte = [&](int component) { return qRound(color.captured(component).toDouble() * 255); };
    return QString("new Color( %1, %2, %3 )").arg(byte(1)).arg(byte(2)).arg(byte(3));
}

/// The host looks after the locked parameters, and a surface's support script reads "Accept Shadows".
bool isNeeded(const TShaderOutput& parameter)
{
    return !parameter.targets.empty() || parameter.has(TPortFlag::Locked) || parameter.has(TPortFlag::Deferred);
}

// Reads the statements of one recipe into one shader. The root and the parameter block are
// references into the shader's block list, which cook() moves away at its end, so an object can
// cook only once.
class Cook {
public:
    Cook(RecipeText& recipe, KvShaderDefinition& shader, const TUserBlockList& starterBlocks)
        : m_recipe(recipe), m_shader(shader), m_root(*shader.findRootBlock()),
          m_parameters(*shader.findParameterBlock()), m_formulas(recipe, shader.getBlocks(), starterBlocks)
    {
        // Added before any statement is read, so that "standard" finds them and "parameter"
        // refuses their names.
        addStandardParameters(&m_parameters, shader.type, shader.lightType);
    }

    CookedShader cook()
    {
        while (!m_recipe.atEnd())
            readStatement();
        // Has to wait for the last statement, since any of them may still use a parameter or a
        // block.
        removeWhatIsUnused();
        return {{{m_version, m_shader.type, m_shader.getName(), m_shader.lightType}, std::move(m_shader.getBlocks())},
                m_scene};
    }

private:
    void readStatement()
    {
        if (auto block = takeUserBlock(m_recipe))
            return m_formulas.addOwnBlock(std::move(block));

        // A word that is none of these keywords goes to the formulas as a name, so a keyword
        // cannot serve as a name at the start of a statement.
        const QString word = m_recipe.name();
        if (word == "version")
            m_version = m_recipe.constant().toInt();
        else if (word == "thumbnail")
            m_scene = m_recipe.name();
        else if (word == "about")
            m_root.annotation = m_recipe.text();
        else if (word == "group")
            m_group = m_recipe.text();
        else if (word == "parameter")
            readNewParameter();
        else if (word == "standard")
            readStandardParameter();
        else if (word == "script")
            readScript();
        else if (word == "output")
            readOutput();
        else
            m_formulas.readNamed(word);
    }

    void readNewParameter()
    {
        const auto& kind = readKind(m_recipe, parameterKinds);
        const QString variable = m_recipe.name();
        if (m_parameters.findOutput(variable, true))
            m_recipe.fail("there is a parameter " + variable + " already");
        // The label is the only argument that reads from the recipe, so the order in which
        // arguments are evaluated does not matter.
        TShaderOutput* parameter = m_parameters.defineParameter(m_recipe.text(), m_group, variable, kind.type,
                                                                BaseFlags::standard | kind.flags);
        parameter->propertyClass = kind.propertyClass;
        readValueAndRange(*parameter);
    }

    void readStandardParameter()
    {
        TShaderOutput* parameter = m_parameters.findOutput(m_recipe.name(), true);
        if (!parameter)
            m_recipe.fail("there is no such standard parameter");
        // The label is optional. Without one, the parameter keeps both its own label and its own
        // group, whatever "group" was read last.
        if (const auto label = m_recipe.takeText()) {
            parameter->label = *label;
            parameter->group = m_group;
        }
        readValueAndRange(*parameter);
    }

    void readValueAndRange(TShaderOutput& parameter)
    {
        // The default is kept as RSL and the value as script text, which differ for colours.
        if (m_recipe.take("=")) {
            parameter.defaultValue = m_recipe.constant();
            parameter.value = scriptValue(parameter.defaultValue);
        }
        if (m_recipe.take("in")) {
            // Blanks around the dots are dropped: "in 0 .. 1" gives "0..1".
            parameter.valueRange = m_recipe.constant() + "..";
            m_recipe.expect("..");
            parameter.valueRange += m_recipe.constant();
        } else if (m_recipe.take("of")) {
            // For a choice the value is an index from 0, and the default becomes the entry it
            // points to: = 1 of "Off;Soft;Hard" keeps the value "1" and makes the default "Soft".
            // An index outside the list gives an empty default. The "=" has to come first, as its
            // value is used here.
            parameter.valueRange = m_recipe.text();
            parameter.defaultValue = parameter.valueRange.split(';').value(parameter.value.toInt());
        }
    }

    void readScript()
    {
        auto* script = m_shader.getBlocks().emplace<TRenderTimeBlock>();
        m_recipe.expect("(");
        do {
            // At least one parameter is required. A value without an output, which no block
            // supplies, cannot be linked and is refused.
            const Formulas::Value token = m_formulas.read();
            if (!token.output)
                m_recipe.fail("expected a parameter");
            // The script's input takes over the variable and type of the output that feeds it, so
            // the code can use the parameter's own name.
            m_formulas.feed(script->addInput(token.output->variable, token.output->type, TPortFlag::FixedVariable),
                            token);
        } while (m_recipe.take(","));
        m_recipe.expect(")");
        script->annotation = m_recipe.text();
        script->initCode = m_recipe.code();
        // The link to the root also keeps the script block from being removed as unused.
        m_formulas.feed(m_root.findInput(TRenderTimeBlock::linkName), {script->outputs.front().get()});
    }

    void readOutput()
    {
        TShaderInput* result = m_root.findInput(m_recipe.name());
        m_recipe.expect("=");
        m_formulas.feed(result, m_formulas.read());
    }

    void removeWhatIsUnused()
    {
        TBlockList& blocks = m_shader.getBlocks();
        // Counts down, so that taking a block out does not shift those still to be visited. Blocks
        // go before parameters, because isNeeded() looks at the targets that are left.
        for (int i = blocks.size() - 1; i >= 0; --i) {
            if (blocks[i] != &m_root && blocks[i] != &m_parameters && !blocks[i]->feedsBlock(&m_root))
                blocks.take(blocks[i]);
        }
        // The index is unsigned, so it is compared before it is lowered: three outputs are visited
        // as 2, 1, 0, and an empty list not at all.
        for (size_t i = m_parameters.outputs.size(); i-- > 0;) {
            if (!isNeeded(*m_parameters.outputs[i]))
                m_parameters.deleteOutput(m_parameters.outputs[i].get());
        }
    }

    RecipeText& m_recipe;
    KvShaderDefinition& m_shader;
    TRootBlock& m_root;
    TParameterBlock& m_parameters;
    Formulas m_formulas;
    // A recipe that states no version counts as written for the current one.
    int m_version = NetworkVersion::current;
    QString m_scene;
    // Holds for all labelled parameters that follow, until the next "group"; empty before the
    // first.
    QString m_group;
};

} // namespace

CookedShader cookShader(RecipeText& recipe, const QString& name, const TUserBlockList& starterBlocks)
{
    const auto& kind = readKind(recipe, shaderKinds);
    // Lives only for this call. That is enough, since cook() moves the blocks into the result
    // before the catalog goes.
    TestCatalog catalog;
    return Cook(recipe, catalog.addShader(kind.type, name, kind.lightType), starterBlocks).cook();
}
