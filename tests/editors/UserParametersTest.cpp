/*
 * Works through the parameter dialog and compares the tree's rows with the block's outputs and
 * their wires. The tree puts a map, marked with >, beneath the parameter that uses it, while the
 * block holds a flat list of outputs. Row numbers count the maps too, so B is row 2 in A, >M, B,
 * N. The fixture wires its four outputs on construction, and an output added later has no wire.
 * The last test does without the fixture and visits the default parameters of nine kinds of
 * shader.
 */
#include "blocks/TParameterBlock.h"
#include "definitions/types/StandardParameters.h"
#include "editors/Editing.h"
#include "editors/KvNewParameterDlg.h"
#include "editors/TParameterDlg.h"
#include "editors/WiredBlock.h"
#include "support/TestCatalog.h"

#include <QTreeWidget>

namespace {

constexpr int NameColumn = 1;
const QString MoveButtons = "m_moveToTop m_moveUp m_moveDown m_moveToBottom";

void expectApplyQuestion(const char* answer)
{
    expectBox("Attributes Modified",
              "One or more attributes have been modified.\nWould you like to apply these changes?", answer);
}

/// The parameters A, which the image M maps, B, and the free image N, all of them connected.
class UserParameters : public testing::Test {
protected:
    UserParameters()
    {
        block.addOutput("A", TDataType::Color, TPortFlag::FixedVariable);
        block.addOutput("M", TDataType::Texture, TPortFlag::FixedVariable);
        block.addOutput("B", TDataType::Float, TPortFlag::FixedVariable);
        block.addOutput("N", TDataType::Texture, TPortFlag::FixedVariable);
        block.setOutputMap(block.findOutput("A"), "M");
        neighbours.emplace(block);
    }

    Outcome run(const Steps& steps) { return edit<TParameterDlg>(steps, &block); }

