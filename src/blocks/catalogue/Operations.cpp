/*
 * Returns the table of operator blocks: arithmetic, choice by comparison, vector products and
 * negation. The blockClass of an entry goes with the form of its evalCode: a Binop or Unop holds
 * just the operator, a Macro a whole template with numbered places for its inputs. The six
 * comparisons differ only in id, name and operator, so one helper builds them all.
 */
#include "blocks/catalogue/BuiltinBlockEntry.h"

namespace catalogue {

namespace {

/// The entry that chooses between two values by comparing two others.
BuiltinBlockEntry select(BuiltinId id, const char* name, const QString& comparison)
{
    using enum TDataType;
    // The operator goes into both the template and the description, so "==" gives "((%1% == %2%) ?
    // %3% : %4%)". The numbers follow the order of the inputs, from exp1 as %1% to falseexp as
    // %4%, so neither can be reordered alone. The outer parentheses keep the choice whole within a
    // larger expression: without them, "2 * (x < y) ? 1 : 0" would multiply the condition instead
    // of the result.
    return {.id = id,
            .name = name,
            .blockClass = TBlockClass::Macro,
            .resultType = Variant,
            .evalCode = "((%1% " + comparison + " %2%) ? %3% : %4%)",
            .inputs = {required("exp1", Variant), required("exp2", Variant), required("trueexp", Variant),
                       required("falseexp", Variant)},
            .description = "Returns (exp1 " + comparison + " exp2) ? trueexp : falseexp."};
}

} // namespace

// Add and multiply take two to four operands, whose grouping does not matter. Subtract and divide
// take exactly two, where it would: (8 - 4) - 2 is 2, but 8 - (4 - 2) is 6.
std::vector<BuiltinBlockEntry> operationEntries()
{
    using enum TDataType;
    // The vector products fix their types where the other entries use Variant: two vectors give a
    // Vector with "^" and a Float with ".".
    return {
        {.id = BuiltinId::Add,
         .name = "add",
         .blockClass = TBlockClass::Binop,
         .resultType = Variant,
         .evalCode = " + ",
         .inputs = {required("a", Variant), required("b", Variant), optional("c", Variant), optional("d", Variant)},
         .description = "Returns a + b [+ c [ + d ]]."},
        {.id = BuiltinId::Subtract,
         .name = "subtract",
         .blockClass = TBlockClass::Binop,
         .resultType = Variant,
         .evalCode = " - ",
         .inputs = {required("a", Variant), required("b", Variant)},
         .description = "Returns a - b."},
        {.id = BuiltinId::Multiply,
         .name = "multiply",
         .blockClass = TBlockClass::Binop,
         .resultType = Variant,
         .evalCode = " * ",
         .inputs = {required("a", Variant), required("b", Variant), optional("c", Variant), optional("d", Variant)},
         .description = "Returns a * b [* c [ * d ]]."},
        {.id = BuiltinId::Divide,
         .name = "divide",
         .blockClass = TBlockClass::Binop,
         .resultType = Variant,
         .evalCode = " / ",
         .inputs = {required("a", Variant), required("b", Variant)},
         .description = "Returns a / b."},
        {.id = BuiltinId::Compare,
         .name = "compare",
         .blockClass = TBlockClass::Unop,
         .resultType = Variant,
         .evalCode = "?",
         .inputs = {required("expression", Variant), required("b", Variant), required("c", Variant)},
         .description = "Returns expression ? a : b."},
        select(BuiltinId::Equal, "equal", "=="),
        select(BuiltinId::Unequal, "unequal", "!="),
        select(BuiltinId::Greater, "greater", ">"),
        select(BuiltinId::Smaller, "smaller", "<"),
        select(BuiltinId::GreaterOrEqual, "greater or equal", ">="),
        select(BuiltinId::SmallerOrEqual, "smaller or equal", "<="),
        {.id = BuiltinId::CrossProduct,
         .name = "cross product",
         .blockClass = TBlockClass::Binop,
         .resultType = Vector,
         .evalCode = "^",
         .inputs = {required("a", Vector), required("b", Vector)},
         .description = "Returns the cross product of vectors a and b."},
        {.id = BuiltinId::DotProduct,
         .name = "dot product",
         .blockClass = TBlockClass::Binop,
         .resultType = Float,
         .evalCode = ".",
         .inputs = {required("a", Vector), required("b", Vector)},
         .description = "Returns the dot product of vectors a and b."},
        {.id = BuiltinId::Invert,
         .name = "invert",
         .blockClass = TBlockClass::Unop,
         .resultType = Variant,
         .evalCode = "-",
         .inputs = {required("a", Variant)},
         .description = "Returns -a."},
    };
}

} // namespace catalogue
