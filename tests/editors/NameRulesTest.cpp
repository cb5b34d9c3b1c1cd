/*
 * Covers the rules for names at three stages: the form of an identifier, the judgement of a
 * variable within its block, and the filter on what can be typed. The filter is looser than the
 * identifier rule, so a text that passes it may still be refused later. The cases stand in tables,
 * and a refusal in the second test also requires its exact message box.
 */
#include "editors/NameRules.h"

#include "editors/Form.h"
#include "editors/WiredBlock.h"

#include <QLineEdit>

namespace {

TEST(NameRules, IdentifiersAreAsciiAndMayHoldBlanksOnlyWhereAllowed)
{
    // A blank may follow the first character but not lead, so "x " passes where " x" fails. "x\n"
    // guards against a pattern whose end anchor accepts a last newline.
    const struct {
        const char* text;
        bool plain;
        bool withBlanks;
    } cases[] = {{"", false, false},      {"1abc", false, false}, {"a-b", false, false}, {"größe", false, false},
                 {" x", false, false},    {"x\n", false, false},  {"_", true, true},     {"A_b9", true, true},
                 {"my var", false, true}, {"x ", false, true}};
    for (const auto& [text, plain, withBlanks] : cases) {
        EXPECT_EQ(isValidIdentifier(text, false), plain) << text;
        EXPECT_EQ(isValidIdentifier(text, true), withBlanks) << text;
    }
}

TEST(NameRules, VariablesAreJudgedAgainstThePortsOnTheirOwnSide)
{
    const auto macro = makeRslBlock(TBlockClass::Macro);
    const auto root = makeRslBlock(TBlockClass::Root);
    const auto function = makeRslBlock(TBlockClass::Function);
    const TShaderInOutBase* a = macro->findInput("a");
    const TShaderInOutBase* x = macro->findOutput("x");
    // These outputs serve the cases below. "y" is refused for "x", its neighbour on the output
    // side, but accepted where no port is given, which is judged against the inputs. "§tmp§" may
    // be used by several outputs at once.
    macro->addOutput("§tmp§", TDataType::Float, TPortFlag::FixedVariable);
    macro->addOutput("y", TDataType::Float, TPortFlag::FixedVariable);

    const char* const invalid = "is invalid";
    const char* const taken = "already exists";
    // A row without a complaint leaves the pointer null, which means that the name is accepted. A
    // port does not clash with its own name, case counts ("B" beside "b"), and without a block
    // there are no neighbours to clash with. Words such as "texture" are refused in a function but
    // allowed in a macro.
    const struct {
        const TShaderBlock* block;
        const TShaderInOutBase* port;
        QString name;
        const char* complaint;
    } cases[] = {
        {macro.get(), a, "a"},
        {macro.get(), a, "B"},
        {macro.get(), a, "x"},
        {macro.get(), a, "result"},
        {macro.get(), a, "b", taken},
        {macro.get(), x, "y", taken},
        {macro.get(), nullptr, "b", taken},
        {macro.get(), nullptr, "y"},
        {nullptr, a, "b"},
        {macro.get(), a, "", invalid},
        {macro.get(), x, "Result", invalid},
        {macro.get(), a, "a b", invalid},
        {macro.get(), a, "%2", invalid},
        {macro.get(), x, "§tmp§"},
        {macro.get(), nullptr, "§"},
        {macro.get(), x, "§tmp", invalid},
        {macro.get(), a, "§tmp§", invalid},
        {root.get(), nullptr, "§tmp§", invalid},
        {nullptr, x, "§tmp§", invalid},
        {function.get(), a, "float", invalid},
        {function.get(), x, "if", invalid},
        {function.get(), a, "surface", invalid},
        {function.get(), a, "__LINE__", invalid},
        {function.get(), x, "illuminance", invalid},
        {function.get(), a, "texture", invalid},
        {function.get(), x, "environment", invalid},
        {function.get(), a, "shadow", invalid},
        {function.get(), a, "bump", invalid},
        {function.get(), x, "PI", invalid},
        {macro.get(), x, "illuminance"},
        {macro.get(), a, "texture"},
        {function.get(), a, "Float"},
        {function.get(), a, "floats"},
        {nullptr, a, "color"},
    };
    for (const auto& [block, port, name, complaint] : cases) {
        // The box is announced just for names that must be refused; an accepted one has to pass
        // without any message.
        if (complaint)
            expectBox("Parameter Error", "The value \"" + name + "\" for property \"Field\" " + complaint +
                                             "! Please use a different name");
        EXPECT_EQ(validateVariableName(block, name, port, "Field", nullptr), !complaint) << name;
    }
}

TEST(NameRules, MasksDropWhatCannotBeTyped)
{
    const struct {
        // The same text is typed under each mask. Variable drops the blanks that Name keeps,
        // MacroVariable also lets "§" through, and Token drops the digits and the second blank. A
        // leading digit passes the first three, although isValidIdentifier() refuses "1abc".
        NameMask mask;
        const char* kept;
    } cases[] = {{NameMask::Name, "1a 2b c"},
                 {NameMask::Variable, "1a2bc"},
                 {NameMask::MacroVariable, "1a§2bc"},
                 {NameMask::Token, "a bc"}};
    for (const auto& [mask, kept] : cases) {
        QWidget window;
        auto* field = new QLineEdit(&window);
        field->setObjectName("field");
        setNameMask(field, mask);
        // The text is typed key by key, because setting it from code would not show what the mask
        // does to keys.
        Form(window).type("field", "1a§ 2-b./é c");
        EXPECT_EQ(field->text(), kept);
    }
}

} // namespace
