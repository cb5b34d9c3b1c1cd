/*
 * Returns the table of noise blocks, which is plain data made afresh at each call. Twelve of the
 * entries offer cellnoise, noise and pnoise once for each of the result types Float, Color, Point
 * and Vector; the last is wnoise, which gives a Float. Functions of one name in the RenderMan
 * shading language may differ only in what they return, so each variant has an id, a name and
 * evaluation text of its own. The caller gets the entries through the returned vector alone:
 * nothing is registered on the side and no state is kept between calls.
 */
#include "blocks/catalogue/BuiltinBlockEntry.h"

namespace catalogue {

// cellnoise and noise take one coordinate or two, but in pnoise the meaning of P2 depends on the
// number of inputs. With two, P2 is the period of P1: P1 = 2.5 and P2 = 4 give the same noise as
// P1 = 6.5. With four, P2 is the second coordinate and P3 and P4 are the periods: 2.5, 1, 4, 3
// gives the same as 6.5, 4, 4, 3. P3 and P4 therefore belong together, as three inputs fit neither
// form. The inputs stand in the order of the function's arguments, so moving one changes its
// meaning.
std::vector<BuiltinBlockEntry> noiseEntries()
{
    using enum TDataType;
    // In the twelve typed entries the first word of evalCode repeats resultType, as in "color
    // noise" with Color. In the shading language that prefix picks the variant by its return type,
    // so the two have to change together. No entry here sets blockClass, which keeps the default
    // of BuiltinBlockEntry; wnoise leaves out evalCode as well. Designated initializers must
    // follow the order in which the struct declares its members, so a field added to an entry goes
    // in at its declared place. The vector copies its elements from the braced list, so entries
    // have to stay copyable.
    return {
        {.id = BuiltinId::CellNoiseFloat,
         .name = "cellnoise(float)",
         .resultType = Float,
         .evalCode = "float cellnoise",
         .inputs = {required("P1", Float), optional("P2", Float)},
         .description = "cellnoise returns a random number between 0 and 1 that is constant between whole values of P1 "
                        "and, if given, P2. Use it to make each tile or brick differ from its neighbours."},
        {.id = BuiltinId::CellNoiseColor,
         .name = "cellnoise(color)",
         .resultType = Color,
         .evalCode = "color cellnoise",
         .inputs = {required("P1", Float), optional("P2", Float)},
         .description = "cellnoise returns a random color that is constant between whole values of P1 and, if given, "
                        "P2. Use it to tint each tile differently."},
        {.id = BuiltinId::CellNoisePoint,
         .name = "cellnoise(point)",
         .resultType = Point,
         .evalCode = "point cellnoise",
         .inputs = {required("P1", Float), optional("P2", Float)},
         .description = "cellnoise returns a random point in the unit cube that is constant between whole values of P1 "
                        "and, if given, P2. Use it to place one feature in each cell."},
        {.id = BuiltinId::CellNoiseVector,
         .name = "cellnoise(vector)",
         .resultType = Vector,
         .evalCode = "vector cellnoise",
         .inputs = {required("P1", Float), optional("P2", Float)},
         .description = "cellnoise returns a random vector, with components between 0 and 1, that is constant between "
                        "whole values of P1 and, if given, P2. Use it to shift or tilt each cell."},
        {.id = BuiltinId::NoiseFloat,
         .name = "noise(float)",
         .resultType = Float,
         .evalCode = "float noise",
         .inputs = {required("P1", Float), optional("P2", Float)},
         .description = "noise returns a number between 0 and 1 that wanders smoothly around 0.5 as P1 and, if given, "
                        "P2 change, with about one bump for each unit."},
        {.id = BuiltinId::NoiseColor,
         .name = "noise(color)",
         .resultType = Color,
         .evalCode = "color noise",
         .inputs = {required("P1", Float), optional("P2", Float)},
         .description = "noise returns a color whose three components wander smoothly and independently around 0.5 as "
                        "P1 and, if given, P2 change."},
        {.id = BuiltinId::NoisePoint,
         .name = "noise(point)",
         .resultType = Point,
         .evalCode = "point noise",
         .inputs = {required("P1", Float), optional("P2", Float)},
         .description = "noise returns a point that wanders smoothly around the middle of the unit cube as P1 and, if "
                        "given, P2 change. Use it to warp the coordinates of a pattern."},
        {.id = BuiltinId::NoiseVector,
         .name = "noise(vector)",
         .resultType = Vector,
         .evalCode = "vector noise",
         .inputs = {required("P1", Float), optional("P2", Float)},
         .description = "noise returns a vector whose components wander smoothly around 0.5 as P1 and, if given, P2 "
                        "change. Subtract 0.5 to get a direction that favours no side."},
        {.id = BuiltinId::PNoiseFloat,
         .name = "pnoise(float)",
         .resultType = Float,
         .evalCode = "float pnoise",
         .inputs = {required("P1", Float), required("P2", Float), optional("P3", Float), optional("P4", Float)},
         .description =
             "pnoise returns smooth noise between 0 and 1 that repeats, so that a pattern closes without a seam: noise "
             "of P1 with the period P2, or of P1 and P2 with the periods P3 and P4. Periods are whole numbers."},
        {.id = BuiltinId::PNoiseColor,
         .name = "pnoise(color)",
         .resultType = Color,
         .evalCode = "color pnoise",
         .inputs = {required("P1", Float), required("P2", Float), optional("P3", Float), optional("P4", Float)},
         .description = "pnoise returns a smoothly wandering color that repeats: noise of P1 with the period P2, or of "
                        "P1 and P2 with the periods P3 and P4. Periods are whole numbers."},
        {.id = BuiltinId::PNoisePoint,
         .name = "pnoise(point)",
         .resultType = Point,
         .evalCode = "point pnoise",
         .inputs = {required("P1", Float), required("P2", Float), optional("P3", Float), optional("P4", Float)},
         .description = "pnoise returns a smoothly wandering point of the unit cube that repeats: noise of P1 with the "
                        "period P2, or of P1 and P2 with the periods P3 and P4. Periods are whole numbers."},
        {.id = BuiltinId::PNoiseVector,
         .name = "pnoise(vector)",
         .resultType = Vector,
         .evalCode = "vector pnoise",
         .inputs = {required("P1", Float), required("P2", Float), optional("P3", Float), optional("P4", Float)},
         .description = "pnoise returns a smoothly wandering vector that repeats: noise of P1 with the period P2, or "
                        "of P1 and P2 with the periods P3 and P4. Periods are whole numbers."},
        {.id = BuiltinId::WNoise,
         .name = "wnoise",
         .resultType = Float,
         .inputs = {required("pt", Point), required("filterwidth", Float), named("projectvector", Vector),
                    named("frequencyrange", String), named("octaves", Float), named("lacunarity", Float),
                    named("amplitude", Float), named("distribution", String)},
         .description = "wnoise returns noise at the point pt from which details finer than filterwidth are left out, "
                        "so that it does not sparkle in the distance. It sums octaves layers, each lacunarity times "
                        "finer than the one before."},
    };
}

} // namespace catalogue
