/*
 * Runs preset scripts with modifier keys held and checks what the options dialog, the stored
 * preferences and the scene make of it. A dialog handler is announced before the runPreset call
 * that opens the dialog, because the dialog appears while the script executes. Surface presets are
 * judged through hasWood, light and camera presets through the nodes that the scene holds
 * afterwards. Preferences sit in the "ShaderPreset" settings group, so a later run within a test
 * sees what an earlier dialog stored.
 */
#include "SceneFixture.h"

#include "kvcore/KvAppSettings.h"
#include "kvcore/script/KvScript.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <QWhatsThis>
#include <QWindow>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Runs a preset as the content library does, with modifier keys held down.
void runPreset(const KvShaderDefinition& shader, Qt::KeyboardModifiers held = {})
{
    QWindow window;
    // The key itself is only a carrier: its event brings the modifiers into the application's
    // keyboard state. The second call, without modifiers, clears that state, or the next run would
    // still see Ctrl or Shift held.
    const auto hold = [&](Qt::KeyboardModifiers keys) {
        QTest::simulateEvent(&window, true, Qt::Key_Space, keys, {}, false);
    };
    hold(held);
    KvScript preset;
    EXPECT_TRUE(preset.loadFromFile(shader.getPresetScriptPath()) && preset.execute()) << hostLog();
    hold({});
}

QAbstractButton& button(const QDialog& dialog, const QString& text)
{
    // An empty text is a valid search and finds the icon-only help button. Requiring a help text
    // keeps other unlabelled buttons from matching in its place.
    for (QAbstractButton* candidate : dialog.findChildren<QAbstractButton*>())
        if (candidate->text() == text && !candidate->whatsThis().isEmpty())
            return *candidate;
    throw std::runtime_error("No such button: " + text.toStdString());
}

QComboBox& choice(const QDialog& dialog, const QString& key)
{
    // The key is the box's object name and also the name under which its value is stored in the
    // settings. The dialog must hold such a box, since at(0) needs a non-empty list.
    return *dialog.findChildren<QComboBox*>(key).at(0);
}

/// Announces the options dialog, in which one choice is made before a button closes it.
void expectOptions(const QString& key, const QString& item, const QString& closeWith = "&Accept")
{
    // Captures by value, because the handler runs after this function has returned and its
    // reference parameters may be gone.
    expectAnyDialog([=](QDialog& dialog) {
        choice(dialog, key).setCurrentText(item);
        button(dialog, closeWith).click();
    });
}

class PresetOptions : public SceneFixture {
protected:
    PresetOptions() { ball->select(true); }

    bool hasWood() const { return materialOf(ball)->getMaterialName() == "Wood"; }

    /// The node is selected and its surface is not, so only the choice "All" reaches it.
    KvNode* ball = addBall("Ball");
    const KvShaderDefinition& wood = samples.makeScripted(Surface, "Wood");
};

} // namespace

TEST_F(PresetOptions, CtrlAsksAndOnlyAcceptActs)
{
    expectAnyDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Shader Preset (Wood.hvs)");
        EXPECT_TRUE(dialog.whatsThis().contains("Type : Shader Preset"));
        // Equal minimum and maximum sizes mean that the dialog cannot be resized.
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        EXPECT_EQ(choice(dialog, "cbSurfaces").currentText(), "Selected");
        EXPECT_EQ(choice(dialog, "cbMapSettings").currentText(), "Replace");

        QAbstractButton& whatsThis = button(dialog, "");
        EXPECT_FALSE(whatsThis.icon().pixmap(16).isNull());
        whatsThis.click();
        EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
        // What's This mode is application-wide, so it is left before the dialog closes.
        QWhatsThis::leaveWhatsThisMode();
        button(dialog, "&Accept").click();
    });
    runPreset(wood, Qt::ControlModifier);
    // Two runs come before the check: one accepted with "Selected", which does not reach the ball,
    // and one cancelled with "All", which would have reached it.
    expectOptions("cbSurfaces", "All", "&Cancel");
    runPreset(wood, Qt::ControlModifier);
    EXPECT_FALSE(hasWood());

    expectOptions("cbSurfaces", "All");
    runPreset(wood, Qt::ControlModifier);
    EXPECT_TRUE(hasWood());
    EXPECT_EQ(KvAppSettings("ShaderPreset").getStringValue("cbSurfaces"), "") << "Nobody asked to keep the options.";
}

