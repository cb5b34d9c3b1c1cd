#pragma once

#include "kvcore/scene/KvGeometry.h"
#include "kvcore/scene/KvRSLShader.h"

/// The shaders that every renderer brings along. The host's plain materials and lights are made of them.
namespace KvHostShader {

/// Surface. Takes Cs and Os; DiffuseStrength, SpecularColor, SpecularStrength, GlossinessStrength,
/// SpecularThroughOpacity, AmbientColor, AmbientStrength, ReflectionColor, ReflectionStrength, RefractionColor,
/// RefractionStrength, eta and __noshadows; and maps named like DiffuseColorMap, DiffuseValueMap and OpacityValueMap.
inline constexpr char plastic[] = "kvplastic";

// Lights at the origin of "shader" space that shine along its -Z and do not fade with distance. They take intensity,
// lightcolor and shadowmap ("raytrace" for traced shadows); the spot light also spreadangle, its whole cone in degrees,
// and the distant light also __nonspecular.
inline constexpr char distantLight[] = "kvdistantlight";
inline constexpr char pointLight[] = "kvpointlight";
inline constexpr char spotLight[] = "kvspotlight";

} // namespace KvHostShader

/// All that a render needs, as plain data: taken on the GUI thread, usable on any.
struct KvSceneSnapshot {
    struct Shader {
        KvRSLShader::ShaderType type = KvRSLShader::Surface;
        /// The name of a host shader, or whatever else `KvRSLShader::getShaderFile` gave.
        QString file;
        /// Where the compiled file is if `file` is no host shader. It may be missing.
        QString path;
        /// By parameter name. A shader need not have a parameter for each.
        KvShaderValues tokens;
        bool inBeautyPass = true;
        bool inShadowPass = true;
    };

    /// What surfaces, lights and the camera have in common.
    struct Item {
        QString name;
        std::vector<Shader> shaders;
        /// What the shaders' render-time scripts set, by "group:name" without a type: "visibility:transmission".
        KvShaderValues attributes;
    };

    /// Its shaders hold a `Surface` shader for the beauty pass, and may hold any other type but `Light` and `Imager`.
    struct Surface : Item {
        KvShapeKind kind = KvShapeKind::Sphere;
        /// From the shape's own space, which is "object" and "shader" space.
        glm::mat4 toWorld{1};
        glm::vec3 color{1}; ///< Cs
        float opacity = 1;  ///< Os
        bool castsShadows = true;
    };

    struct Light : Item {
        /// From "shader" space.
        glm::mat4 toWorld{1};
    };

    /// Its shaders are imagers and volumes.
    struct Camera : Item {
        KvLens lens;
    };

    std::vector<Surface> surfaces;
    /// A scene without a light of its own has the two lights of the head lamp here.
    std::vector<Light> lights;
    Camera camera;
    /// In seconds.
    float time = 0;
};
