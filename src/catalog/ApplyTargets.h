#pragma once

#include "scene/SurfaceShaders.h"

/// What a shader is applied to, as the entries of its menu number it. The numbers mean something else for each type.
namespace ApplyTo {

/// The selected surfaces, a new light or the selected cameras. The only choice of the "Reset Shader" item.
inline constexpr int Default = 0;

inline constexpr int NewLight = 0;
inline constexpr int SelectedLights = 1;
inline constexpr int AreaLightSurfaces = 2;

inline constexpr int SelectedCameras = 0;
inline constexpr int VolumeSurfaces = 1;
inline constexpr int NewCamera = 2;
inline constexpr int CurrentCamera = 3;

} // namespace ApplyTo

/// In the host's order.
[[nodiscard]] MaterialList selectedSurfaces();
[[nodiscard]] bool anySurfaceSelected();

/// Asks which kind of volume a shader is to be.
[[nodiscard]] VolumeType askVolumeTypeToApply();
