#pragma once

#include <QLatin1String>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

// Whether a window is kept above the others: the flag of its native window,
// which is where the stay-on-top state lives.
inline bool topmost(const QWidget& window)
{
    return window.windowHandle() && window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// The offscreen platform cannot raise windows or pass size hints on, and
// says so at every try; this lets everything else through.
inline void installQuietOffscreen()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
            return;
        previous(type, context, message);
    });
}
