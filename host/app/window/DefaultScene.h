#pragma once

/// Replaces the scene by a sphere, a box and a cylinder on a floor, seen through a camera. The sphere is selected.
void loadDefaultScene();