    TParameterBlock block;
    // Filled once the outputs exist, because Neighbours connects what it finds when built.
    // Declared after block, it is destroyed first, while the outputs it is wired to still exist.
    std::optional<Neighbours> neighbours;
};

TEST_F(UserParameters, ListsEachMapBeneathItsParameter)
{
    TShaderOutput* b = block.findOutput("B");
    b->group = "Diffuse";
    b->label = "Strength";
    b->variable = "Kd";
    b->value = "0.5";
    b->flags |= TPortFlag::Output | TPortFlag::Varying | TPortFlag::Locked;
    run([](const Form& form) {
        EXPECT_EQ(form.rows(NameColumn), (QStringList{"A", ">M", "B", "N"}));
        EXPECT_EQ(form.rows()[2], "Diffuse|B|Strength|KvFloatProperty|0.5|output varying float|Kd|0.0");

        // One entry for each row: A is first and can only go down, M is a map and cannot move by
        // itself, B can move both ways but is locked against removal, and N is last and can only
        // go up.
        const QStringList enabledByRow{"m_moveDown m_moveToBottom m_removeProperty", "m_removeProperty", MoveButtons,
                                       "m_moveToTop m_moveUp m_removeProperty"};
        for (int row = 0; row < enabledByRow.size(); ++row) {
            form.clickRow(row);
            EXPECT_EQ(form.enabledAmong(MoveButtons + " m_removeProperty"), enabledByRow[row]) << row;
        }
        form.cancel();
    });
}

TEST_F(UserParameters, MovesSkipMapsAndKeepPendingEditsAndConnections)
{
    const Outcome outcome = run([](const Form& form) {
        form.clickRow(2);
        // Left unapplied, so that the moves have a pending edit to carry along.
        form.type("m_propertyLabel", "typed");
        const std::pair<const char*, const char*> moves[] = {{"m_moveUp", "B A >M N"},
                                                             {"m_moveToBottom", "A >M N B"},
                                                             {"m_moveToTop", "B A >M N"},
                                                             {"m_moveDown", "A >M B N"},
                                                             {"m_moveDown", "A >M N B"}};
        // A map travels with its parameter: moving B up from A >M B N passes both rows at once and
        // gives B A >M N, and the mark follows B from row 2 to row 0.
        for (const auto& [button, order] : moves) {
            form.click(button);
            EXPECT_EQ(form.rows(NameColumn).join(' '), order) << button;
            EXPECT_EQ(form.markedRow(), form.rows(NameColumn).indexOf("B"));
        }
        form.ok();
    });
    EXPECT_EQ(outcome, Changed);
    EXPECT_EQ(wiredPorts(block), (QStringList{"A", "M", "N", "B"}));
    EXPECT_EQ(block.findOutput("B")->label, "typed");
}

TEST_F(UserParameters, TheListFollowsAChangeOfMap)
{
    run([](const Form& form) {
        // A is the row shown on opening. Taking N as its map frees M, which becomes a row of its
        // own, so B is now row 3.
        form.choose("m_propertyMapChoices", "N");
        form.click("m_updateAttribs");
        EXPECT_EQ(form.rows(NameColumn), (QStringList{"A", ">N", "M", "B"}));

        form.clickRow(3);
        form.click("m_propertyMappableGroup");
        form.choose("m_propertyMapChoices", "M");
        expectApplyQuestion("Yes");
        form.clickRow(0);
        EXPECT_EQ(form.rows(NameColumn), (QStringList{"A", ">N", "B", ">M"}));
        // Among the top-level items B is number 1, as >N is not counted. Its first map must be
        // visible without opening the branch by hand.
        EXPECT_TRUE(form.find<QTreeWidget>("m_propertiesLV")->topLevelItem(1)->isExpanded());
        EXPECT_EQ(form.text("m_propertyName"), "A");
        form.ok();
    });
    EXPECT_EQ(wiredPorts(block), (QStringList{"A", "N", "B", "M"}));
}

TEST_F(UserParameters, ARefusedUpdateKeepsTheEditsAndAConfirmedTypeChangeDisconnects)
{
    run([](const Form& form) {
        form.clickRow(2);
        const QStringList before = form.rows();
        form.choose("m_shaderType", "color");
        form.type("m_shaderVariableName", "A");
        expectBox("Parameter Error", R"("A" for property "Variable Name" already exists)");
        form.click("m_updateAttribs");
        EXPECT_EQ(form.text("m_shaderVariableName"), "A");

        form.type("m_shaderVariableName", "C");
        // Answering No must leave the whole update undone, the new variable name included; OK then
        // tries it again and asks once more.
        expectBox("Type Change", R"(Changing the type of the "B" parameter will disconnect all)", "No");
        form.click("m_updateAttribs");
        EXPECT_EQ(form.rows(), before);

        expectBox("Type Change", {}, "Yes");
        form.ok();
    });
    // The variable name was changed and the name B was not, so the port is looked up by variable.
    EXPECT_EQ(block.findOutput("C", true)->type, TDataType::Color);
    EXPECT_EQ(wiredPorts(block), (QStringList{"A", "M", "N"}));
}

TEST_F(UserParameters, NewCopiesTheSelectedParameterButNotItsMap)
{
    run([](const Form& form) {
        form.type("m_propertyGroup", "Colors");
        // Declared in the order in which the button raises them: first the question about the
        // typed group, then the dialog.
        expectApplyQuestion("Yes");
        expectDialog<KvNewParameterDlg>([](KvNewParameterDlg& dialog) {
            // M is missing from the choices because A already uses it.
            EXPECT_EQ(Form(dialog).entries("m_propertyMapChoices"), (QStringList{"<None>", "N"}));
            Form(dialog).ok();
        });
        form.click("m_newProperty");
        EXPECT_EQ(form.markedRow(), 4);
        EXPECT_EQ(form.rows().last(), "Colors|A_2|A 2|KvColorProperty||color|A_2|color( 0, 0, 0 )");

        expectDialog<KvNewParameterDlg>([](KvNewParameterDlg& dialog) { Form(dialog).cancel(); });
        form.click("m_newProperty");
        form.ok();
    });
    EXPECT_EQ(portNames(block), (QStringList{"A", "M", "B", "N", "A_2"}));
    // A_2 has no wire, as the copy does not take over the connection of A.
    EXPECT_EQ(wiredPorts(block), (QStringList{"A", "M", "B", "N"}));
    EXPECT_EQ(block.findOutput("A")->group, "Colors");
    EXPECT_EQ(block.findOutput("A_2")->mapMode, TMapMode::NotMappable);
}

TEST_F(UserParameters, DeletingDownToNothingAndCancellingChangesNothing)
{
    const QByteArray before = recordOf(block);
    const Outcome outcome = run([](const Form& form) {
        expectBox("Delete Property", R"(Really delete the "A" property?)", "No");
        form.click("m_removeProperty");
        // Deleting A frees its map, so M stays behind as a row without >. Each further deletion
        // takes the row that the previous one left selected.
        for (const char* remaining : {"M B N", "B N", "N", ""}) {
            expectBox("Delete Property", {}, "Yes");
            form.click("m_removeProperty");
            EXPECT_EQ(form.rows(NameColumn).join(' '), remaining);
        }
        EXPECT_EQ(form.enabledAmong(MoveButtons + " m_updateAttribs m_newProperty"), "m_newProperty");
        EXPECT_EQ(form.text("m_propertyClass") + form.text("m_shaderType") + form.text("m_propertyName"),
                  "KvFloatPropertyfloat");
        // With the list empty this must do nothing, so no question is declared for it.
        form.click("m_removeProperty");
        form.cancel();
    });
    EXPECT_EQ(outcome, Cancelled);
    EXPECT_EQ(recordOf(block), before);
    EXPECT_EQ(wiredPorts(block), portNames(block));
}

void expectUnchangedByAVisitToEveryRow(const TParameterBlock& parameters)
{
    // The canvas works on a clone, in which every map follows its parameter.
    const auto block = parameters.clone();
    const QByteArray before = recordOf(*block);
    const auto visit = [&](const Form& form) {
        // Each output must have a row; if the counts differ, ASSERT_EQ returns from the lambda
        // before OK.
        ASSERT_EQ(form.rows().size(), std::ssize(parameters.outputs));
        // Goes from the last row to the first, so that row 0, shown on opening, is also left and
        // loaded again.
        for (int row = form.rows().size() - 1; row >= 0; --row)
            form.clickRow(row);
        form.ok();
    };
    EXPECT_EQ(edit<TParameterDlg>(visit, block.get()), Unchanged);
    EXPECT_EQ(recordOf(*block), before);
}

TEST(DefaultParameters, AreUnchangedByAVisitToEveryRow)
{
    using enum ShaderDefinitionType;
    const std::pair<ShaderDefinitionType, LightType> kinds[] = {
        {Surface, LightType::None}, {Displacement, LightType::None}, {Volume, LightType::None},
        {Imager, LightType::None},  {Light, LightType::Distant},     {Light, LightType::Ambient},
        {Light, LightType::Spot},   {Light, LightType::Point},       {Light, LightType::Area}};
    for (const auto& [type, lightType] : kinds) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(type) << ' ' << static_cast<int>(lightType));
        TestCatalog catalog;
        TParameterBlock* parameters = catalog.addShader(type, "Shader", lightType).findParameterBlock();
        // Once with the parameters a new shader starts with, then again after the standard ones
        // are added.
        expectUnchangedByAVisitToEveryRow(*parameters);
        addStandardParameters(parameters, type, lightType);
        expectUnchangedByAVisitToEveryRow(*parameters);
    }
}

} // namespace
