/*
 * Describes four convex shapes as lists of faces, each with its own u and v, and places them in
 * camera space. `locate` leads from a position to face and parameters, and `pointAt` leads back
 * and adds normal and derivatives. `spreadOver` picks faces by their share of the area, which the
 * constructor works out through `pointAt`. A face is known by its index in `facesOf`, so the order
 * there ties all of them together.
 */
#include "renderer/Shape.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace preview {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Globe and Tube have the radius 1 around the origin and the y axis, and the Tube runs from y = -1
// to 1. A Square reaches from -1 to 1 along `right` and `down`, and a Disc has the radius 1 within
// such a square.
enum class Form { Globe, Tube, Square, Disc };

/// One smooth piece of a shape, in the shape's own space. The vectors describe the flat forms.
struct Face {
    Form form;
    glm::vec3 normal{};
    glm::vec3 right{};
    glm::vec3 down{};
    float offset = 1; ///< from the origin, along the normal
};

std::span<const Face> facesOf(KvShapeKind kind)
{
    static constexpr glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    static const std::array sphere{Face{Form::Globe}};
    static const std::array plane{Face{Form::Square, y, x, z, 0}};
    // In each row, `right` × `down` points against the normal. That is what makes u run right and
    // v down when seen from outside, so a new face has to keep to it.
    static const std::array box{Face{Form::Square, z, x, -y},  Face{Form::Square, -z, -x, -y},
                                Face{Form::Square, x, -z, -y}, Face{Form::Square, -x, z, -y},
                                Face{Form::Square, y, x, z},   Face{Form::Square, -y, x, -z}};
    static const std::array cylinder{Face{Form::Tube}, Face{Form::Disc, y, x, z}, Face{Form::Disc, -y, x, -z}};

    switch (kind) {
    case KvShapeKind::Plane:
        return plane;
    case KvShapeKind::Box:
        return box;
    case KvShapeKind::Cylinder:
        return cylinder;
    case KvShapeKind::Sphere:
        break;
    }
    return sphere;
}

float distanceFromAxis(const glm::vec3& p)
{
    return std::sqrt(p.x * p.x + p.z * p.z);
}

/// How far a point lies outside a face. The shapes are convex, so a point on one is inside all its other faces.
float heightAbove(const Face& face, const glm::vec3& p)
{
    return face.form == Form::Tube ? distanceFromAxis(p) - 1 : glm::dot(face.normal, p) - face.offset;
}

/// The seam of the round forms is at their back, -z.
glm::vec2 parametersAt(const Face& face, const glm::vec3& p)
{
    if (face.form == Form::Square || face.form == Form::Disc)
        return 0.5F + 0.5F * glm::vec2(glm::dot(face.right, p), glm::dot(face.down, p));
    // The front, +z, gives the angle 0 and u = 0.5; +x gives a quarter turn and u = 0.75.
    const float u = 0.5F + std::atan2(p.x, p.z) / (2 * pi);
    return {u, face.form == Form::Tube ? 0.5F - 0.5F * p.y : std::atan2(distanceFromAxis(p), p.y) / pi};
}

// The inverse of `parametersAt`. The last two vectors are the derivatives of the position by u and
// v; on flat faces they have the length 2, since 0 to 1 covers -1 to 1.
SurfacePoint localPointAt(const Face& face, glm::vec2 uv)
{
    if (face.form == Form::Square || face.form == Form::Disc) {
        const glm::vec2 centred = 2.0F * uv - 1.0F;
        return {face.normal * face.offset + face.right * centred.x + face.down * centred.y, face.normal,
                2.0F * face.right, 2.0F * face.down};
    }

    const float longitude = 2 * pi * (uv.x - 0.5F);
    const glm::vec3 out(std::sin(longitude), 0, std::cos(longitude));
    const glm::vec3 around = 2 * pi * glm::vec3(out.z, 0, -out.x);
    const glm::vec3 up(0, 1, 0);
    if (face.form == Form::Tube)
        return {out + up * (1 - 2 * uv.y), out, around, -2.0F * up};

    // Towards the poles the radius goes to 0, and dPdu shrinks with it.
    const float radius = std::sin(pi * uv.y);
    const float height = std::cos(pi * uv.y);
    const glm::vec3 position = out * radius + up * height;
    return {position, position, around * radius, pi * (out * height - up * radius)};
}

