#pragma once

#include <QObject>

/// Widens every dialog, the application's own and Qt's standard ones alike, to the width of its title as it is shown,
/// for the window manager cuts a title that does not fit. Install it on the application.
class KvDialogTitles : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
