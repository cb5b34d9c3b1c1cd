/*
 * Brings the host up and down, and provides its folders, temporary names, script host, wait cursor
 * and log. The constructor publishes kvApp and kvScene, and the destructor dismantles the parts in
 * a set order and clears both pointers again. The script host and the temporary folder are made
 * only when first asked for.
 */
#include "kvcore/KvApp.h"

#include "kvcore/image/KvImageMgr.h"
#include "kvcore/interface/KvMainWindow.h"
#include "kvcore/render/KvRenderMgr.h"
#include "kvcore/scene/KvScene.h"
#include "kvcore/script/KvScriptHost.h"
#include "kvcore/widgets/KvDialogTitles.h"
#include "kvcore/widgets/KvStyle.h"

#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

KvApp* kvApp = nullptr;

namespace {

/// A log that has grown to this size is set aside, in place of the one set aside before.
constexpr qint64 largestLog = 2 << 20;

} // namespace

KvApp::KvApp(int& argc, char** argv)
    : QApplication(argc, argv), m_collector(std::make_unique<KvCollector>()),
      m_imageMgr(std::make_unique<KvImageMgr>()), m_renderMgr(std::make_unique<KvRenderMgr>())
{
    setApplicationName("Halvane");
    // Set before the scene is made, so that its constructor can use kvApp. The managers in the
    // initializer list are built earlier and still find it null.
    kvApp = this;
    m_scene = std::make_unique<KvScene>();
    kvScene = m_scene.get();
    setStyle(new KvStyle);
    installEventFilter(new KvDialogTitles(this));
    connect(this, &QCoreApplication::aboutToQuit, this, [this] { setClosing(true); });
}

KvApp::~KvApp()
{
    m_closing = true;
    // Clearing and sweeping come first, while the script host and the managers still exist for the
    // objects being freed. The collector goes after the scene and the render manager, since its
    // destructor sweeps once more. The image manager outlasts this body and must not need kvApp
    // when it goes.
    m_scene->clear();
    m_collector->sweep();
    m_scriptHost.reset();
    kvScene = nullptr;
    m_scene.reset();
    m_renderMgr.reset();
    m_collector.reset();
    kvApp = nullptr;
}

QString KvApp::getAppDataPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString KvApp::getGeneratedScriptsPath() const
{
    return getAppDataPath() + "/scripts";
}

QString KvApp::getGeneratedShadersPath() const
{
    return getAppDataPath() + "/shaders";
}

QString KvApp::getDocumentsPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Halvane";
}

QString KvApp::getShadersPath() const
{
    return getDocumentsPath();
}

QString KvApp::getHomePath() const
{
    return QDir::cleanPath(applicationDirPath() + "/..");
}

QString KvApp::getUtilitiesPath() const
{
    return getHomePath() + "/bin";
}

QString KvApp::getResourcesPath() const
{
    return QStringLiteral(":/kvcore/resources");
}

QString KvApp::getTempFilename()
{
    // A folder that was deleted during the run is replaced. The count runs on, so t1 and t2 are
    // followed by t3 in the new folder.
    if (!m_tempFolder || !m_tempFolder->isValid() || !QFileInfo::exists(m_tempFolder->path()))
        m_tempFolder = std::make_unique<QTemporaryDir>();
    const QString name = QStringLiteral("t%1").arg(++m_tempFileCount);
    if (m_tempFolder->isValid())
        return m_tempFolder->filePath(name);

    const QDir fallback(getAppDataPath() + "/temp");
    fallback.mkpath(".");
    return fallback.filePath(QString::number(applicationPid()) + name);
}

QString KvApp::getAbsoluteScriptPath(const QString& path) const
{
    return QDir::cleanPath(QDir(getGeneratedScriptsPath()).absoluteFilePath(path));
}

KvScriptHost& KvApp::getScriptHost()
{
    if (!m_scriptHost)
        m_scriptHost = std::make_unique<KvScriptHost>();
    return *m_scriptHost;
}

QScriptEngine* KvApp::getScriptEngine()
{
    return &getScriptHost().getEngine();
}

QWidget* KvApp::getDialogParent() const
{
    if (activeModalWidget())
        return activeModalWidget();
    return m_interface ? m_interface : activeWindow();
}

void KvApp::setBusyCursor()
{
    // Only the outermost pair touches the cursor: two calls raise the depth to 2, and the second
    // clear restores it. Surplus clears do nothing.
    if (m_busyDepth++ == 0)
        setOverrideCursor(Qt::WaitCursor);
}

void KvApp::clearBusyCursor()
{
    if (m_busyDepth > 0 && --m_busyDepth == 0)
        restoreOverrideCursor();
}

bool KvApp::showURL(const QString& location)
{
    // As a URL, "C:/a.txt" would have the scheme "c", so absolute paths are converted separately.
    const QUrl url = QDir::isAbsolutePath(location) ? QUrl::fromLocalFile(location) : QUrl(location);
    if (QDesktopServices::openUrl(url))
        return true;
    log(tr("Cannot open %1.").arg(location));
    return false;
}

QString KvApp::getLogPath() const
{
    return getAppDataPath() + "/log.txt";
}

void KvApp::log(const QString& message)
{
    {
        const QMutexLocker lock(&m_logMutex);
        QDir().mkpath(getAppDataPath());
        const QString path = getLogPath();
        if (QFileInfo(path).size() >= largestLog) {
            // QFile::rename does not overwrite, so the older log has to go first.
            QFile::remove(path + ".old");
            QFile::rename(path, path + ".old");
        }
        const QByteArray line = (QDateTime::currentDateTime().toString(Qt::ISODate) + ' ' + message + '\n').toUtf8();
        QFile file(path);
        // Flushing brings out write errors that buffering would hide.
        if (!file.open(QIODevice::Append) || file.write(line) < 0 || !file.flush())
            qWarning().noquote() << message;
    }
    // Runs at once on the GUI thread and is queued from others. The lock is released by now, so a
    // slot may call log again without a deadlock.
    QMetaObject::invokeMethod(this, [this, message] { emit logged(message); });
}
