#pragma once

#include <QString>

class KvRenderer;

/// False also when the host has no active renderer.
bool isActiveRendererRenderManCompliant();

/// The renderer that compiles RSL: the active one when it is RenderMan-compliant, else "KvDelightRenderer". Null when
/// the host has neither. It stays the host's.
KvRenderer* getRenderManRenderer();

/// What the renderer named "Glimmora", which drives one of several RenderMan renderers, tells about that one's tools.
struct GlimmoraToolInfo {
    QString family; ///< "prman", "pixie", "3del" or "3delintern".
    QString unread2;
    QString unread3;
    QString textureToolPath;
    QString unread5;
    QString textureSuffix; ///< The extension of converted textures; may be null.
};

/// The `KvBase::setPointer` argument, passed twice, that asks that renderer for its tool information.
inline constexpr int glimmoraToolQuery = 6666;

bool isGlimmora(const KvRenderer* renderer);

/// Null for any other renderer and when it hands out none. The record stays the renderer's.
const GlimmoraToolInfo* getGlimmoraToolInfo(KvRenderer* renderer);
