/*
 * Returns the table of blocks that stand for the predefined variables of the shading language and
 * its constant PI. The entries differ only in id, name, type and description; a helper adds the
 * class that they share, so a change to that is made in one place.
 */
#include "blocks/catalogue/BuiltinBlockEntry.h"

namespace catalogue {

namespace {

BuiltinBlockEntry global(BuiltinId id, const char* name, TDataType type, const char* description)
{
    // evalCode and inputs are not set and keep the defaults of BuiltinBlockEntry, as a variable
    // takes nothing in.
    return {
        .id = id, .name = name, .blockClass = TBlockClass::Variable, .resultType = type, .description = description};
}

} // namespace

// The names are spelled as in the shading language, which tells upper from lower case.
std::vector<BuiltinBlockEntry> variableEntries()
{
    using enum TDataType;
    // Positions are Point, directions and the derivatives of position are Vector, and surface
    // normals are Normal. The types are not interchangeable: the language transforms the three
    // differently, and a translation, for instance, moves a point but leaves a vector as it is.
    return {
        global(BuiltinId::VarAlpha, "alpha", Float, "Fractional pixel coverage."),
        global(BuiltinId::VarDPdu, "dPdu", Vector, "Derivative of surface position along u."),
        global(BuiltinId::VarDPdv, "dPdv", Vector, "Derivative of surface position along v."),
        global(BuiltinId::VarDPdtime, "dPdtime", Vector,
               "How the surface position P is changing per unit time, as described by motion blur in the scene."),
        global(BuiltinId::VarDtime, "dtime", Float, "The amount of time covered by this shading sample."),
        global(BuiltinId::VarDu, "du", Float, "Change in surface parameter u."),
        global(BuiltinId::VarDv, "dv", Float, "Change in surface parameter v."),
        global(BuiltinId::VarCi, "Ci", Color, "Incident ray color."),
        global(BuiltinId::VarCl, "Cl", Color, "Light ray color."),
        global(BuiltinId::VarCs, "Cs", Color, "Surface color."),
        global(BuiltinId::VarE, "E", Point, "Position of the eye."),
        global(BuiltinId::VarI, "I", Vector, "Incident ray direction."),
        global(BuiltinId::VarL, "L", Vector, "Light ray direction."),
        global(BuiltinId::VarN, "N", Normal, "Surface shading normal."),
        global(BuiltinId::VarNComps, "ncomps", Float, "Number of color components."),
        global(BuiltinId::VarNg, "Ng", Normal, "Surface geometric normal."),
        global(BuiltinId::VarNs, "Ns", Normal, "Surface normal."),
        global(BuiltinId::VarOi, "Oi", Color, "Incident ray opacity."),
        global(BuiltinId::VarOl, "Ol", Color, "Light ray opacity."),
        global(BuiltinId::VarOs, "Os", Color, "Surface opacity."),
        global(BuiltinId::VarP, "P", Point, "Surface position."),
        global(BuiltinId::VarPI, "PI", Float, "The predefined float constant PI is the value of pi."),
        global(BuiltinId::VarPs, "Ps", Point, "Position being illuminated."),
        global(BuiltinId::VarS, "s", Float, "Surface texture coordinate s."),
        global(BuiltinId::VarT, "t", Float, "Surface texture coordinate t."),
        global(BuiltinId::VarTime, "time", Float, "Current shutter time."),
        global(BuiltinId::VarU, "u", Float, "Surface parameter u."),
        global(BuiltinId::VarV, "v", Float, "Surface parameter v."),
    };
}

} // namespace catalogue
