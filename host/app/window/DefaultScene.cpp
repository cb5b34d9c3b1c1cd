/*
 * Builds the start scene from a constant table: each entry becomes a node with one shape, then a
 * camera is added and the sphere selected. The scene calls the filling function from within its
 * own load.
 */
#include "app/window/DefaultScene.h"

#include "kvcore/scene/KvScene.h"

#include <array>

namespace {

struct Prop {
    const char* name;
    KvShapeKind kind;
    glm::vec3 position;
    glm::vec3 scale;
    float turn;
    QRgb color;
};

// The sphere stays first, since fillScene takes node 0 for it. A solid's y position equals its y
// scale, 0.6 for the box, with the floor at 0, so change the two together.
constexpr std::array props{
    Prop{"Sphere", KvShapeKind::Sphere, {0, 1, 0}, {1, 1, 1}, 0, 0xd9663d},
    Prop{"Box", KvShapeKind::Box, {-2.1F, 0.6F, -0.7F}, {0.6F, 0.6F, 0.6F}, 35, 0x4d8fcc},
    Prop{"Cylinder", KvShapeKind::Cylinder, {2.05F, 0.8F, -0.7F}, {0.6F, 0.8F, 0.6F}, 0, 0x7db866},
    Prop{"Floor", KvShapeKind::Plane, {0, 0, 0}, {4, 1, 4}, 0, 0xd8d8d8},
};

constexpr glm::vec3 cameraPosition(0, 3.3F, 6.6F);
constexpr glm::vec3 cameraTarget(0, 0.9F, 0);

void addProp(const Prop& prop)
{
    KvNode* node = kvScene->addNode(std::make_unique<KvNode>(prop.name));
    node->setPosition(prop.position);
    node->setScale(prop.scale);
    node->setRotation({0, prop.turn, 0});
    // As a default the colour is not carried over to a shader, which then shows its own.
    node->addShape(prop.kind)->getMaterial()->getDiffuseProperty()->setDefaultColorValue(QColor(prop.color));
}

void fillScene()
{
    for (const Prop& prop : props)
        addProp(prop);

    KvCamera* camera = kvScene->addNode(std::make_unique<KvBasicCamera>());
    camera->setName(QStringLiteral("Camera"));
    camera->lookAt(cameraPosition, cameraTarget);
    kvScene->setCurrentCamera(camera);

    // Selects the node and its first material too.
    KvNode* sphere = kvScene->getNode(0);
    sphere->select(true);
    sphere->getMaterials().first()->select(true);
}

} // namespace

void loadDefaultScene()
{
    kvScene->load(fillScene);
}
