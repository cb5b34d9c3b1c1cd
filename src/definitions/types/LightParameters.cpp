/*
 * Builds the user parameters of new lights and brings those of older lights up to date. Both paths
 * draw on the same rows, so a change to a shared row reaches new and upgraded lights alike. The
 * light type decides which rows a new light gets; an upgrade first adapts the parameters that the
 * file brought and then defines the rows that lights are expected to have.
 */
#include "definitions/types/LightParameters.h"

#include "definitions/types/ParameterRows.h"

using enum TDataType;
using enum TPortFlag;
using namespace BaseFlags;

namespace {

constexpr ParameterSettings noProperty{.propertyClass = TPropertyClass::None};

// clang-format off
constexpr ParameterRow illumination{"Illumination", "Light", "Illumination", Float,
    standard | Locked | RenderTime | Deferred,
    {.range = "Off;Diffuse Only;Specular Only;On", .value = "3", .propertyClass = TPropertyClass::Enum}};

constexpr ParameterRow intensity{"Intensity", "Light", "intensity", Float, standard | Percent,
    {.range = "0..2", .value = "1", .defaultValue = "1"}};

// The same white in two notations: the value counts each channel to 255, the shader default to 1.
constexpr ParameterRow lightColor{"Color", "Light", "lightColor", Color, standard,
    {.value = "new Color( 255, 255, 255 )", .defaultValue = "color( 1, 1, 1 )"}};
// clang-format on

constexpr ParameterRow endPoint(const char* variable, const char* defaultValue)
{
    const ParameterSettings settings{.defaultValue = defaultValue, .propertyClass = TPropertyClass::None};
    return {variable, "", variable, Point, standard | Locked, settings};
}

// Hidden and locked, because the host fills in the path and the user does not.
constexpr ParameterRow shadowMap(const char* name, const char* group, const char* variable)
{
    return {name, group, variable, String, standard | Locked | Hidden, {.defaultValue = ""}};
}

/// What a surface reads to tell which lights are meant for it.
void addCategoryRows(TParameterBlock& parameters, TPortFlags switchFlags)
{
    // Kept as shader source text, like the other defaults here. `switchFlags` reaches the two
    // switches but not `__category`.
    const ParameterSettings off{.defaultValue = "0", .propertyClass = TPropertyClass::None};
    // clang-format off
    defineParameters(parameters, {
        {"__category", "", "__category", String, standard | Locked | Hidden | Uniform},
        {"__nonspecular", "", "__nonspecular", Float, standard | Locked | Uniform | switchFlags, off},
        {"__nondiffuse", "", "__nondiffuse", Float, standard | Locked | Uniform | switchFlags, off},
    });
    // clang-format on
}

// Brings its own `__category`, `__nonspecular` and `__nondiffuse`, with the switches at 1 where
// other lights have 0. This is why ambient lights never go through addCategoryRows.
void addAmbientRows(TParameterBlock& parameters)
{
    const ParameterSettings on{.defaultValue = "1", .propertyClass = TPropertyClass::None};
    const TPortFlags internal = ambient | Locked | Hidden;
    // clang-format off
    defineParameters(parameters, {
        {"AObakefilename", "", "__AObakefilename", Texture, internal},
        {"IDbakefilename", "", "__IDbakefilename", Texture, internal},
        {"__category", "", "__category", String, internal | Uniform, {.defaultValue = R"("ambient")"}},
        {"__nonspecular", "", "__nonspecular", Float, ambient | Locked | Uniform, on},
        {"__nondiffuse", "", "__nondiffuse", Float, ambient | Locked | Uniform, on},
        {"Cocc", "", "Cocc", Float, internal | Varying | Output, {.defaultValue = "1"}},
        {"Cidiff", "", "Cidiff", Color, internal | Varying | Output, {.defaultValue = "0"}},
    });
    // clang-format on
}

// A point light shines in every direction, so it takes one map for each side of a cube. The
// variables are the ones to which lockHostParameters renames the older `sfpx` to `sfnz`.
void addCubeShadowMaps(TParameterBlock& parameters)
{
    // clang-format off
    defineParameters(parameters, {
        shadowMap("Shadow Map Path PosX", "Shadow", "shadowmap_posx"),
        shadowMap("Shadow Map Path NegX", "Shadow", "shadowmap_negx"),
        shadowMap("Shadow Map Path PosY", "Shadow", "shadowmap_posy"),
        shadowMap("Shadow Map Path NegY", "Shadow", "shadowmap_negy"),
        shadowMap("Shadow Map Path PosZ", "Shadow", "shadowmap_posz"),
        shadowMap("Shadow Map Path NegZ", "Shadow", "shadowmap_negz"),
    });
    // clang-format on
}

/// A label that the user has changed stays.
void renameParameter(TShaderOutput& parameter, const QString& name)
{
    // Compared before the name changes, since afterwards the old name is gone. With name and label
    // both "intensity", both become "Intensity"; a label "Key light" stays.
    if (parameter.label == parameter.name)
        parameter.label = name;
    parameter.name = name;
}

/// The parameters that the host fills in take the variables that it knows them by, and are locked against edits.
void lockHostParameters(TParameterBlock& parameters)
{
    static constexpr ParameterSettings unsetSwitch{
        .value = "", .defaultValue = "0", .propertyClass = TPropertyClass::None};
    // Keyed by the variable that an older file uses. A row without a new variable keeps the old
    // one, and each row adds Locked, whatever its further flags.
    static constexpr struct {
        const char* variable;
        const char* newVariable = nullptr;
        bool namedLikeVariable = false;
        TPortFlags furtherFlags;
        ParameterSettings settings;
    } upgrades[] = {
        {"sfpx", "shadowmap_posx"},
        {"sfnx", "shadowmap_negx"},
        {"sfpy", "shadowmap_posy"},
        {"sfny", "shadowmap_negy"},
        {"sfpz", "shadowmap_posz"},
        {"sfnz", "shadowmap_negz"},
        {"ShadowMapName", "shadowmap"},
        {.variable = "__category", .namedLikeVariable = true},
        {.variable = "__nondiffuse", .namedLikeVariable = true, .furtherFlags = Output, .settings = unsetSwitch},
        {.variable = "__nonspecular", .namedLikeVariable = true, .furtherFlags = Output, .settings = unsetSwitch},
        {"__AObakefilename"},
        {"__IDbakefilename"},
        {"Cocc"},
        {"Cidiff"},
        {.variable = "from", .settings = noProperty},
        {.variable = "to", .settings = noProperty},
        {.variable = "Illumination", .furtherFlags = RenderTime | Deferred, .settings = illumination.settings},
    };
    forEachParameterIn(parameters, upgrades, [](TShaderOutput& parameter, const auto& upgrade) {
        parameter.flags |= upgrade.furtherFlags | Locked;
        upgrade.settings.applyTo(parameter);
        if (upgrade.namedLikeVariable)
            renameParameter(parameter, upgrade.variable);
        // Changes the variable alone: `sfpx` becomes `shadowmap_posx`, while the parameter's name
        // and label stay as the file had them.
        if (upgrade.newVariable)
            parameter.variable = upgrade.newVariable;
    });
}

/// Older lights spell these two variables in any case, and keep their spelling.
void resetIntensityAndColor(TParameterBlock& parameters)
{
    for (const auto& parameter : parameters.outputs) {
        for (const ParameterRow& row : {intensity, lightColor}) {
            // A file's "LightColor" matches `lightColor`. The variable itself is never assigned
            // here, so the network's spelling survives.
            if (parameter->variable.compare(row.variable, Qt::CaseInsensitive) != 0)
                continue;
            // Takes over Percent alone from the row, which intensity has and the color lacks; the
            // parameter's other flags stay.
            parameter->flags |= row.flags & Percent;
            parameter->group = row.group;
            renameParameter(*parameter, row.name);
            row.settings.applyTo(*parameter);
        }
    }
}

} // namespace

