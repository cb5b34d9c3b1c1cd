#pragma once

#include <QPointF>

class KvCamera;

// Drags are given as fractions of the view's shorter side, with Y pointing down.

/// Turns the camera around its target, upright and never over the poles.
void orbitCamera(KvCamera& camera, QPointF drag);

/// Moves the camera and its target so that the target follows the drag.
void panCamera(KvCamera& camera, QPointF drag);

/// Moves the camera towards its target, or away from it for negative steps.
void dollyCamera(KvCamera& camera, double steps);
