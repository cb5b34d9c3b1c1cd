/*
 * Plays three sessions in the running program, from starting halvane to quitting it, and judges
 * them by what the screen shows; the first also checks files on disk. Clicks wait for their own
 * target, but a slow result such as a new render needs a wait of its own, or an old picture could
 * satisfy a later check.
 */
#include "journey/Artist.h"
#include "support/CatalogDriver.h"

#include <QColor>
#include <QDir>

#include <gtest/gtest.h>

namespace {

/// Waits until the screen shows a surface in a colour whose hue, in degrees, lies in the range.
void awaitHue(Artist& artist, const QString& surface, int from, int to)
{
    artist.awaitState(
        "surface " + surface, QString("a hue from %1 to %2").arg(from).arg(to), [=](const QString& shown) {
            // A grey has no usable hue, hence the floor on saturation. Scaling all three channels
            // alike keeps the hue: color(0.9, 0.8, 0.1) has a hue of about 52 and a saturation of
            // 0.89, bright or dim, and so counts as yellow.
            const QColor color(shown);
            return color.isValid() && color.saturationF() > 0.4 && color.hue() >= from && color.hue() <= to;
        });
}

void awaitTeal(Artist& artist, const QString& surface)
{
    awaitHue(artist, surface, 170, 200);
}

void awaitYellow(Artist& artist, const QString& surface)
{
    awaitHue(artist, surface, 45, 65);
}

/// While a dialog is open only that is in sight, so this waits until every one has closed.
void awaitCatalog(Artist& artist)
{
    artist.await("button New Shader...");
}

/// Gives an input of the open designer a constant, cutting the wire that feeds it first.
void setConstant(Artist& artist, const QString& input, const QString& name, const QString& constant, bool wired)
{
    if (wired) {
        artist.choose("input " + input, {"Disconnect"});
        // An input's state names the block that feeds it, so an empty state shows that the wire is
        // gone.
        artist.awaitState("input " + input, "");
    }
    // The entry is sought with <None> as its value, so this expects an input that has no constant
    // yet.
    artist.choose("input " + input, {"Constant Value (<None>)..."});
    artist.answer("Constant Input (" + name + ")", constant);
}

} // namespace

TEST(CatalogJourney, ACompiledShaderAndThenItsCategoryAreDeleted)
{
    Artist artist;
    artist.startHalvane();
    artist.choose("item Surface", {"New Sub Category..."});
    artist.answer("New Sub Category", "Metals");
    artist.click("item Metals");
    artist.click("button New Shader...");
    artist.answer("Create new Surface shader", "Steel");
    setConstant(artist, "Steel.Ci", "Ci", "color(0.5, 0.5, 0.5)", false);
    artist.click("button OK");
    artist.click("button Save and Compile");
    awaitCatalog(artist);
    // Shows that the folder was there, so that its absence at the end means it was deleted.
    ASSERT_TRUE(QFile::exists(catalogFile("Surface/Metals/Steel.sl")));

    artist.choose("item Steel", {"Delete Shader"});
    artist.click("button Yes");
    // Has to come before awaitGone: while the question is open, the items behind it are out of
    // sight, and Steel would count as gone too early.
    awaitCatalog(artist);
    artist.awaitGone("item Steel");
    artist.choose("item Metals", {"Delete Category"});
    artist.click("button Yes");
    awaitCatalog(artist);
    artist.awaitGone("item Metals");
    EXPECT_FALSE(QDir(catalogFile("Surface/Metals")).exists());
    artist.quitHalvane();
}

TEST(CatalogJourney, ARestoredExampleRendersAsShippedAgain)
{
    Artist artist;
    artist.startHalvane();
    artist.dropShader("KvSimplePlastic", "Sphere");
    artist.click("button Recompile");
    awaitTeal(artist, "Sphere");

    artist.choose("item KvSimplePlastic", {"Edit Shader..."});
    setConstant(artist, "Plastic.DiffuseColor", "DiffuseColor", "color(0.9, 0.8, 0.1)", true);
    artist.click("button OK");
    artist.click("button Save and Compile");
    // Without this wait, the teal expected after the restore could be the picture from before the
    // edit.
    awaitYellow(artist, "Sphere");

    artist.click("button Options");
    artist.click("entry Restore Default Examples");
    awaitTeal(artist, "Sphere");
    artist.choose("item KvSimplePlastic", {"Apply to Selected Surface(s)"});
    artist.dropShader("KvSimplePlastic", "Box");
    awaitTeal(artist, "Box");
    awaitTeal(artist, "Sphere");
    artist.quitHalvane();
}

TEST(CatalogJourney, TheLogSaysWhyACompileFailedAndThatTheNextOneWorked)
{
    Artist artist;
    artist.startHalvane();
    artist.click("button New Shader...");
    artist.answer("Create new Surface shader", "Clay");
    artist.click("button Compile Shader");
    // Two windows with an OK button follow each other, so each is awaited by its title before the
    // click.
    artist.await("window Shader Creation Error");
    artist.click("button OK");
    artist.await("window Shader Compile Error");
    artist.click("button OK");
    artist.awaitState("text ShaderDesignerLog", "the generation error", [](const QString& log) {
        return log.startsWith(R"(Clay.sl: not generated, at the block "Clay": Mandatory Input "Ci")");
    });

    artist.click("tab Block Network");
    setConstant(artist, "Clay.Ci", "Ci", "color(0.2, 0.4, 0.8)", false);
    artist.click("button Compile Shader");
    // Compares the whole log, so the earlier error must no longer be in it.
    artist.awaitState("text ShaderDesignerLog", "Compiled Clay.");
    artist.click("button OK");
    artist.click("button Save and Compile");
    awaitCatalog(artist);
    artist.quitHalvane();
}
