#pragma once

#include "blocks/TUserBlock.h"
#include "common/ShaderDefinitionType.h"
#include "scripts/VolumeType.h"

class KvShaderDefinition;
class QWidget;

// Putting shaders on cameras and lights and taking them off. The camera operations act on a new camera, else on the
// active viewport's (`currentCamera`), else on the selected ones. The library serves a compile, which is offered when
// the shader's preset script is missing. A null definition applies nothing. Failures are reported to the user.

/// A new camera gets `cameraName`, or a numbered name when that is empty.
void applyVolumeToCamera(const QString& cameraName, const KvShaderDefinition* definition, const TUserBlockList* library,
                         VolumeType volumeType, bool newCamera, bool currentCamera);

/// Asks the user for the name of a new camera.
void applyImagerShader(const KvShaderDefinition* definition, const TUserBlockList* library, bool newCamera,
                       bool currentCamera);

/// Replaces the selected lights, or makes a new light whose name the user chooses.
void applyLightShader(const KvShaderDefinition* definition, const TUserBlockList* library, bool replaceSelected);

/// Takes the imager, or the volume shader of one kind, off cameras.
void resetCameraShader(ShaderDefinitionType definitionType, bool currentCamera, VolumeType volumeType);
void resetImagerShader(bool currentCamera);
/// Asks the user which kind of volume shader to take off.
void resetCameraVolume(bool currentCamera);

/// Turns the selected shader lights into the host's own lights.
void resetLightShader();

/// The name to propose for a new node: the shader's, a blank and the first number that no node of the scene has.
QString proposeNodeName(const KvShaderDefinition& definition);

/// Asks for "&Atmosphere" (the default), "&Interior" (also on Escape) or "&Exterior".
VolumeType askVolumeType(const QString& title, const QString& text, QWidget* parent = nullptr);
