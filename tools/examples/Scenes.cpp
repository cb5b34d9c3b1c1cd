#include "examples/Scenes.h"

#include "app/window/DefaultScene.h"
#include "common/StandardFolders.h"
#include "definitions/KvShaderDefinition.h"
#include "kvcore/KvApp.h"
#include "kvcore/image/KvImageMgr.h"
#include "support/ExampleShaders.h"
#include "support/ShaderOwners.h"
#include "support/TestStudio.h"

#include <QPainter>

#include <stdexcept>

namespace {

using enum KvShapeKind;

constexpr QSize photographSize(364, 364);

/// A lamp with soft shadows. Markers: its colour, how much shadow it casts, and 1 if it is to make no highlights.
constexpr char softLamp[] = R"(
light lamp(float __nonspecular = %3)
{
    solar(vector "shader" (0, 0, -1), 0)
        Cl = color(%1) * (1 - %2 * color shadow("raytrace", Ps, "blur", 0.16, "samples", 32));
})";

/// Light from all round, which tells the host's plain material how much of it is kept off.
constexpr char skyLight[] = R"(
light sky(string __category = "ambient"; output varying float Cocc = 0)
{
    Cocc = occlusion(Ps, Ns, 32, "maxdist", 2.5);
    Cl = color(0.15, 0.17, 0.21);
})";

/// Keeps what a lamp does not reach from being black.
constexpr char nightSky[] = "light night() { Cl = color(0.07, 0.08, 0.12) * (1 + 0.5 * ycomp(normalize(Ns))); }";

/// Faint tiles, to be seen in and through what stands on them, that fade into the colour of the marker.
constexpr char studioFloor[] = R"(
surface tiles()
{
    point p = transform("world", P);
    float tile = filterstep(0, sin(3.6 * xcomp(p)) * sin(3.6 * zcomp(p)));
    float open = 1 - occlusion(P, N, 32, "maxdist", 2.5);
    color lit = mix(color(0.38, 0.4, 0.44), color(0.5, 0.52, 0.56), tile) * open * (diffuse(N) + ambient());
    Oi = 1;
    Ci = mix(lit, color(%1), smoothstep(0.8, 5.5, length(p)));
})";

void setNumber(const KvElement* owner, const QString& property, double value)
{
    qobject_cast<KvNumericProperty*>(owner->findProperty(property))->setValue(value);
}

/// Builds one of the scenes, and applies the shader in it.
class Set {
public:
    Set(TestStudio& studio, const KvShaderDefinition& shader) : m_studio(studio), m_shader(shader) {}

    /// One ball, for a surface or a displacement.
    void ball()
    {
        look({0, 2.25F, 4.6F}, {0, 0.97F, 0}, 30);
        addDaylight();
        const QColor behind = KvRenderOptions().background;
        const QString components = QString("%1, %2, %3").arg(behind.redF()).arg(behind.greenF()).arg(behind.blueF());
        m_studio.addShape(Plane, {}, glm::vec3(60), m_studio.material(QString(studioFloor).arg(components)));
        m_owner = applyExample(m_shader, add(Sphere, {0, 1, 0}, glm::vec3(1), 0xd9663d));
    }

    /// The same, with a picture given to the shader.
    void paintedBall()
    {
        ball();
        auto* map = qobject_cast<KvImageProperty*>(m_owner->findProperty("Texture"));
        map->setValue(kvApp->getImageMgr()->getImage(paintPicture()));
    }

    /// Things in the dark, for a light to show.
    void stillLife()
    {
        addStillLife();
        m_owner = applyExample(m_shader, nullptr);
    }

    /// The same from further off, so that the edge of a beam shows.
    void stage()
    {
        stillLife();
        m_studio.addLight(nightSky);
        kvScene->getCurrentCamera()->lookAt({0.2F, 7, 8}, {0.5F, 0.3F, -0.3F});
    }

    /// The same with the light hung low among them.
    void lantern()
    {
        stillLife();
        m_studio.addLight(nightSky);
        qobject_cast<KvLight*>(m_owner)->setPosition({-0.3F, 3.1F, 2.3F});
        setNumber(m_owner, "Intensity Scale", 7);
    }

    /// The same, lit by a glowing panel.
    void panel()
    {
        addStillLife();
        m_studio.addLight(nightSky);
        KvMaterial* glowing = m_studio.material("surface glowing() { Oi = 1; Ci = color(1, 0.96, 0.88); }");
        KvNode* lamp = m_studio.addShape(Plane, {-1.15F, 2.1F, 1.0F}, {0.6F, 1, 0.6F}, glowing);
        lamp->setRotation({135, 115, 0});
        setNumber(applyExample(m_shader, lamp), "Intensity Scale", 4.4);
    }

    /// Two rows of pillars that run into the distance, for a volume.
    void avenue()
    {
        look({0.9F, 1.7F, 4}, {-0.2F, 1.2F, -4}, 46);
        addDaylight();
        add(Plane, {0, 0, -10}, {40, 1, 16}, 0xb8b0a0);
        add(Box, {0, 0, -26}, {40, 40, 0.1F}, 0x607080)->setCastsShadows(false);
        add(Sphere, {0.35F, 0.6F, 0}, glm::vec3(0.6F), 0xd9663d);
        for (int row = 0; row < 8; ++row) {
            for (const float x : {-1.6F, 2.0F})
                add(Cylinder, {x, 1.4F, -1 - 2.8F * float(row)}, {0.3F, 1.4F, 0.3F}, 0x4d8fcc);
        }
        applyExample(m_shader, nullptr);
    }

