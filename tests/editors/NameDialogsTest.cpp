/*
 * Tries the small prompts for a name, a light shader and an annotation. The rename prompt runs
 * modally through getName(), so its steps are handed over beforehand; the other dialogs are merely
 * shown by Form and read directly. Typed text passes through the fields' filters, while preset
 * text is expected back as it was given.
 */
#include "editors/Form.h"
#include "editors/KvNameBlockDlg.h"
#include "editors/KvTinctorNameDlg.h"
#include "editors/TMultiTextDlg.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

QString askName(const QString& defaultText, const std::function<void(const Form&)>& answer)
{
    // This must be set up first, because getName() returns only after the dialog has been
    // answered.
    expectDialog<KvTinctorNameDlg>([&](KvTinctorNameDlg& dialog) {
        const Form form(dialog);
        EXPECT_EQ(dialog.windowTitle(), "Rename");
        EXPECT_EQ(form.text("m_lbl"), "New name:");
        EXPECT_EQ(dialog.focusWidget(), dialog.m_name);
        answer(form);
    });
    return getName("Rename", "New name:", defaultText);
}

TEST(GetName, ReturnsWhatWasTypedOrPresetAndNothingWhenCancelledOrEmpty)
{
    // The slash and the dot are dropped, the blanks at both ends stay, and the newline is a Return
    // that accepts the prompt.
    const auto typeAndReturn = [](const Form& form) { form.type("m_name", " my/ shader.2 \n"); };
    EXPECT_EQ(askName("old", typeAndReturn), " my shader2 ");
    // The filter acts on typing alone: a preset with hyphens comes back whole.
    EXPECT_EQ(askName("not-by-the-rule", &Form::ok), "not-by-the-rule");
    EXPECT_TRUE(askName("old", &Form::cancel).isNull());
    // An accepted empty name gives a null string like a cancelled prompt, so callers need one
    // check.
    EXPECT_TRUE(askName("", &Form::ok).isNull());
}

TEST(KvNameBlockDlg, StartsAsThePromptForALightShader)
{
    KvNameBlockDlg dialog;
    const Form form(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Tinctor : New Light Shader");
    EXPECT_EQ(form.entries("m_type"), (QStringList{"Null (GI/Area/Etc.)", "Distant", "Spot", "Point"}));
    EXPECT_EQ(dialog.focusWidget(), dialog.m_name);
    // Equal limits mean that the user cannot resize the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());

    form.choose("m_type", "Spot");
    form.type("m_name", "Key/light\n");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_name->text(), "Keylight");
    EXPECT_EQ(dialog.m_type->currentIndex(), 2);
}

TEST(KvNameBlockDlg, MakesRoomForTheCallersList)
{
    KvNameBlockDlg dialog;
    // The long entry is added before Form shows the window, so the layout must take it into
    // account by then.
    dialog.m_type->addItem(QString("Area Light (Surface) ").repeated(2));
    const Form form(dialog);
    EXPECT_GE(dialog.m_type->width(), dialog.m_type->sizeHint().width());
    EXPECT_TRUE(dialog.rect().contains(dialog.m_type->geometry()));
}

TEST(Annotation, IsPlainTextAndComesBackAsGivenUntilItIsEdited)
{
    // Tags, an entity, a carriage return and a no-break space would all suffer if the text were
    // read as HTML or fetched back from the text edit.
    const QString given = "<p>a <b> c</p>\r\n&amp; \u00a0more";
    TMultiTextDlg dialog;
    dialog.setAnnotation(given);
    const Form form(dialog);
    EXPECT_THAT(form.text("m_annotation").toStdString(), testing::StartsWith("<p>a <b> c</p>\n&amp;"));
    EXPECT_EQ(dialog.getAnnotation(), given);

    form.type("m_annotation", "<i>one</i>\ntwo");
    // In this field Return starts a new line and must not accept the dialog.
    EXPECT_TRUE(form.isOpen());
    EXPECT_EQ(dialog.getAnnotation(), "<i>one</i>\ntwo");
}

} // namespace
