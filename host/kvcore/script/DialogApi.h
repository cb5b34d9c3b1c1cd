#pragma once

class QScriptEngine;

/// Adds what scripts need for dialogs: the widget and layout classes, `KvSettingsHelper`, `App.getHelpMgr()` and
/// `MainWindow.getActionMgr()`. The globals `App` and `MainWindow` must exist.
void installDialogApi(QScriptEngine& engine);
