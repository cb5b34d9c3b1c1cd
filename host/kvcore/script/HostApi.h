#pragma once

class QScriptEngine;

/// Gives an engine the globals and classes that docs/host-scripts.md lists.
void installHostApi(QScriptEngine& engine);
