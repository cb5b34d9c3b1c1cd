#include "journey/Artist.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

/// A range of the colour wheel, in degrees.
struct Hue {
    const char* name;
    int from;
    int to;
};

constexpr Hue orange{"orange", 5, 35};
constexpr Hue green{"green", 110, 150};
constexpr Hue teal{"teal", 170, 200};

/// Waits until the scene list names the shader, and the screen shows its colour.
void awaitLook(Artist& artist, const QString& surface, const QString& shader, Hue hue)
{
    artist.awaitState("item " + surface, shader);
    artist.awaitState("surface " + surface, hue.name, [hue](const QString& shown) {
        const QColor color(shown);
        return color.isValid() && color.saturationF() > 0.4 && color.hue() >= hue.from && color.hue() <= hue.to;
    });
}

void designJade(Artist& artist)
{
    artist.click("button New Shader...");
    artist.answer("Create new Surface shader", "Jade");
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
    artist.dropShader("Jade", "Box");
    awaitLook(artist, "Box", "Jade", green);
    artist.choose("item Jade", {"Edit Shader..."});
    artist.awaitState("input Jade.Ci", "Diffuse");
    artist.awaitState("input Diffuse.Color", "color(0.1, 0.7, 0.2)");
    artist.click("button Cancel");
    artist.quitHalvane();
}