glm::vec2 spreadOverFace(const Face& face, glm::vec2 point)
{
    // Equal slices of height have equal areas on a sphere, so y is spread over the height, not the
    // angle: 0.25 gives the height 0.5 and v = 1/3.
    if (face.form == Form::Globe)
        return {point.x, std::acos(1 - 2 * point.y) / pi};
    // The area within a radius grows with its square, hence the root: x = 0.25 gives the radius
    // 0.5, which encloses a quarter of the disc.
    if (face.form == Form::Disc)
        return 0.5F + 0.5F * std::sqrt(point.x) * glm::vec2(std::cos(2 * pi * point.y), std::sin(2 * pi * point.y));
    return point;
}

float boundSquared(KvShapeKind kind, const glm::mat3& axes)
{
    // No vector is stretched by more than the root of this, even when the axes are not at right angles.
    const glm::mat3 products = glm::transpose(axes) * axes;
    // The largest eigenvalue of this symmetric product is the greatest squared stretch, and no
    // row's sum of absolute values can all lie below it. A uniform scale of 2 gives 4.
    const glm::vec3 sums = glm::abs(products[0]) + glm::abs(products[1]) + glm::abs(products[2]);
    const float stretch = std::max({sums.x, sums.y, sums.z});

    constexpr float forRounding = 1.01F;
    // The farthest points are a box's corner at (1, 1, 1), a plane's corner at (1, 0, 1) and a
    // cylinder's rim, with the squares 3, 2 and 2.
    const float farthestSquared = kind == KvShapeKind::Sphere ? 1 : kind == KvShapeKind::Box ? 3 : 2;
    return forRounding * stretch * farthestSquared;
}

} // namespace

Shape::Shape(KvShapeKind kind, const glm::mat4& toCamera)
    : m_kind(kind), m_toCamera(toCamera), m_fromCamera(glm::inverse(glm::mat3(toCamera))),
      m_boundSquared(boundSquared(kind, toCamera))
{
    float total = 0;
    for (const Face& face : facesOf(kind)) {
        const SurfacePoint middle = pointAt({int(m_faceShares.size()), glm::vec2(0.5F)});
        // The cross product is the area that the unit square of u and v covers, of which a disc
        // fills π/4. An unscaled cylinder has 4π for the side and π for each end, so the shares
        // are 2/3, 1/6 and 1/6. A sphere has one face, whose share is 1 whatever its area.
        const float area = glm::length(glm::cross(middle.dPdu, middle.dPdv)) * (face.form == Form::Disc ? pi / 4 : 1);
        m_faceShares.push_back(area);
        total += area;
    }
    for (float& share : m_faceShares)
        share /= total;
}

float Shape::farthestDepth() const
{
    // Adds up how far each axis can reach in z, which bounds the box around the shape. A plane has
    // no extent along its y.
    const float alongY = m_kind == KvShapeKind::Plane ? 0 : std::abs(m_toCamera[1].z);
    return m_toCamera[3].z + std::abs(m_toCamera[0].z) + alongY + std::abs(m_toCamera[2].z);
}

SurfaceCoordinates Shape::locate(const glm::vec3& position) const
{
    const glm::vec3 local = toLocal(position);
    const std::span<const Face> faces = facesOf(m_kind);
    // The greatest height wins, so a point slightly off the surface still finds its face. For
    // (0.5, 1, 0) on a cylinder the side gives -0.5, the top 0 and the bottom -2: the top. On a
    // tie the earlier face is taken.
    const auto face = std::ranges::max_element(faces, {}, [&](const Face& each) { return heightAbove(each, local); });
    return {int(face - faces.begin()), parametersAt(*face, local)};
}

SurfacePoint Shape::pointAt(const SurfaceCoordinates& coordinates) const
{
    const SurfacePoint local = localPointAt(facesOf(m_kind)[coordinates.face], coordinates.uv);
    // A vector on the left multiplies by the transpose, so the normal goes through the inverse
    // transpose. That keeps it perpendicular under uneven scaling and outward under mirroring.
    const glm::mat3 linear(m_toCamera);
    return {linear * local.position + glm::vec3(m_toCamera[3]), glm::normalize(local.normal * m_fromCamera),
            linear * local.dPdu, linear * local.dPdv};
}

SurfaceCoordinates Shape::spreadOver(glm::vec2 point) const
{
    size_t face = 0;
    // With shares of 2/3, 1/6 and 1/6, x = 0.75 passes the first face and leaves 0.083, which is
    // half of the second share, so x becomes 0.5 there. The last face takes all that remains, even
    // if rounding makes the shares add up to less than 1.
    while (face + 1 < m_faceShares.size() && point.x >= m_faceShares[face])
        point.x -= m_faceShares[face++];
    point.x = std::min(point.x / m_faceShares[face], 1.0F);
    return {int(face), spreadOverFace(facesOf(m_kind)[face], point)};
}

} // namespace preview