TEST_F(PresetOptions, PreferredOptionsFillTheDialogAndActOnlyWithShift)
{
    expectAnyDialog([](QDialog& dialog) {
        choice(dialog, "cbSurfaces").setCurrentText("All");
        button(dialog, "&Set Preferred Options").click();
        // Going back to the defaults in between shows that the "All" read next comes from the
        // settings and not from the box's earlier state.
        button(dialog, "Restore &Default Options").click();
        EXPECT_EQ(choice(dialog, "cbSurfaces").currentText(), "Selected");
        button(dialog, "&Read Preferred Options").click();
        EXPECT_EQ(choice(dialog, "cbSurfaces").currentText(), "All");
        button(dialog, "&Cancel").click();
    });
    runPreset(wood, Qt::ControlModifier);
    // Without a key the stored "All" is ignored; with Shift it applies, and no dialog is announced
    // for either run.
    runPreset(wood);
    EXPECT_FALSE(hasWood());
    runPreset(wood, Qt::ShiftModifier);
    EXPECT_TRUE(hasWood());

    // A stored item that the box does not have falls back to "Replace", while the valid "All" is
    // still taken over.
    KvAppSettings("ShaderPreset").setStringValue("cbMapSettings", "No such item");
    // Gives the check box a known start, so that one click in the dialog turns it on.
    KvAppSettings("ShaderPreset").setStringValue("rcrdOnExec", "false");
    expectAnyDialog([](QDialog& dialog) {
        EXPECT_EQ(choice(dialog, "cbSurfaces").currentText(), "All");
        EXPECT_EQ(choice(dialog, "cbMapSettings").currentText(), "Replace");
        choice(dialog, "cbMapSettings").setCurrentText("Ignore");
        button(dialog, "Set Preferred Options on Accept").click();
        button(dialog, "&Accept").click();
    });
    runPreset(wood, Qt::ControlModifier);
    EXPECT_EQ(KvAppSettings("ShaderPreset").getStringValue("cbMapSettings"), "Ignore");
    EXPECT_TRUE(KvAppSettings("ShaderPreset").getValue("rcrdOnExec").toBool());
}

TEST_F(PresetOptions, ALightPresetAddsALightOrWithCtrlReplacesLights)
{
    const KvShaderDefinition& lamp = samples.makeScripted(Light, "Lamp", LightType::Spot);
    addNode<KvPointLight>("Bulb");
    runPreset(lamp);
    EXPECT_THAT(kvScene->getSelectedNodeList(), ElementsAre(kvScene->findNode("Lamp")));

    expectOptions("cbSurfaces", "Selected");
    runPreset(lamp, Qt::ControlModifier);
    EXPECT_NE(kvScene->findNode("Bulb"), nullptr);

    // The lights are now Bulb and the replaced Lamp. Both are replaced, so the list has two
    // entries again, named "Lamp" and "Lamp 2".
    expectOptions("cbSurfaces", "All");
    runPreset(lamp, Qt::ControlModifier);
    EXPECT_THAT(kvScene->getLightList(), ElementsAre(kvScene->findNode("Lamp"), kvScene->findNode("Lamp 2")));
}

TEST_F(PresetOptions, ACameraPresetFollowsItsAction)
{
    const KvShaderDefinition& tone = samples.makeScripted(Imager, "Tone");
    const QStringList applied = {"Imager Tinctor/Imager/Tone"};
    addNode<KvBasicCamera>("Chosen", true);
    addNode<KvBasicCamera>("Other");

    expectOptions("cbAction", "Replace Selected");
    runPreset(tone, Qt::ControlModifier);
    expectOptions("cbAction", "Add");
    runPreset(tone, Qt::ControlModifier);
    EXPECT_EQ(shadersOf("Chosen"), applied);
    EXPECT_EQ(shadersOf("Tone 1"), applied);
    // Checked before "Replace All", as neither of the first two actions may touch the unselected
    // camera.
    EXPECT_THAT(shadersOf("Other"), IsEmpty());

    expectOptions("cbAction", "Replace All");
    runPreset(tone, Qt::ControlModifier);
    EXPECT_EQ(shadersOf("Other"), applied);
    // Chosen, Other and the added "Tone 1" make three, so replacing did not leave extra cameras
    // behind.
    EXPECT_EQ(kvScene->getNumCameras(), 3);
}
