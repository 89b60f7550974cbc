#pragma once

#include <QDesktopServices>
#include <QLatin1String>
#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop's default handler of files, web pages and mail
// addresses while it lives, and records what is handed to it.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder()
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~UrlRecorder() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }

private:
    static constexpr const char* kSchemes[] = {"file", "http", "https", "mailto"};
};
