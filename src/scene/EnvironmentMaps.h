#pragma once

#include <QString>

class KvRenderer;
struct GlimmoraToolInfo;

// Before a render, the images of environment parameters are turned into environment maps by the renderer's texture
// tool, and the host is told to read the map in place of the image. The parameter scripts mark such a property with a
// hidden companion. Nothing here is reported to the user.

/// Converts the marked textures of the scene's shader lights.
void prepareLightEnvironmentMaps();

/// Converts the marked textures of the scene's shader materials, except one that also serves as a plain texture.
void prepareSurfaceEnvironmentMaps();

/// The path of an image's environment map, which is made unless it is up to date; empty when there can be none.
QString convertToEnvironmentMap(const QString& imagePath, KvRenderer* renderer);

/// The temporary file name of the image's texture, which is given one when it has none.
QString getTextureTempFilename(const QString& imagePath, const GlimmoraToolInfo* toolInfo);
