#pragma once

#include <QObject>
#include <QStringList>

class QUrl;

/// While this lives, the files and folders that the application has the desktop open are only noted.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    OpenedUrls();
    ~OpenedUrls() override;

    QStringList paths;

private slots:
    void note(const QUrl& url);
};