// Distant and spot lights, and those of no chosen kind, get both end points and one shadow map. A
// point light has no "to" and gets six maps. An area light has neither end points, Illumination
// nor maps, and an ambient light has its own set after intensity and color. The order of the calls
// is the order in which the rows are defined.
void addDefaultLightParameters(TParameterBlock& parameters, LightType lightType)
{
    if (lightType != LightType::Ambient && lightType != LightType::Area) {
        defineParameters(parameters, {endPoint("from", R"(point "shader" ( 0, 0, 0 ))")});
        if (lightType != LightType::Point)
            defineParameters(parameters, {endPoint("to", R"(point "shader" ( 0, 0, -1 ))")});
        defineParameters(parameters, {illumination});
    }
    defineParameters(parameters, {intensity, lightColor});

    if (lightType == LightType::Ambient) {
        addAmbientRows(parameters);
        return;
    }
    if (lightType == LightType::Point)
        addCubeShadowMaps(parameters);
    else if (lightType != LightType::Area)
        defineParameters(parameters, {shadowMap("Shadow Map Path", "", "shadowmap")});
    addCategoryRows(parameters, {});
}

// The calls depend on their order: lockHostParameters works on what the file brought, before
// further rows are defined.
void upgradeLightParameters(TParameterBlock& parameters, LightType lightType)
{
    for (const auto& parameter : parameters.outputs) {
        parameter->flags.setFlag(MapCompanion, false);
        parameter->mapVariable.clear();
    }
    lockHostParameters(parameters);
    // Done for every kind of light, whereas a new ambient or area light gets no Illumination. The
    // row already carries the Locked, RenderTime and Deferred flags that the upgrade table gives
    // to an existing one.
    defineParameters(parameters, {illumination});
    resetIntensityAndColor(parameters);
    if (lightType != LightType::Ambient)
        addCategoryRows(parameters, Output);
}
