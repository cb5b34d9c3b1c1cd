/*
 * Adds the ready-made user parameters of surface, displacement and light shaders to a parameter
 * block. The public functions check the block and decide which groups of rows apply, while the
 * helpers hold the tables and pass them to defineParameters. Rows are matched to existing
 * parameters by their variable, so adding a set again updates parameters instead of doubling them.
 * Nothing is kept between calls: the outcome depends on the block, the definition type and the
 * light type.
 */
#include "definitions/types/StandardParameters.h"

#include "definitions/types/ParameterRows.h"

using enum TDataType;
using enum TPortFlag;
using namespace BaseFlags;

namespace {

// Most rows come in pairs: a color or strength that names its map variable, then the texture with
// that variable, marked as companion. The pair must stay together and in this order, because a
// companion is skipped when the row before it was refused. If DiffuseStrength already exists with
// another type, for instance, DiffuseValueMap is left out too. Texts given here replace those of
// an existing parameter, whereas a setting left out, such as the default of AmbientColor, stays as
// it is.
void addSurfaceRows(TParameterBlock& block)
{
    // clang-format off
    defineParameters(block, {
        {"Diffuse Strength", "Diffuse", "DiffuseStrength", Float, standard,
         {.range = "0..1", .value = "1", .defaultValue = "1.0"}, canMap("DiffuseValueMap")},
        {"Diffuse Strength Texture", "Diffuse", "DiffuseValueMap", Texture, surface, {}, companion},
        {"Specular Color", "Specular", "SpecularColor", Color, surface,
         {.value = "new Color( 255, 255, 255 )", .defaultValue = "color( 1, 1, 1 )"}, canMap("SpecularColorMap")},
        {"Specular Texture", "Specular", "SpecularColorMap", Texture, surface, {}, companion},
        {"Specular Strength", "Specular", "SpecularStrength", Float, surface,
         {.range = "0..1", .value = "1", .defaultValue = "1.0"}, canMap("SpecularValueMap")},
        {"Specular Strength Texture", "Specular", "SpecularValueMap", Texture, surface, {}, companion},
        {"Glossiness", "Specular", "GlossinessStrength", Float, surface,
         {.range = "0..1", .value = ".95", .defaultValue = "0.9"}, canMap("GlossinessValueMap")},
        {"Glossiness Texture", "Specular", "GlossinessValueMap", Texture, surface, {}, companion},
        {"Ambient Color", "Ambient", "AmbientColor", Color, surface,
         {.value = "new Color( 0, 0, 0 )"}, canMap("AmbientColorMap")},
        {"Ambient Texture", "Ambient", "AmbientColorMap", Texture, surface, {}, companion},
        {"Ambient Strength", "Ambient", "AmbientStrength", Float, surface,
         {.range = "0..1", .value = "1", .defaultValue = "1.0"}, canMap("AmbientValueMap")},
        {"Ambient Strength Texture", "Ambient", "AmbientValueMap", Texture, surface, {}, companion},
        {"Reflection Color", "Reflection", "ReflectionColor", Color, surface,
         {.value = "new Color( 0, 0, 0 )", .defaultValue = "color( 1, 1, 1 )"}, canMap("ReflectionColorMap")},
        {"Reflection Texture", "Reflection", "ReflectionColorMap", Texture, surface, {}, companion},
        {"Reflection Strength", "Reflection", "ReflectionStrength", Float, surface,
         {.range = "0..1", .value = "0"}, canMap("ReflectionValueMap")},
        {"Reflection Strength Texture", "Reflection", "ReflectionValueMap", Texture, surface, {}, companion},
        {"Refraction Color", "Refraction", "RefractionColor", Color, surface,
         {.value = "new Color( 0, 0, 0 )", .defaultValue = "color( 1, 1, 1 )"}, canMap("RefractionColorMap")},
        {"Refraction Texture", "Refraction", "RefractionColorMap", Texture, surface, {}, companion},
        {"Refraction Strength", "Refraction", "RefractionStrength", Float, surface,
         {.range = "0..1", .value = "0"}, canMap("RefractionValueMap")},
        {"Refraction Strength Texture", "Refraction", "RefractionValueMap", Texture, surface, {}, companion},
        {"Index of Refraction", "Refraction", "eta", Float, surface, {.defaultValue = "1.5"}},
        {"Horizontal Tiles", "Tiling", "HorizontalTiles", Float, surface, {.value = "1", .defaultValue = "1"}},
        {"Horizontal Offset", "Tiling", "HorizontalOffset", Float, surface,
         {.range = "0..1", .value = "0", .defaultValue = "0"}},
        {"Vertical Tiles", "Tiling", "VerticalTiles", Float, surface, {.value = "1", .defaultValue = "1"}},
        {"Vertical Offset", "Tiling", "VerticalOffset", Float, surface,
         {.range = "0..1", .value = "0", .defaultValue = "0"}},
        {"Accept Shadows", "Shadow", "AcceptShadows", Float, surface | Deferred,
         {.value = "true", .defaultValue = "1", .propertyClass = TPropertyClass::Bool}},
    });
    // clang-format on
}

// Serves both displacement and surface shaders. The strengths use mustMap, unlike the canMap of
// the surface rows, and each is followed by its texture as companion. NormalMap stands alone and
// so has no companion mark. The limits come in pairs around zero, for example -0.1 and 0.1 for
// displacement. The raw strings of the last row keep the quotation marks as part of the text,
// since the value has to be a string literal in the script and in RSL.
void addDisplacementRows(TParameterBlock& block)
{
    // clang-format off
    defineParameters(block, {
        {"Displacement Strength", "Displacement", "DisplaceStrength", Float, standard,
         {.range = "0..1", .value = "1", .defaultValue = "1"}, mustMap("DisplaceValueMap")},
        {"Displacement Map", "Displacement", "DisplaceValueMap", Texture, standard, {}, companion},
        {"Minimum Displacement", "Displacement", "DisplaceMin", Float, standard,
         {.range = "-10..10", .value = "-0.1", .defaultValue = "-0.1"}},
        {"Maximum Displacement", "Displacement", "DisplaceMax", Float, standard,
         {.range = "-10..10", .value = "0.1", .defaultValue = "0.1"}},
        {"Bump Strength", "Bump", "BumpStrength", Float, standard,
         {.range = "0..1", .value = "1", .defaultValue = "1"}, mustMap("BumpValueMap")},
        {"Bump Map", "Bump", "BumpValueMap", Texture, standard, {}, companion},
        {"Negative Bump", "Bump", "BumpMin", Float, standard,
         {.range = "-10..10", .value = "-0.01", .defaultValue = "-0.01"}},
        {"Positive Bump", "Bump", "BumpMax", Float, standard,
         {.range = "-10..10", .value = "0.01", .defaultValue = "0.01"}},
        {"Normal Map", "Normal", "NormalMap", Texture, standard},
        {"Horizontal Tiles", "Tiling", "HorizontalTiles", Float, standard, {.value = "1", .defaultValue = "1"}},
        {"Horizontal Offset", "Tiling", "HorizontalOffset", Float, standard,
         {.range = "0..1", .value = "0", .defaultValue = "0"}},
        {"Vertical Tiles", "Tiling", "VerticalTiles", Float, standard, {.value = "1", .defaultValue = "1"}},
        {"Vertical Offset", "Tiling", "VerticalOffset", Float, standard,
         {.range = "0..1", .value = "0", .defaultValue = "0"}},
        {"__displacementbound_sphere", "Displacement Bounds", "__displacementbound_sphere", Float,
         standard | Hidden | RenderTime, {.value = "0", .defaultValue = "0"}},
        {"__displacementbound_coordinatesystem", "Displacement Bounds", "__displacementbound_coordinatesystem", String,
         standard | Hidden | RenderTime, {.value = R"("shader")", .defaultValue = R"("shader")"}},
    });
    // clang-format on
}

// These rows take the place of the falloff, shadow and cone rows for an ambient light. Many give
// no value or default, which leaves those fields as defineParameter set them up. None of them has
// a map or a companion, so their order does not decide whether a row is accepted.
void addGlobalIlluminationRows(TParameterBlock& block)
{
    const char* const group = "Global Illumination";
    // In the range of a String row the semicolons separate the choices, while numeric rows write
    // their limits with two dots, as in 0..4. Both mode rows that use this text offer the same
    // three choices.
    const char* const methods = "Off;Raytrace;Point based";
    // clang-format off
    defineParameters(block, {
        {"Ambient Light Mode", group, "GIAmbientModel", String, ambient, {.range = "Off;Ambient"}},
        {"Ambient Light Env Map", group, "AmbientEnvMap", Environment, ambient},
        {"Ambient Color", group, "AmbientColor", Color, ambient},
        {"Ambient Strength", group, "AmbientStrength", Float, ambient, {.range = "0..4"}},
        {"Ambient Occlusion Mode", group, "GIAOEnvModel", String, ambient, {.range = methods}},
        {"Ambient Occlusion Env Map", group, "GIAOEnvMap", Environment, ambient},
        {"AO Strength", group, "AOStrength", Float, ambient, {.range = "0..4"}},
        {"AO Samples", group, "AOsamples", Float, ambient, {.range = "1..1024", .defaultValue = "128"}},
        {"AO Max Dist", group, "AOMaxDist", Float, ambient},
        {"AO SampleBase", group, "AOSampleBase", Float, ambient},
        {"Indirect Diffuse Mode", group, "GIIDEnvModel", String, ambient, {.range = methods}},
        {"Indirect Diffuse Env Map", group, "GIIDEnvMap", Environment, ambient},
        {"ID Strength", group, "IDStrength", Float, ambient, {.range = "0..4"}},
        {"ID Samples", group, "IDsamples", Float, ambient,
         {.range = "1..1024", .value = "128", .defaultValue = "128", .propertyClass = TPropertyClass::Int}},
        {"ID Max Angle", group, "IDMaxAngle", Float, ambient, {.value = "0.05", .defaultValue = "0.05"}},
        {"ID Samplebase", group, "IDSampleBase", Float, ambient},
    });
    // clang-format on
}

// Scale and decay are chosen together. A spot light starts with scale 1.0 and decay 0.0, other
// lights with 1000.0 and 2.0. The RSL default of the decay follows the same choice, 0 or 2, but
// that of the scale is 1 in both cases. Changing one value of a pair without the other alters how
// bright a new light is.
void addFalloffRows(TParameterBlock& block, bool spot)
{
    // clang-format off
    defineParameters(block, {
        {"Intensity Scale", "Light", "intensityscale", Float, standard,
         {.range = "0..1000.0", .value = spot ? "1.0" : "1000.0", .defaultValue = "1"}},
        {"Decay", "Light", "decay", Float, standard,
         {.range = "0..2", .value = spot ? "0.0" : "2.0", .defaultValue = spot ? "0" : "2"}},
    });
    // clang-format on
}

// Used for every light type except Ambient. The sample count is a Float for the shader but has the
// property class Int.
void addShadowRows(TParameterBlock& block)
{
    // clang-format off
    defineParameters(block, {
        {"Shadow Intensity", "Shadow", "shadowintensity", Float, standard | Percent,
         {.range = "0..1", .value = "1.0", .defaultValue = "1"}},
        {"Shadow Softness", "Shadow", "blur", Float, standard, {.range = "0..1", .value = "0", .defaultValue = "0"}},
        {"Shadow Bias", "Shadow", "bias", Float, standard, {.range = "0..20", .value = "1.0", .defaultValue = "-1"}},
        {"Shadow Samples", "Shadow", "samples", Float, standard,
         {.range = "1..1024", .value = "4", .defaultValue = "4", .propertyClass = TPropertyClass::Int}},
    });
    // clang-format on
}

// Script value and RSL default are separate texts in different units here. The spread angle has
// the script value 60 within a range of 0..180, while its RSL default radians( 30 ) comes to about
// 0.524. Copying one text into the other field would change the angle.
void addConeRows(TParameterBlock& block)
{
    // clang-format off
    defineParameters(block, {
        {"Start Angle", "Light", "coneinside", Float, standard,
         {.range = "0..180", .value = "0", .defaultValue = "radians( 5 )"}},
        {"Spread Angle", "Light", "coneoutside", Float, standard,
         {.range = "0..180", .value = "60", .defaultValue = "radians( 30 )"}},
        {"Beam Distribution", "Light", "beamdistribution", Float, standard,
         {.range = "0..2", .value = "2.0", .defaultValue = "1"}},
    });
    // clang-format on
}

} // namespace

