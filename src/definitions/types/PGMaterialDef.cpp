/*
 * Builds the default parameters of a surface shader, upgrades those of older networks in three
 * steps and writes the scripts of a material. A surface network can hold extra roots for volumes
 * and displacement. Script writing handles these first: each gets its own files and contributes a
 * piece of text, and the collected text then goes into the material's definition script. New
 * networks and upgraded ones take the shadow switch from the same row, differing only in its base
 * flags.
 */
#include "definitions/types/PGMaterialDef.h"

#include "definitions/NetworkFile.h"
#include "definitions/Roots.h"
#include "definitions/types/DefaultBlocks.h"
#include "definitions/types/ParameterRows.h"
#include "scripts/ScriptWriters.h"

using enum ScriptTemplate;
using enum TDataType;
using enum TPortFlag;
using namespace BaseFlags;

namespace {

/// The switch with which the renderer turns a surface's shadows off.
constexpr ParameterRow noShadowsRow(TPortFlags baseFlags)
{
    // The shader sees a Float, hence the RSL default 0, while the script side treats it as a Bool
    // with the value false.
    return {"__noshadows",
            "Shadow",
            "__noshadows",
            Float,
            baseFlags | Locked | Hidden | Uniform,
            {.value = "false", .defaultValue = "0", .propertyClass = TPropertyClass::Bool}};
}

// Finds parameters by variable and sets their group. Rows without a map variable, such as the
// textures and strengths, leave the map settings alone.
void addGroupsAndMaps(TParameterBlock& parameters)
{
    static constexpr struct {
        const char* variable;
        const char* group;
        const char* mapVariable = nullptr;
    } upgrades[] = {
        {"AmbientColorMap", "Ambient"},
        {"AmbientColor", "Ambient", "AmbientColorMap"},
        {"DiffuseColorMap", "Diffuse"},
        {"Cs", "Diffuse", "DiffuseColorMap"},
        {"SpecularColorMap", "Specular"},
        {"SpecularColor", "Specular", "SpecularColorMap"},
        {"ReflectionColorMap", "Reflection"},
        {"ReflectionColor", "Reflection", "ReflectionColorMap"},
        {"RefractionColorMap", "Refraction"},
        {"RefractionColor", "Refraction", "RefractionColorMap"},
        {"OpacityValueMap", "Opacity"},
        {"Os", "Opacity", "OpacityValueMap"},
        {"SpecularStrength", "Specular"},
        {"AmbientStrength", "Ambient"},
        {"DiffuseStrength", "Diffuse"},
        {"ReflectionStrength", "Reflection"},
        {"RefractionStrength", "Refraction"},
        {"GlossinessStrength", "Specular"},
        {"eta", "Refraction"},
    };
    forEachParameterIn(parameters, upgrades, [&](TShaderOutput& parameter, const auto& upgrade) {
        parameter.group = upgrade.group;
        if (upgrade.mapVariable)
            parameters.setOutputMap(&parameter, upgrade.mapVariable);
    });
}

// Unlike the other two upgrade steps, this one can add parameters. A network that already has one
// of the switches gets it updated, not doubled, because defineParameters goes by the variable.
void addShadowSwitches(TParameterBlock& parameters)
{
    // clang-format off
    defineParameters(parameters, {
        {"Accept Shadows", "Shadow", "AcceptShadows", Float, standard | Deferred,
         {.value = "true", .defaultValue = "1", .propertyClass = TPropertyClass::Bool}},
        noShadowsRow(standard),
    });
    // clang-format on
}

// Changes only parameters that the block already has. Os is of type Color in the shader yet has
// the property class Float, the same pairing that createDefaultNetwork gives it.
void setPropertyClasses(TParameterBlock& parameters)
{
    static constexpr struct {
        const char* variable;
        TPropertyClass propertyClass;
    } upgrades[] = {
        {"Cs", TPropertyClass::Color},
        {"Os", TPropertyClass::Float},
        {"__noshadows", TPropertyClass::Bool},
    };
    forEachParameterIn(parameters, upgrades, [](TShaderOutput& parameter, const auto& upgrade) {
        parameter.propertyClass = upgrade.propertyClass;
    });
}

// Ties an extra root of a surface network to the shader class named in the definition script and
// to the template of its attributes script.
struct PartScripts {
    TRootType rootType;
    const char* shaderClass;
    ScriptTemplate attributes;
};

// A root type without a row here is passed over when the parts are written. Surface is one of
// these, as its scripts are written separately.
constexpr PartScripts partScripts[] = {
    {TRootType::AtmosphereSub, "KvRSLShader.VolumeAtmosphere", T_ATMOSPHERE_ATTR},
    {TRootType::InteriorSub, "KvRSLShader.VolumeInterior", T_INTERIOR_ATTR},
    {TRootType::ExteriorSub, "KvRSLShader.VolumeExterior", T_EXTERIOR_ATTR},
    {TRootType::DisplacementSub, "KvRSLShader.Displacement", T_DISPLACEMENT_ATTR},
};

/// The lines of the definition script that add one extra part to the material. `partPath` is the part's name behind
/// the shader's relative folder.
QString subShaderLines(const PartScripts& part, TRenderPasses passes, const QString& partPath, const QString& ending)
{
    // The three texts are filled in by a single arg call, so a percent sign and digit inside the
    // path are not taken for another place marker. With an escaped path of Metal/Chrome the
    // definition file becomes support/Tinctor/Metal/ChromeParams.hvs.
    QString lines = QString("oShader = new KvRSLShader;\n"
                            "Material.addShader( oShader );\n"
                            "oShader.setShaderType( %1 );\n"
                            "oShader.setShaderFile( \"Tinctor/%2%3\" );\n"
                            "oShader.setDefinitionFile( \"support/Tinctor/%2Params.hvs\" );\n"
                            "oShader.setRenderTimeFile( \"support/Tinctor/%2Attribs.hvs\" );\n")
                        .arg(part.shaderClass, escapeForTemplate(partPath), ending);
    // Each statement for the root's render passes gets a line of its own, after the lines that
    // create oShader.
    for (const QString& statement : passStatements(passes))
        lines += statement + '\n';
    return lines + '\n';
}

} // namespace

