#pragma once

#include <QImage>

class KvShaderDefinition;

// Pictures of a compiled shader at work. Anything that the renderer logs is thrown as a `std::runtime_error`.

/// A square picture in one of the scenes that recipes name, several times as large as a thumbnail.
QImage photograph(const KvShaderDefinition& shader, const QString& sceneName);

/// What a user gets who applies the shader in the scene with which the host starts.
QImage photographInDefaultScene(const KvShaderDefinition& shader);
