#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QLatin1String>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include <functional>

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

// Runs `action`, which may open a modal window and return only once it is
// closed. Meanwhile the active modal window is offered every 10 ms to
// `handle`, once each, which returns true when it has dealt with the window
// (and closed it or left it to close). A modal window that `handle` declines
// or leaves open is closed after 3 s, so that no test can hang on it.
inline void runWithModal(const std::function<void()>& action, const std::function<bool(QWidget*)>& handle)
{
    QPointer<QWidget> handled;
    QTimer poll;
    poll.setInterval(10);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            clock.restart();
        } else if (modal != handled && handle(modal)) {
            handled = modal;
            clock.restart();
        } else if (clock.elapsed() > 3000) {
            modal->close();
            clock.restart();
        }
    });
    poll.start();
    action();
    poll.stop();
}