    /// Coloured things on a disc with nothing behind them, for an imager.
    void island()
    {
        addProps(0xd9663d, 0x4d8fcc, 0x7db866);
        add(Cylinder, {0, -0.1F, 0}, {2.15F, 0.1F, 2.15F}, 0xd8d8d8);
        look({0, 2.9F, 7.5F}, {0, 0.8F, 0}, 35);
        addDaylight();
        applyExample(m_shader, nullptr);
    }

private:
    static void look(glm::vec3 from, glm::vec3 at, double fieldOfView)
    {
        KvCamera* camera = kvScene->addNode(std::make_unique<KvBasicCamera>());
        camera->lookAt(from, at);
        camera->setFieldOfView(fieldOfView);
        kvScene->setCurrentCamera(camera);
    }

    KvNode* add(KvShapeKind kind, glm::vec3 position, glm::vec3 scale, QRgb color)
    {
        KvNode* node = m_studio.addShape(kind, position, scale);
        materialOf(node)->getDiffuseProperty()->setDefaultColorValue(QColor(color));
        return node;
    }

    void addDaylight()
    {
        m_studio.addLight(QString(softLamp).arg("0.9, 0.86, 0.79", "1", "0"))->lookAt({-4, 5.5F, 5}, {});
        m_studio.addLight(QString(softLamp).arg("0.17, 0.19, 0.23", "0", "0"))->lookAt({6, 1.5F, 4}, {});
        m_studio.addLight(QString(softLamp).arg("0.3, 0.34, 0.4", "0", "1"))->lookAt({5, 4, -5}, {});
        m_studio.addLight(skyLight);
    }

    void addProps(QRgb ball, QRgb box, QRgb cylinder)
    {
        add(Sphere, {0, 0.85F, 0.3F}, glm::vec3(0.85F), ball);
        add(Box, {-1.35F, 0.45F, -0.6F}, glm::vec3(0.45F), box)->setRotation({0, 35, 0});
        add(Cylinder, {1.35F, 0.7F, -0.7F}, {0.42F, 0.7F, 0.42F}, cylinder);
    }

    void addStillLife()
    {
        look({0.2F, 4.6F, 7}, {0.1F, 0.5F, -0.1F}, 33);
        addProps(0xffffff, 0x7db8f0, 0xf09a6e);
        setNumber(materialOf(add(Plane, {}, glm::vec3(60), 0xe8e8e8)), "Specular Strength", 0);
    }

    /// Bands of colour and a row of dots.
    static QString paintPicture()
    {
        constexpr QRgb bands[] = {0x1d5c8f, 0x2a9d8f, 0xf4e3c1, 0xf2a93b, 0xe0523a, 0xe0523a, 0xf4e3c1, 0x1d5c8f};
        constexpr int band = 64;
        QImage picture(16 * band, 8 * band, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int top = 0; const QRgb color : bands)
            painter.fillRect(0, band * top++, picture.width(), band, QColor(color));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(bands[2]));
        for (int x = 0; x <= picture.width(); x += 2 * band)
            painter.drawEllipse(QPoint(x, 5 * band), band / 2, band / 2);
        QString path = getDataPath() + "/paint.png";
        picture.save(path);
        return path;
    }

    TestStudio& m_studio;
    const KvShaderDefinition& m_shader;
    KvElement* m_owner = nullptr;
};

QImage shoot(TestStudio& studio, QSize size)
{
    studio.size = size;
    studio.options = {};
    QImage picture = studio.render();
    if (!studio.log.isEmpty())
        throw std::runtime_error(studio.log.join('\n').toStdString());
    return picture;
}

} // namespace

QImage photograph(const KvShaderDefinition& shader, const QString& sceneName)
{
    static const std::map<QString, void (Set::*)()> scenes{
        {"ball", &Set::ball},           {"paintedBall", &Set::paintedBall},
        {"stillLife", &Set::stillLife}, {"panel", &Set::panel},
        {"lantern", &Set::lantern},     {"avenue", &Set::avenue},
        {"island", &Set::island},       {"stage", &Set::stage}};
    const auto scene = scenes.find(sceneName);
    if (scene == scenes.end())
        throw std::runtime_error("there is no scene " + sceneName.toStdString());

    TestStudio studio;
    Set set(studio, shader);
    (set.*scene->second)();
    return shoot(studio, photographSize);
}

QImage photographInDefaultScene(const KvShaderDefinition& shader)
{
    TestStudio studio;
    loadDefaultScene();
    if (shader.type == ShaderDefinitionType::Surface || shader.type == ShaderDefinitionType::Displacement)
        applyExample(shader, kvScene->findNode("Box"));
    applyExample(shader, kvScene->findNode("Sphere"));
    return shoot(studio, {560, 400});
}
