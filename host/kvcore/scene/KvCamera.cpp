/*
 * Derives a lens and an orbit target from a node's world transform and two float properties. The
 * target itself isn't stored: it lies on the camera's -Z at the target distance, so whatever moves
 * or turns the camera moves its target too.
 */
#include "kvcore/scene/KvCamera.h"

#include <glm/geometric.hpp>

namespace {

constexpr glm::vec3 middleOfScene{0, 0.8F, 0};

/// From the middle of the scene, by `KvBasicCamera::Type`.
constexpr std::array<glm::vec3, 7> cameraOffsets{
    {{0, 0, 10}, {0, 0, -10}, {-10, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, -10, 0}, {0, 3.2F, 9.5F}}};

} // namespace

KvCamera::KvCamera(bool viewCamera)
    : m_fieldOfView(createFloat("Field of View", "Camera", KvLens().fieldOfView, 1, 170)),
      m_targetDistance(createFloat("Target Distance", "Camera", 10, 0.001)), m_viewCamera(viewCamera)
{
}

KvLens KvCamera::getLens() const
{
    return {getWorldTransform(), static_cast<float>(m_fieldOfView->getValue())};
}

glm::vec3 KvCamera::getTarget() const
{
    // A w of 1 lets the camera's translation act on the point; with 0 the result would be a mere
    // direction.
    return getWorldTransform() * glm::vec4(0, 0, -m_targetDistance->getValue(), 1);
}

void KvCamera::lookAt(const glm::vec3& position, const glm::vec3& target)
{
    KvNode::lookAt(position, target);
    m_targetDistance->setValue(glm::distance(position, target));
}

void KvCamera::copyFrom(KvElement* source)
{
    KvNode::copyFrom(source);
    if (const auto* camera = qobject_cast<const KvCamera*>(source)) {
        m_fieldOfView->setValue(camera->m_fieldOfView->getValue());
        m_targetDistance->setValue(camera->m_targetDistance->getValue());
    }
}

KvBasicCamera::KvBasicCamera(Type type, bool viewCamera) : KvCamera(viewCamera)
{
    // Perspective stands at (0, 0.8, 0) + (0, 3.2, 9.5) = (0, 4, 9.5), about 10 units from the
    // middle.
    KvCamera::lookAt(middleOfScene + cameraOffsets.at(type), middleOfScene);
}

KvShaderCamera::KvShaderCamera(const QString& definitionFile)
{
    setDefinitionFile(definitionFile);
}
