#include "kvcore/script/KvScriptHost.h"

#include "kvcore/KvApp.h"
#include "kvcore/script/HostApi.h"
#include "kvcore/script/KvScript.h"
#include "kvcore/script/ScriptBinding.h"
#include "kvcore/script/ScriptWatchdog.h"

#include <QScriptValueIterator>

namespace {

/// The support scripts nest three deep. Well beyond that, a definition is making its own kind; the engine's own
/// limit, a little further on, would end only the innermost run.
constexpr std::size_t deepestNesting = 8;

using Globals = QHash<QString, QScriptValue>;

Globals readGlobals(const QScriptEngine& engine)
{
    Globals globals;
    for (QScriptValueIterator global(engine.globalObject()); global.hasNext();) {
        global.next();
        globals.insert(global.name(), global.value());
    }
    return globals;
}

void restoreGlobals(const QScriptEngine& engine, const Globals& before)
{
    const Globals now = readGlobals(engine);
    for (auto global = now.begin(); global != now.end(); ++global) {
        // An invalid value removes the global.
        if (const QScriptValue old = before.value(global.key()); !old.strictlyEquals(global.value()))
            engine.globalObject().setProperty(global.key(), old);
    }
}

} // namespace

KvScriptHost::KvScriptHost() : m_watchdog(new ScriptWatchdog(m_engine))
{
    installHostApi(m_engine);
    m_engine.setAgent(m_watchdog);
    connect(&m_engine, &QScriptEngine::signalHandlerException, this, &KvScriptHost::failWithException);
}

bool KvScriptHost::run(const KvScript& script)
{
    const KvCollector::Hold hold(kvApp->getCollector());
    const int busyDepth = kvApp->getBusyDepth();
    const Globals globals = readGlobals(m_engine);
    if (m_runs.empty())
        m_watchdog->reset();

    m_runs.push_back({&script, !script.m_unreadable});
    if (m_runs.size() > deepestNesting)
        m_watchdog->strike();
    if (!script.m_unreadable)
        evaluate(script);
    const bool succeeded = m_runs.back().succeeded;
    m_runs.pop_back();
    if (!succeeded && !m_runs.empty())
        m_runs.back().succeeded = false;

    // A script may have assigned to names that it did not declare and, if it threw, left its busy cursor on.
    restoreGlobals(m_engine, globals);
    while (kvApp->getBusyDepth() > busyDepth)
        kvApp->clearBusyCursor();
    return succeeded;
}

QString KvScriptHost::getRunningFilename() const
{
    return m_runs.empty() ? QString() : m_runs.back().script->getFilename();
}

void KvScriptHost::evaluate(const KvScript& script)
{
    QScriptValue scope = m_engine.pushContext()->activationObject();
    for (auto global = script.m_globals.begin(); global != script.m_globals.end(); ++global)
        scope.setProperty(global.key(), wrapForScript(m_engine, global.value()));

    if (!m_watchdog->hasStruck())
        m_engine.evaluate(script.getCode(), script.getFilename());
    if (m_watchdog->hasStruck())
        fail(script.getFilename(), m_watchdog->getLine(), tr("The script was stopped because it does not end."));
    else if (m_engine.hasUncaughtException())
        failWithException(m_engine.uncaughtException());
    m_engine.clearExceptions();
    m_engine.popContext();
}

void KvScriptHost::failWithException(const QScriptValue& exception)
{
    // An error knows where it was made; any other value came from the last statement that ran.
    const QScriptValue line = exception.property("lineNumber");
    const QString filename = exception.property("fileName").toString();
    fail(filename.isEmpty() ? getRunningFilename() : filename, line.isNumber() ? line.toInt32() : m_watchdog->getLine(),
         exception.toString());
}

void KvScriptHost::fail(const QString& filename, int line, const QString& reason)
{
    kvApp->log(
        QStringLiteral("%1:%2: %3").arg(filename.isEmpty() ? tr("(script)") : filename, QString::number(line), reason));
    if (!m_runs.empty())
        m_runs.back().succeeded = false;
}