// The light type matters only for a light definition. Definition types without a branch, such as
// Imager and Volume, get no parameters. A null block can be passed on from here because each of
// the three functions tests for it.
void addStandardParameters(TParameterBlock* block, ShaderDefinitionType definitionType, LightType lightType)
{
    if (definitionType == ShaderDefinitionType::Surface)
        addStandardSurfaceParameters(block);
    else if (definitionType == ShaderDefinitionType::Light)
        addStandardLightParameters(block, lightType);
    else if (definitionType == ShaderDefinitionType::Displacement)
        addStandardDisplacementParameters(block);
}

void addStandardSurfaceParameters(TParameterBlock* block)
{
    if (!block)
        return;
    // A surface gets the displacement rows as well. The four Tiling variables occur in both
    // tables, so the second call finds the parameters of the first and updates them. For the texts
    // this changes nothing, as both tables give the same values and ranges.
    addSurfaceRows(*block);
    addDisplacementRows(*block);
}

void addStandardLightParameters(TParameterBlock* block, LightType lightType)
{
    if (!block)
        return;
    // An ambient light leaves here with the global illumination rows alone, so the conditions
    // below need not exclude it.
    if (lightType == LightType::Ambient) {
        addGlobalIlluminationRows(*block);
        return;
    }
    const bool spot = lightType == LightType::Spot;
    // A distant light has no intensity scale or decay. The remaining types do, so a point light
    // ends up with falloff and shadow rows, a spot light with falloff, shadow and cone rows, and a
    // distant light with just the shadow rows.
    if (lightType != LightType::Distant)
        addFalloffRows(*block, spot);
    addShadowRows(*block);
    if (spot)
        addConeRows(*block);
}

// Adds the same rows that a surface gets after its own. With a null block it does nothing.
void addStandardDisplacementParameters(TParameterBlock* block)
{
    if (block)
        addDisplacementRows(*block);
}
