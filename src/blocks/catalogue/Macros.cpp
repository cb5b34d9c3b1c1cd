/*
 * Supplies the table of macro blocks, whose RSL texts are inlined into a shader. In these texts
 * %n% stands for the n-th input, counted from one, and §n§ for a local variable that the entry's
 * texts and extra outputs share. Short texts stand in the table itself, and longer ones are read
 * from embedded files while the table is being built. Small helpers choose the flags of the ports,
 * and the catalogue later goes by these flags when it stores a port's text. The order of the
 * inputs is part of the code: moving one changes what the numbers mean.
 */
#include "blocks/catalogue/BuiltinBlockEntry.h"

#include <QFile>

namespace catalogue {

namespace {

// For ports that are written out in braces because no helper below makes an input with this flag
// alone. P of GI and the first four inputs of Reflection use it: they are neither Required, as a
// wired input is, nor do they carry UseDefault, as a preset does. Choosing a helper for them
// instead would add one of those flags and change how the port is treated when it has no
// connection. The constant also hides the enumerator's short name, so inside this namespace
// FixedVariable is already a complete set of flags.
constexpr TPortFlags FixedVariable = TPortFlag::FixedVariable;
// Joins what wired and preset keep apart: the port is Required and has UseDefault as well. It
// serves the texture inputs of Image, Image2 and Value, the ValueMap of Opacity, and s and t of
// Image2. None of these gives a default text, so addInput in the catalogue leaves the defaultValue
// of the new port as addInput of the block made it. The flags have to be combined here, since
// preset has no Required and wired has no UseDefault.
constexpr TPortFlags RequiredPreset = TPortFlag::FixedVariable | TPortFlag::UseDefault | TPortFlag::Required;

/// An input without a default. Left without a connection and a constant, it becomes a parameter of the shader.
ArgSpec wired(const char* name, TDataType type)
{
    // Differs from required() of the catalogue header by the flag FixedVariable, so the two are
    // not interchangeable: SplitColor and Subsurface use required(), while deg of Deg2Rad is
    // wired. UseDefault stays out on purpose of the rule above, because with it the port would
    // count as one that has a default to fall back on. No text is passed either, so the catalogue
    // assigns no defaultValue. An input belongs here when the macro has no sensible value of its
    // own for it, such as a position, a normal or a light direction.
    return {name, type, TPortFlag::FixedVariable | TPortFlag::Required};
}

/// An input that falls back on a default: the given one, or else that of its type.
ArgSpec preset(const char* name, TDataType type, const char* defaultText = "")
{
    // The default is RSL source, not a plain value, so a string has to bring its own quotes:
    // R"("shader")" is a text of eight characters, quotes included, and without them RSL would
    // read shader as an identifier. Expressions are allowed for the same reason, as PI/2 for
    // GIAOconeAngle shows. When the argument is left out, as for EnvPlanar of IBL Light, the
    // catalogue assigns nothing. ArgSpec keeps only the pointer, so the text must outlive the
    // table's use; string literals do.
    return {name, type, TPortFlag::FixedVariable | TPortFlag::UseDefault, defaultText};
}

/// An output that delivers a local variable of the body.
ArgSpec fromLocal(const char* name, TDataType type, const char* marker)
{
    // The marker travels in the field defaultText, and the missing UseDefault is what makes the
    // catalogue store it as the output's variable instead of its default value. The marker has to
    // be one that the entry's own code fills. In Format, initCode reads the option into the array
    // §1§ and then sets §2§ to §1§[ 1 ]; the result Width is §1§[ 0 ], and the extra output Height
    // delivers §2§. Renumbering a local in a template therefore means changing the markers in
    // evalCode and in the extra outputs along with it.
    return {name, type, TPortFlag::FixedVariable, marker};
}

/// The inputs that Metallic and Plastic share.
std::vector<ArgSpec> lightingModelInputs(const char* diffuseStrength)
{
 using enum TDataType;
return {preset("AmbientColorMap", Texture), preset("AmbientColor", Color, "color( 0, 0, 0 )"), preset("AmbientStrength", Float, "1.0"), preset("DiffuseColorMap", Texture), preset("DiffuseColor", Color, "color( 1, 1, 1 )"), preset("DiffuseStrength", Float, diffuseStrength), preset("SpecularColorMap", Texture), preset("SpecularColor", Color, "color( 1, 1, 1 )"), preset("SpecularStrength", Float, "1.0"), preset("SpecularColorMapBlur", Float, "1.0"), wired("Nf", Normal), wired("V", Vector), preset("GlossinessStrength", Float, "0.75"), preset("AmbientColorAdd", Color, "color( 0, 0, 0 )"), preset("DiffuseColorAdd", Color, "color( 0, 0, 0 )"), preset("SpecularColorAdd", Color, "color( 0, 0, 0 )")};
}

/// A template from the folder macros/, without the line feed that ends the file: the generator adds its own.
QString macroText(const char* name)
{
    // The name comes without folder and ending, so "Displace" opens ":/macros/Displace.sl". The
    // prefix ":/" leads into Qt's resource system, which makes the lookup independent of the
    // working directory. A new template must therefore be added to the resources under exactly the
    // name that its entry passes here; a file that merely lies in the source folder is not found.
    QFile file(QStringLiteral(":/macros/%1.sl").arg(name));
    // Text mode turns a line end of carriage return and line feed into a single line feed, so that
    // dropping one character below removes the whole line end on every platform. A template that
    // cannot be opened ends the program through qFatal, since its entry would otherwise be a block
    // without code. Because the catalogue builds all its tables together, this happens at the
    // first use of any built-in entry, even if that is no macro, and not only when the macro
    // concerned is placed.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("The macro text %s is not embedded", name);
    // The last character goes whatever it is, so each template has to end with a line feed;
    // without one, the final character of its code would be lost, and an empty file would not meet
    // the requirement of chopped() that there is a character to drop. Of two line feeds at the
    // end, one stays. Decoding as UTF-8 matters for the markers: § takes two bytes there, and read
    // byte by byte it would no longer match the § that the table's own texts contain.
    return QString::fromUtf8(file.readAll()).chopped(1);
}

} // namespace

// Each call reads the templates and builds the whole list anew; the catalogue calls it once and
// keeps the entries. An id has to lie between MacroAmbient and MacroFormat, or the group of macros
// does not list it. Designated initializers must follow the order of the fields in
// BuiltinBlockEntry, and a field left out keeps its default there: the result is then called
// "Result". evalCode would fall back on the entry's name, which for a macro is no expression, so
// every entry here sets it.
std::vector<BuiltinBlockEntry> macroEntries()
{
    using enum TDataType;
    // Outer brackets keep a sum or product whole when its text lands inside a larger expression.
    // Light Attenuation halves the cone angle: with 30 and 3, smoothstep runs from cos(15°), about
    // 0.966, to cos(12°), about 0.978, so light fades over the outer 3 degrees. In
    // IndirectDiffuse(Surface) a Strength of 0 skips the costly call and leaves the color at 0,
    // and a MaxDist of 0 is replaced by 10. GI Light, Occlusion and IndirectDiffuse use Cocc and
    // Cidiff by their plain names instead of numbered locals, so several such blocks in one shader
    // work on the same variables.
    return {
        {.id = BuiltinId::MacroAmbient,
         .name = "Ambient",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = "(%2% * (%1% + ambient()))",
         .inputs = {preset("Color", Color, "color( 1, 1, 1 )"), preset("Strength", Float, "1.0")},
         .description = "Ambient color (Strength * (Color + ambient())."},
        {.id = BuiltinId::MacroImage,
         .name = "Image",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = "(%2% * (%1% != \"\" ? color texture( %1%, \"filter\", \"gaussian\" ) : color( 1, 1, 1 )))",
         .inputs = {{"Texture", Texture, RequiredPreset}, preset("Color", Color, "color( 1, 1, 1 )")},
         .description =
             "Image (Color * (Texture != \"\" ? color texture( Texture,\"filter\", \"gaussian\") : color( 1, 1, 1 ))."},
        {.id = BuiltinId::MacroDeg2Rad,
         .name = "Deg2Rad",
         .blockClass = TBlockClass::Macro,
         .resultType = Float,
         .evalCode = "((%1% * 3.14159265) / 180.0)",
         .inputs = {wired("deg", Float)},
         .description = "Convert from degrees to radians (deg * PI / 180)"},
        {.id = BuiltinId::MacroDiffuse,
         .name = "Diffuse",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = "(%2% * %3% * diffuse(%1%))",
         .inputs = {wired("N", Normal), preset("Color", Color, "color( 1, 1, 1 )"), preset("Strength", Float, "1.0")},
         .description = "Diffuse color (Color * Strength * diffuse(N))."},
        {.id = BuiltinId::MacroDisplace,
         .name = "Displace",
         .blockClass = TBlockClass::Macro,
         .resultType = Normal,
         .evalCode = "§2§",
         .initCode = macroText("Displace"),
         .inputs = {wired("P", Point), wired("N", Normal), preset("ValueMap", Texture, R"("")"),
                    preset("Strength", Float, "1"), preset("Min", Float, "-0.1"), preset("Max", Float, "0.1"),
                    preset("Blur", Float, "1")},
         .extraOutputs = {fromLocal("Ndiff", Normal, "§1§")},
         .description = "Calculate displacement normal and difference normal."},
        {.id = BuiltinId::MacroEnvironment,
         .name = "Environment",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = "((%2% != \"\") ? color environment(%2%, vector(ntransform(%3%, %1%)), \"blur\", %5%, \"filter\", "
                     "%6%, \"width\", %7%) : %4%)",
         .inputs = {wired("Ns", Normal), preset("AmbientMap", Environment, R"("")"),
                    preset("EnvSpace", String, R"("shader")"), preset("Color", Color, "color( 0, 0, 0 )"),
                    preset("Blur", Float, "0.1"), preset("Filter", String, R"("gaussian")"),
                    preset("FilterWidth", Float, "1")},
         .description = "Calculate environment color for light shaders."},
        {.id = BuiltinId::MacroFaceforward,
         .name = "Faceforward",
         .blockClass = TBlockClass::Macro,
         .resultType = Normal,
         .evalCode = "normalize( faceforward( §1§, §2§ ) )",
         .initCode = macroText("Faceforward"),
         .inputs = {wired("N", Normal), wired("I", Vector)},
         .extraOutputs = {fromLocal("Nn", Normal, "§1§"), fromLocal("In", Vector, "§2§"),
                          fromLocal("V", Vector, "§3§")},
         .description =
             "Flip N so that it faces in the direction opposite to I, from the point of view of the current surface "
             "element. The surface element's point of view is the geometric normal Ng.Also returns normalized values "
             "of N and I. V is a unit-length vector from a point on the surface towards the viewer."},
        {.id = BuiltinId::MacroGI,
         .name = "GI",
         .blockClass = TBlockClass::Macro,
         .resultType = Float,
         .evalCode = "§1§",
         .initCode = macroText("GI"),
         .inputs = {{"P", Point, FixedVariable},
                    preset("AOStrength", Float, "1.0"),
                    preset("IDStrength", Float, "0.0")},
         .extraOutputs = {fromLocal("AmbientColor", Color, "§2§"), fromLocal("DiffuseColor", Color, "§3§")},
         .description = "Calculate global illumination. Returns Ambient occlusion multiplier as well as ambient and "
                        "diffuse colors."},
        {.id = BuiltinId::MacroGILight,
         .name = "GI Light",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = "%1%",
         .initCode = "Cocc = %2%;\n"
                     "Cidiff = %3%;\n",
         .inputs = {wired("Cl", Color), preset("Ambient Occlusion", Float, "1"), preset("Diffuse Light", Color, "0")},
         .description = "Calculate global illumination for ambient light shaders."},
        {.id = BuiltinId::MacroIblLight,
         .name = "IBL Light",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = "(§1§ * %5% * pow( 2, %6% ))",
         .initCode = macroText("IblLight"),
         .inputs = {wired("EnvMap", Texture), preset("EnvPlanar", Float), preset("EnvSpace", String, R"("shader")"),
                    preset("Blur", Float, "0.5"), preset("Intensity", Float, "1"), preset("Falloff", Float, "0")},
         .description = "Calculate image based lighting for light shaders."},
        {.id = BuiltinId::MacroIndirectDiffuse,
         .name = "IndirectDiffuse",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = "Cidiff",
         .initCode = macroText("IndirectDiffuse"),
         .inputs = {wired("Ps", Point), wired("Ns", Normal), preset("samples", Float, "128"),
                    preset("GIIDstrength", Float, "0"), preset("GIIDPointBased", Float),
                    preset("GIIDEnvmap", Environment, R"("")"), preset("GIIDfilename", Texture, R"("")"),
                    preset("GIIDfilter", Color, "color( 1, 1, 1 )"), preset("GIIDhitsides", String, R"("front")"),
                    preset("GIIDmaxdist", Float, "1e15"), preset("GIIDfalloff", Float, "0"),
                    preset("GIIDsamplebase", Float, "0"), preset("GIIDbias", Float, "0"),
                    preset("GIIDmaxsolidangle", Float, "0.05")},
         .description = "Calculate indirect diffuse for ambient light shaders."},
        {.id = BuiltinId::MacroIndirectDiffuseSurface,
         .name = "IndirectDiffuse(Surface)",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = "§1§",
         .initCode = "color §1§ = 0;\n"
                     "if (%4% != 0)\n"
                     "{\n"
                     " §1§ = %4% * indirectdiffuse(%1%, %2%, %3%, \"maxdist\", %5% == 0 ? 10 : %5%);\n"
                     "}\n",
         .inputs = {wired("Ps", Point), wired("Ns", Normal), preset("samples", Float, "128"),
                    preset("Strength", Float, "0"), preset("MaxDist", Float, "1e36")},
         .description = "Calculate indirect diffuse for surface shaders."},
        {.id = BuiltinId::MacroLightAttenuation,
         .name = "Light Attenuation",
         .blockClass = TBlockClass::Macro,
         .resultType = Float,
         .evalCode =
             "smoothstep(cos((%4%*3.14159265)/360.0),cos(((%4%/2-%5%)*3.14159265)/180.0),(%3%.(%2%-%1%))/length(%3%))",
         .inputs = {wired("from", Point), wired("to", Point), wired("L", Vector), preset("ConeAngle", Float, "30.0"),
                    preset("ConeDeltaAngle", Float, "3.0")},
         .description = "Calculate smoothstep(cos(ConeAngle),cos(ConeAngle-ConeDeltaAngle),(L.(to-from))/length(L))"},
        {.id = BuiltinId::MacroMetallic,
         .name = "Metallic",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = "(§2§*(((%3%*(ambient()+§1§)+%14%) + %6%*diffuse(%11%)+%15%) + %16% + "
                     "%9%*§3§*specular(%11%,%12%,(0.7-(%13%*0.7)))))",
         .initCode = macroText("Metallic"),
         .inputs = lightingModelInputs("0.0"),
         .description = "Calculate metallic lighting model. Nf is a unit-length surface normal. V is a unit-length "
                        "vector from a point on the surface towards the viewer."},
        {.id = BuiltinId::MacroOcclusion,
         .name = "Occlusion",
         .blockClass = TBlockClass::Macro,
         .resultType = Float,
         .evalCode = "Cocc",
         .initCode = macroText("Occlusion"),
         .inputs = {wired("Ps", Point), wired("Ns", Normal), preset("samples", Float, "128"),
                    preset("GIAOstrength", Float, "0"), preset("GIAOPointBased", Float),
                    preset("GIAOEnvmap", Environment, R"("")"), preset("GIAOfilename", Texture, R"("")"),
                    preset("GIAOhitsides", String, R"("front")"), preset("GIAOmaxdist", Float, "0"),
                    preset("GIAOfalloff", Float, "0"), preset("GIAOsamplebase", Float, "0"),
                    preset("GIAOmaxsolidangle", Float, "0.05"), preset("GIAOconeAngle", Float, "PI/2"),
                    preset("GIAOenvstrength", Float, "0.3")},
         .description = "Calculate ambient occlusion for ambient light shaders."},
        {.id = BuiltinId::MacroOcclusionSurface,
         .name = "Occlusion(Surface)",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = "§1§",
         .initCode = macroText("OcclusionSurface"),
         .inputs = {wired("Ps", Point), wired("Ns", Normal), preset("samples", Float, "128"),
                    preset("Strength", Float, "0"), preset("Envmap", Environment, R"("")"),
                    preset("MaxDist", Float, "0"), preset("Falloff", Float, "0"), preset("EnvStrength", Float, "0.3")},
         .description = "Calculate ambient occlusion for surface shaders."},
        {.id = BuiltinId::MacroOpacity,
         .name = "Opacity",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = "(%2% * (%1% != \"\" ? float texture( %1%, \"swidth\", %3%, \"twidth\", %3% ) : 1.0))",
         .inputs = {{"ValueMap", Texture, RequiredPreset},
                    preset("Strength", Color, "1.0"),
                    preset("Blur", Float, "1.0")},
         .description = "Opacity (Strength * (ValueMap != \"\" ? float texture( ValueMap, \"swidth\", Blur, "
                        "\"twidth\", Blur ) : 1.0)."},
        {.id = BuiltinId::MacroPlastic,
         .name = "Plastic",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = "(§2§*((§6§+%14%+§5§+%15%))+%16%+§4§)",
         .initCode = macroText("Plastic"),
         .globalCode = macroText("PlasticFunctions"),
         .inputs = lightingModelInputs("1.0"),
         .description = "Calculate plastic lighting model. Nf is a unit-length surface normal. V is a unit-length "
                        "vector from a point on the surface towards the viewer."},
        {.id = BuiltinId::MacroPointShadow,
         .name = "Point Shadow",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = "((color( 1, 1, 1 ) - ( %1% * §1§)))",
         .initCode = macroText("PointShadow"),
         .inputs = {wired("ShadowStrength", Float), wired("shadowmap_posx", String), wired("shadowmap_negx", String),
                    wired("shadowmap_posy", String), wired("shadowmap_negy", String), wired("shadowmap_posz", String),
                    wired("shadowmap_negz", String), wired("Ps", Point), wired("L", Vector),
                    preset("deepshadow", Float, "(1.0 == 1.0)"), preset("samples", Float, "8"),
                    preset("width", Float, "1"), preset("blur", Float, "0.0"), preset("bias", Float, "0.0")},
         .description = "Calculate shadow or deep shadow for point lights. Pass \"raytrace\" as first shadow map name "
                        "(shadowmap_posx) to get raytraced shadows, otherwise you must pass 6 shadow maps (one for "
                        "each light direction)."},
        {.id = BuiltinId::MacroRad2Deg,
         .name = "Rad2Deg",
         .blockClass = TBlockClass::Macro,
         .resultType = Float,
         .evalCode = "((%1% * 180) / 3.14159265)",
         .inputs = {wired("rad", Float)},
         .description = "Convert from radians to degrees (rad * 180 / PI)"},
        {.id = BuiltinId::MacroReflection,
         .name = "Reflection",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = "§2§",
         .initCode = macroText("Reflection"),
         .inputs = {{"P", Point, FixedVariable},
                    {"Nn", Normal, FixedVariable},
                    {"In", Vector, FixedVariable},
                    {"Nf", Normal, FixedVariable},
                    preset("ReflectionTexture", Texture),
                    preset("ReflectionColor", Color, "color( 1, 1, 1 )"),
                    preset("Kr", Float, "0.0"),
                    preset("RefractionTexture", Texture),
                    preset("RefractionColor", Color, "color( 1, 1, 1 )"),
                    preset("Kt", Float, "1.0"),
                    preset("eta", Float, "1.5"),
                    preset("Opacity", Color, "color( 1, 1, 1 )")},
         .description = "Calculate reflection and refration colors. Nf is a unit-length surface normal. eta is the "
                        "index of refraction."},
        {.id = BuiltinId::MacroShadingNormal,
         .name = "Shading Normal",
         .blockClass = TBlockClass::Macro,
         .resultType = Normal,
         .evalCode = "§1§",
         .initCode = macroText("ShadingNormal"),
         .description = "Calculate shading normal."},
        {.id = BuiltinId::MacroShadow,
         .name = "Shadow",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = macroText("Shadow"),
         .inputs = {wired("ShadowStrength", Float), wired("shadowmap", String), wired("Ps", Point),
                    preset("deepshadow", Float, "(1.0 == 1.0)"), preset("samples", Float, "16"),
                    preset("width", Float, "1"), preset("blur", Float, "0.0"), preset("bias", Float, "0.0")},
         .description = "Calculate shadow or deep shadow. Pass \"raytrace\" as shadowmap to get raytraced shadows."},
        {.id = BuiltinId::MacroSpecular,
         .name = "Specular",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = "(%3% * %4% * specular(%1%, %2%, %5%))",
         .inputs = {wired("N", Normal), wired("V", Vector), preset("Color", Color, "color( 1, 1, 1 )"),
                    preset("Strength", Float, "1.0"), preset("Roughness", Float, "0.1")},
         .description = "Specular color (Color * Strength * specular(N, V, Rougness))."},
        {.id = BuiltinId::MacroSpecular2,
         .name = "Specular2",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = "§1§",
         .initCode = macroText("Specular2"),
         .inputs = {wired("P", Point), wired("N", Normal), wired("Nf", Normal), wired("I", Vector),
                    preset("Strength", Float, "1.0"), preset("Strength Map", Texture, R"("")"),
                    preset("Color", Color, "color( 1, 1, 1 )"), preset("Color Map", Texture, R"("")"),
                    preset("Glossiness", Float, "1.0"), preset("Sharpness", Float, "0.5"), preset("Model", Float, "0"),
                    preset("eta", Float, "1"), preset("RollOff", Float, "0"), preset("Eccentricity", Float, "0")},
         .description = "Calculate alternate specular color."},
        {.id = BuiltinId::MacroSplitColor,
         .name = "SplitColor",
         .blockClass = TBlockClass::Macro,
         .resultType = Float,
         .resultName = "r",
         .evalCode = "comp( %1%, 0 )",
         .initCode = "float §1§ = comp( %1%, 1 );\n"
                     "float §2§ = comp( %1%, 2 );\n",
         .inputs = {required("Color", Color)},
         .extraOutputs = {fromLocal("g", Float, "§1§"), fromLocal("b", Float, "§2§")},
         .description = "Split color into elements (rgb)."},
        {.id = BuiltinId::MacroSubsurface,
         .name = "Subsurface",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .resultName = "Ci",
         .evalCode = "§1§",
         .initCode = macroText("Subsurface"),
         .inputs = {required("Ambient Color", Color), required("Diffuse Color", Color),
                    required("Specular Color", Color), required("Subsurface Color", Color),
                    required("Subsurface Pass", Float), preset("Strength", Float, "0.5")},
         .description = "3Delight only: Calculate subsurface scattering."},
        {.id = BuiltinId::MacroIsSubSurfacePass,
         .name = "IsSubSurfacePass",
         .blockClass = TBlockClass::Macro,
         .resultType = Float,
         .evalCode = "§1§",
         .initCode = "string §2§; rayinfo( \"type\", §2§ );\n"
                     "float §1§ = (§2§ == \"subsurface\") ? 1 : 0;\n",
         .description = "Return 1 if this is the subsurface pass."},
        {.id = BuiltinId::MacroImage2,
         .name = "Image2",
         .blockClass = TBlockClass::Macro,
         .resultType = Color,
         .evalCode = "(%4% * (%1% != \"\" ? color texture( %1%, %2%, %3%) : color( 1, 1, 1 )))",
         .inputs = {{"Texture", Texture, RequiredPreset},
                    {"s", Float, RequiredPreset},
                    {"t", Float, RequiredPreset},
                    preset("Color", Color, "color( 1, 1, 1 )")},
         .description = "Image2 (Color * (Texture != \"\" ? color texture( Texture, s, t ) : color( 1, 1, 1))."},
        {.id = BuiltinId::MacroValue,
         .name = "Value",
         .blockClass = TBlockClass::Macro,
         .resultType = Float,
         .evalCode = "(%2% * (%1% != \"\" ? float texture( %1%, \"filter\", \"gaussian\") : 1))",
         .inputs = {{"Texture", Texture, RequiredPreset}, preset("Value", Float, "1")},
         .description = "(Texture != \"\" ? float texture( Texture, \"filter\", \"gaussian\") : Value)."},
        {.id = BuiltinId::MacroFormat,
         .name = "Format",
         .blockClass = TBlockClass::Macro,
         .resultType = Float,
         .resultName = "Width",
         .evalCode = "§1§[ 0 ]",
         .initCode = "float §1§[ 3 ]; option( \"Format\", §1§ ); float §2§ = §1§[ 1 ];",
         .extraOutputs = {fromLocal("Height", Float, "§2§")},
         .description = "Return render format from global settings."},
    };
}

} // namespace catalogue
