/*
 * Runs host scripts and reaches their files and log.
 */
#include "support/HostScripts.h"

#include "kvcore/KvApp.h"
#include "kvcore/script/KvScript.h"
#include "support/Files.h"

bool runHostScript(const QString& code)
{
    KvScript script("test.hvs");
    // Appended, so that the code keeps its line numbers. Hoisting makes it callable from above,
    // and the newline ends a trailing comment.
    script.setCode(code + "\nfunction check(holds, what) { if (!holds) throw new Error('check failed: ' + what); }");
    return script.execute();
}

void putHostScript(const QString& relativePath, const QByteArray& code)
{
    putFile(kvApp->getAbsoluteScriptPath(relativePath), code);
}

QString hostLog()
{
    return QFile::exists(kvApp->getLogPath()) ? QString::fromUtf8(fileContent(kvApp->getLogPath())) : QString();
}
