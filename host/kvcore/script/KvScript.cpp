/*
 * Holds a script's text and whether its file could be read, and passes it to the application's
 * script host to run.
 */
#include "kvcore/script/KvScript.h"

#include "kvcore/KvApp.h"
#include "kvcore/script/KvScriptHost.h"

#include <QTextCodec>

namespace {

QString decode(const QByteArray& bytes)
{
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // Wrong bytes count as invalid and a sequence cut off at the end as remaining; either makes
    // the whole text Latin-1, so a lone byte 0xE9 becomes é.
    return state.invalidChars == 0 && state.remainingChars == 0 ? text : QString::fromLatin1(bytes);
}

} // namespace

bool KvScript::loadFromFile(const QString& path, bool logFailure)
{
    QFile file(path);
    m_filename = path;
    m_code = file.open(QIODevice::ReadOnly) ? decode(file.readAll()) : QString();
    // Asked after reading, so a failed read counts as well as a failed open, while an empty file
    // is no failure.
    m_unreadable = file.error() != QFileDevice::NoError;
    if (m_unreadable && logFailure)
        kvApp->log(KvApp::tr("Cannot read the script %1: %2").arg(path, file.errorString()));
    return !m_unreadable;
}

void KvScript::setCode(const QString& code)
{
    m_code = code;
    // Editing the empty text of an unreadable file must not turn it into a script that succeeds.
    m_unreadable = m_unreadable && code.isEmpty();
}

bool KvScript::execute() const
{
    return kvApp->getScriptHost().run(*this);
}

bool KvScript::runFile(const QString& path, const QString& globalName, QObject* object)
{
    KvScript script;
    // The result can be ignored, since an unreadable script makes `execute` return false.
    script.loadFromFile(kvApp->getAbsoluteScriptPath(path));
    script.setGlobal(globalName, object);
    return script.execute();
}
