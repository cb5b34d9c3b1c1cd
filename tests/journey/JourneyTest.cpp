/*
 * Drives the whole program as a user would, with clicks, drags and menu choices, and judges it by
 * what can be seen. An Artist starts and quits the program, and finds things by the names that the
 * Probe gives them: a kind, then a text. Each step needs the selection, compiled shaders and open
 * windows left by the steps before it, so their order matters.
 */
#include "journey/Artist.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

/// A range of the colour wheel, in degrees.
struct Hue {
    const char* name;
    // Both ends count, so a hue of 200 passes as teal and as blue.
    int from;
    int to;
};

constexpr Hue orange{"orange", 5, 35};
constexpr Hue green{"green", 110, 150};
constexpr Hue teal{"teal", 170, 200};
constexpr Hue blue{"blue", 200, 230};

/// Waits until the scene list names the shader, and the screen shows its colour.
void awaitLook(Artist& artist, const QString& surface, const QString& shader, Hue hue)
{
    artist.awaitState("item " + surface, shader);
    artist.awaitState("surface " + surface, hue.name, [hue](const QString& shown) {
        const QColor color(shown);
        // While a surface is highlighted the Probe reports that word, which is no valid colour, so
        // the wait goes on until the highlight is gone. Greys fail too: their saturation is 0 and
        // their hue -1.
        return color.isValid() && color.saturationF() > 0.4 && color.hue() >= hue.from && color.hue() <= hue.to;
    });
}

void designJade(Artist& artist)
{
    artist.click("button New Shader...");
    artist.answer("Create new Surface shader", "Jade");
    // The Probe passes over blocks whose size is not yet worked out, so this waits for the layout
    // too.
    artist.await("block Jade");

    artist.choose("canvas", {"New Block", "Macros", "Faceforward"}, {180, 420});
    artist.await("block Faceforward");
    artist.choose("canvas", {"New Block", "Macros", "Diffuse"}, {380, 200});
    artist.wire("N.Result", "Faceforward.N");
    artist.wire("I.Result", "Faceforward.I");
    artist.wire("Faceforward.Result", "Diffuse.N");
    artist.wire("Diffuse.Result", "Jade.Ci");
    artist.choose("input Diffuse.Color", {"Constant Value (<None>)..."});
    artist.answer("Constant Input (Color)", "color(0.1, 0.7, 0.2)");

    artist.click("button OK");
    artist.click("button Save and Compile");
}

} // namespace

TEST(Journey, ANewUserDropsAnExampleMakesAShaderAndFindsItAfterARestart)
{
    Artist artist;
    artist.startHalvane();
    awaitLook(artist, "Sphere", "kvplastic", orange);

    // The examples come uncompiled.
    artist.dropShader("KvSimplePlastic", "Sphere");
    artist.click("button Recompile");
    awaitLook(artist, "Sphere", "KvSimplePlastic", teal);

    designJade(artist);
    artist.choose("item Jade", {"Apply to Selected Surface(s)"});
    awaitLook(artist, "Sphere", "Jade", green);
    artist.quitHalvane();

    artist.startHalvane();
    // No Recompile this time: what was compiled on saving has to outlast the restart.
    artist.dropShader("Jade", "Box");
    awaitLook(artist, "Box", "Jade", green);
    artist.choose("item Jade", {"Edit Shader..."});
    artist.awaitState("input Jade.Ci", "Diffuse");
    artist.awaitState("input Diffuse.Color", "color(0.1, 0.7, 0.2)");
    artist.click("button Cancel");
    artist.quitHalvane();
}

TEST(Journey, TheSceneListNamesTheShadersOfEachItemAfterEveryCommand)
{
    Artist artist;
    artist.startHalvane();
    artist.awaitState("item Box", "kvplastic");

    artist.dropShader("KvSimplePlastic", "Box");
    artist.click("button Recompile");
    awaitLook(artist, "Box", "KvSimplePlastic", teal);

    artist.click("item Displacement/Bump");
    artist.dropShader("KvDisplace", "Sphere");
    artist.click("button Recompile");
    artist.awaitState("item Sphere", "kvplastic, KvDisplace");

    artist.click("item Camera");
    artist.click("item Imager");
    artist.choose("item KvImager", {"Apply to Selected Camera(s)..."});
    artist.awaitState("item Camera", "KvImager");

    artist.click("item Box");
    artist.click("item Surface");
    artist.doubleClick("item Reset Shader");
    // Box and sphere both start with kvplastic; only the colour, blue here and orange there, tells
    // them apart.
    awaitLook(artist, "Box", "kvplastic", blue);
    // Already compiled above, so the drop alone must bring the colour back.
    artist.dropShader("KvSimplePlastic", "Box");
    awaitLook(artist, "Box", "KvSimplePlastic", teal);

    // The box keeps the compiled shader that it was given, whatever becomes of the shader's network in the catalog.
    artist.choose("item KvSimplePlastic", {"Rename Shader..."});
    artist.answer("Rename Shader (KvSimplePlastic)", "Teal");
    artist.await("item Teal");
    awaitLook(artist, "Box", "KvSimplePlastic", teal);
    artist.choose("item Teal", {"Delete Shader"});
    artist.click("button Yes");
    artist.awaitGone("item Teal");
    awaitLook(artist, "Box", "KvSimplePlastic", teal);

    artist.dropShader("KvSimpleSkin", "Cylinder");
    artist.click("button Recompile");
    artist.awaitState("item Cylinder", "KvSimpleSkin");
    artist.doubleClick("item Surface");
    artist.drag("item KvSimpleSkin", "item Veldmark");
    // Gone means out of sight: the Probe names only items that have a place in their view.
    artist.awaitGone("item KvSimpleSkin");
    artist.awaitState("item Cylinder", "KvSimpleSkin");
    artist.quitHalvane();
}
