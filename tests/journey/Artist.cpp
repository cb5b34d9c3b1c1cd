#include "journey/Artist.h"

#include "support/Files.h"
#include "support/TemporaryHome.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QThread>

#include <stdexcept>

namespace {

constexpr int glanceIntervalMs = 20;

[[noreturn]] void giveUp(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

/// Nothing of the desktop on which the tests may be running gets through: no scaling, theme or message bus.
QProcessEnvironment environmentFor(const QString& display)
{
    QProcessEnvironment environment;
    for (const char* name : {"PATH", "HOME", "XDG_RUNTIME_DIR", "FONTCONFIG_FILE"})
        environment.insert(name, qEnvironmentVariable(name));
    environment.insert("DISPLAY", display);
    environment.insert("LANG", "C.UTF-8");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    environment.insert("QT_PLUGIN_PATH", PROBE_PLUGINS);
    environment.insert("QT_QPA_GENERIC_PLUGINS", "probe");
    // Nothing here draws with OpenGL, and Mesa's software driver, which the platform would load to see what it offers,
    // is unloaded again still holding a block that LeakSanitizer then reports from a module it can no longer name.
    environment.insert("QT_XCB_GL_INTEGRATION", "none");

    const QString suppressions = environment.value("XDG_RUNTIME_DIR") + "/leaks.txt";
    putFile(suppressions, leakSuppressions);
    environment.insert("LSAN_OPTIONS", "print_suppressions=0:suppressions='" + suppressions + "'");
    return environment;
}

} // namespace

Artist::Artist()
{
    // The server picks a free display, and prints its number once it is ready.
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"});
    const QByteArray display = m_server.awaitLine();
    if (display.isEmpty())
        giveUp("Xvfb did not start: " + m_server.errorString());
    m_environment = environmentFor(':' + display);
}

void Artist::startHalvane()
{
    m_halvane.setProcessEnvironment(m_environment);
    m_halvane.start(HALVANE, QStringList());
    await("window Halvane");
}

void Artist::quitHalvane()
{
    click("entry File");
    click("entry Quit");
    if (!m_halvane.succeeds())
        giveUp("halvane did not end well");
}

void Artist::await(const QString& thing)
{
    waitUntil(thing, [&] { return m_sight.contains(thing); });
}

void Artist::awaitGone(const QString& thing)
{
    waitUntil("the end of " + thing, [&] { return !m_sight.contains(thing); });
}

void Artist::awaitState(const QString& thing, const QString& state)
{
    awaitState(thing, state, [&](const QString& shown) { return shown == state; });
}

void Artist::awaitState(const QString& thing, const QString& description, const std::function<bool(QString)>& holds)
{
    waitUntil(thing + ": " + description,
              [&] { return m_sight.contains(thing) && holds(m_sight.value(thing)["state"].toString()); });
}

void Artist::click(const QString& thing)
{
    pointAt(thing);
    xdotool({"click", "--delay", "0", "1"});
}

void Artist::doubleClick(const QString& thing)
{
    pointAt(thing);
    xdotool({"click", "--repeat", "2", "--delay", "50", "1"});
}

void Artist::choose(const QString& thing, const QStringList& entries, QPoint offset)
{
    pointAt(thing, offset);
    xdotool({"click", "--delay", "0", "3"});
    for (const QString& entry : entries)
        click("entry " + entry);
}

void Artist::answer(const QString& dialogTitle, const QString& text)
{
    await("window " + dialogTitle);
    click("field");
    awaitState("focus", "QLineEdit");
    xdotool({"key", "ctrl+a", "type", text});
    awaitState("field", text);
    click("button OK");
    // Until then its buttons could be taken for those of the window behind it.
    waitUntil("the end of " + dialogTitle, [&] { return !m_sight.contains("window " + dialogTitle); });
}

void Artist::wire(const QString& output, const QString& input)
{
    pointAt("output " + output);
    xdotool({"mousedown", "1"});
    pointAt("input " + input);
    xdotool({"mouseup", "1"});
    awaitState("input " + input, output.section('.', 0, 0));
}

void Artist::press(const QString& key)
{
    xdotool({"key", key});
}

void Artist::drag(const QString& thing, const QString& target)
{
    await(target);
    pointAt(thing);
    xdotool({"mousedown", "1"});
    // The first move begins the drag, and the drag then has to see the pointer arrive.
    movePointer(positionOf(thing) + QPoint(20, 20));
    for (const QPoint nudge : {QPoint(1, 0), QPoint()})
        movePointer(positionOf(target) + nudge);
    xdotool({"mouseup", "1"});
}

void Artist::dropShader(const QString& icon, const QString& surface)
{
    pointAt("item " + icon);
    xdotool({"mousedown", "1"});
    // One move begins the drag and a later one finds the surface, so the hand keeps moving until that lights up.
    int tremor = 0;
    awaitState("surface " + surface, "highlighted", [&](const QString& state) {
        movePointer(positionOf("surface " + surface) + QPoint(tremor ^= 1, 0));
        return state == "highlighted";
    });
    xdotool({"mouseup", "1"});
}

void Artist::look()
{
    m_halvane.write("\n");
    const QJsonDocument answer = QJsonDocument::fromJson(m_halvane.awaitLine());
    if (!answer.isObject())
        giveUp("halvane has ended or hangs: " + m_halvane.errorString());
    m_sight = answer.object();
}

void Artist::waitUntil(const QString& description, const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(patienceMs);
    for (look(); !condition(); look()) {
        if (deadline.hasExpired()) {
            giveUp("Waited in vain for \"" + description +
                   "\". In sight: " + QJsonDocument(m_sight).toJson(QJsonDocument::Compact));
        }
        QThread::msleep(glanceIntervalMs);
    }
}

QPoint Artist::positionOf(const QString& thing) const
{
    return {m_sight[thing]["x"].toInt(), m_sight[thing]["y"].toInt()};
}

void Artist::pointAt(const QString& thing, QPoint offset)
{
    // The thing is followed, for a layout may still be settling.
    waitUntil(thing, [&] {
        if (!m_sight.contains(thing))
            return false;
        const QPoint target = positionOf(thing) + offset;
        const bool arrived = m_sight.contains("pointer") && positionOf("pointer") == target;
        if (!arrived)
            movePointer(target);
        return arrived;
    });
}

void Artist::movePointer(QPoint position)
{
    xdotool({"mousemove", QString::number(position.x()), QString::number(position.y())});
}

void Artist::xdotool(const QStringList& arguments)
{
    ChildProcess tool;
    tool.setProcessEnvironment(m_environment);
    tool.start("xdotool", arguments);
    if (!tool.succeeds())
        giveUp("xdotool " + arguments.join(' ') + " failed: " + tool.errorString());
}