void PGMaterialDef::createDefaultNetwork()
{
    KvShaderDefinition::createDefaultNetwork();
    if (type != ShaderDefinitionType::Surface)
        return;
    // Each texture row below directly follows the parameter it maps. Moved elsewhere, it would no
    // longer be dropped together with that parameter when defineParameters refuses the row.
    TParameterBlock& parameters = appendDefaultBlocks(
        *this, {{BuiltinId::VarP, 20, 430}, {BuiltinId::VarN, 20, 500}, {BuiltinId::VarI, 20, 570}});
    // clang-format off
    defineParameters(parameters, {
        {"Diffuse Color", "Diffuse", "Cs", Color, global,
         {.value = "new Color( 210, 210, 210 )", .defaultValue = "color( 1, 1, 1 )"}, canMap("DiffuseColorMap")},
        {"Diffuse Texture", "Diffuse", "DiffuseColorMap", Texture, surface, {}, companion},
        {"Opacity Strength", "Opacity", "Os", Color, global | Percent,
         {.range = "0..1", .value = "1.0", .propertyClass = TPropertyClass::Float}, canMap("OpacityValueMap")},
        {"Opacity Texture", "Opacity", "OpacityValueMap", Texture, surface, {}, companion},
        noShadowsRow(surface),
    });
    // clang-format on
}

// Each step has its own version test, so a network older than all three marks goes through every
// step, while a later one gets just those it lacks.
void PGMaterialDef::upgradeParameters(TParameterBlock& parameters, int version)
{
    if (version < NetworkVersion::withGroupsAndMaps)
        addGroupsAndMaps(parameters);
    if (version < NetworkVersion::withShadowSwitches)
        addShadowSwitches(parameters);
    if (version < NetworkVersion::withPropertyClasses)
        setPropertyClasses(parameters);
}

bool PGMaterialDef::writeSupportScripts(const TBlockList& blocks, const InstalledShader& shader) const
{
    const CompiledNetwork network{*this, blocks};
    // Without extra roots the placeholder is replaced by this line break alone.
    QString subShaders = "\n";
    for (const TRootBlock* root : rootBlocksOf(blocks)) {
        const auto* part = std::ranges::find(partScripts, root->shaderType, &PartScripts::rootType);
        if (part == std::end(partScripts))
            continue;
        // The same name goes to the writer of the part's files and into the lines that refer to
        // them. If the two differed, the definition script would point at other files.
        const QString partName = shader.compiledBaseName + partSuffix(part->rootType);
        if (!writeSurfacePartScripts(network, part->rootType, partName, part->attributes))
            return false;
        // The root's block flags supply the render passes, so each part can have passes of its
        // own.
        subShaders += subShaderLines(*part, root->blockFlags, getRelativeFolderPath() + '/' + partName, shader.ending);
    }
    // The material's own scripts come last because the definition script needs the text of all the
    // parts.
    return writePresetScript(network, T_SURFACE) &&
           writeDefinitionScript(network, shader.path, T_SURFACE_DEF, {}, {{"%SUBSHADERS%", subShaders}}) &&
           writeParametersScript(network, T_PARAM) &&
           writeAttributesScript(network, T_SURFACE_ATTR, TRootType::Surface);
}
