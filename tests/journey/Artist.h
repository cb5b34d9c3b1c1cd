#pragma once

#include "journey/ChildProcess.h"

#include <QJsonObject>
#include <QPoint>

#include <functional>

/// Uses the real halvane as a person does: on an X server of its own, with the pointer and the keyboard.
///
/// Things are named as the probe names them. Every step first waits for what it needs, and throws, with a list of
/// what is in sight, when that does not come.
class Artist {
public:
    Artist();

    void startHalvane();
    /// Quits from the menu. The program must end well, which under the sanitizers means without a leak.
    void quitHalvane();

    void await(const QString& thing);
    void awaitGone(const QString& thing);
    void awaitState(const QString& thing, const QString& state);
    void awaitState(const QString& thing, const QString& description, const std::function<bool(QString)>& holds);

    void click(const QString& thing);
    void doubleClick(const QString& thing);
    /// Opens the context menu on a thing, or at an offset from it, and follows a path of entries.
    void choose(const QString& thing, const QStringList& entries, QPoint offset = {});
    /// Replaces the text of a dialog's only field, and presses its OK button.
    void answer(const QString& dialogTitle, const QString& text);
    void wire(const QString& output, const QString& input);
    /// Presses a key, named as xdotool names them, on whatever has the focus.
    void press(const QString& key);
    /// Drags a thing onto another, and lets it go there.
    void drag(const QString& thing, const QString& target);
    void dropShader(const QString& icon, const QString& surface);

private:
    void look();
    void waitUntil(const QString& description, const std::function<bool()>& condition);
    [[nodiscard]] QPoint positionOf(const QString& thing) const;
    void pointAt(const QString& thing, QPoint offset = {});
    void movePointer(QPoint position);
    void xdotool(const QStringList& arguments);

    ChildProcess m_server;
    ChildProcess m_halvane;
    QProcessEnvironment m_environment;
    QJsonObject m_sight;
};
