/*
 * Carries out what scripts ask of the host, mostly by passing the call on to the application
 * object. Both kinds of message box go through one helper, and the undo bracket needs only a flag
 * that lasts between its two calls.
 */
#include "kvcore/script/ScriptServices.h"

#include "kvcore/KvApp.h"
#include "kvcore/image/KvImageMgr.h"
#include "kvcore/plugin/KvVersion.h"
#include "kvcore/render/KvRenderMgr.h"
#include "kvcore/script/KvScriptHost.h"

#include <QMessageBox>

namespace {

void showBox(QMessageBox::Icon icon, const QString& text, const QString& title, const QString& button)
{
    // No standard button is asked for, so the one added below stays the only one.
    QMessageBox box(icon, title, text, QMessageBox::NoButton, kvApp->getDialogParent());
    // Markup in a script's text is shown as typed.
    box.setTextFormat(Qt::PlainText);
    box.addButton(button.isEmpty() ? KvApp::tr("OK") : button, QMessageBox::AcceptRole);
    // Scripts warn in the middle of their work, under the busy cursor.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    QGuiApplication::restoreOverrideCursor();
}

} // namespace

QString ScriptApp::appName() const
{
    return KvApp::applicationName();
}

int ScriptApp::version() const
{
    const auto [major, minor, revision, build] = KvSdkVersion;
    return major << 24 | minor << 16 | revision << 8 | build;
}

KvRenderMgr* ScriptApp::getRenderMgr() const
{
    return kvApp->getRenderMgr();
}

KvImageMgr* ScriptApp::getImageMgr() const
{
    return kvApp->getImageMgr();
}

QString ScriptApp::getResourcesPath() const
{
    return kvApp->getResourcesPath();
}

QString ScriptApp::getAbsoluteScriptPath(const QString& path) const
{
    return kvApp->getAbsoluteScriptPath(path);
}

void ScriptMessageBox::information(const QString& text, const QString& title, const QString& button)
{
    showBox(QMessageBox::Information, text, title, button);
}

void ScriptMessageBox::warning(const QString& text, const QString& title, const QString& button)
{
    showBox(QMessageBox::Warning, text, title, button);
}

QString ScriptFunctions::getScriptFileName() const
{
    return kvApp->getScriptHost().getRunningFilename();
}

bool ScriptFunctions::shiftPressed() const
{
    // Asks the window system for the present state, which is right even while a busy script keeps
    // key events from being handled.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool ScriptFunctions::ctrlPressed() const
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

void ScriptFunctions::setBusyCursor()
{
    kvApp->setBusyCursor();
}

void ScriptFunctions::clearBusyCursor()
{
    kvApp->clearBusyCursor();
}

void ScriptFunctions::acceptUndo(const QString& name)
{
    // Reads and closes the step at once, so a second call, or one without `beginUndo`, logs
    // nothing.
    if (std::exchange(m_undoStepOpen, false))
        kvApp->log(tr("Finished the step %1.").arg(name));
}
