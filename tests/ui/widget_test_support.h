#pragma once

#include "calc/number_symbols.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QLatin1String>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include <functional>
#include <optional>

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

// The number symbols of the regional settings a test run was registered
// with (LC_ALL), written out here as the regional conventions rather than
// asked of Qt: a run under a decimal comma then fails when the program reads
// the settings wrongly, instead of expecting whatever it read. Empty for
// settings this table does not know.
inline std::optional<calc::NumberSymbols> registeredNumberSymbols()
{
    const QByteArray name = qgetenv("LC_ALL").split('.').value(0);
    if (name == "C" || name == "POSIX" || name == "en_US")
        return calc::NumberSymbols{".", ","};
    if (name == "pt_BR" || name == "de_DE")
        return calc::NumberSymbols{",", "."};
    return std::nullopt;
}

// The run's number symbols (as registeredNumberSymbols), checked against
// the program's own reading of the regional settings, `read`: a run
// registered under a decimal comma must not pass by reading a point
// everywhere. Empty, with `problem` saying why, when the settings are unknown
// or the reading disagrees.
inline std::optional<calc::NumberSymbols> checkedRunSymbols(const calc::NumberSymbols& read, QString& problem)
{
    const std::optional<calc::NumberSymbols> registered = registeredNumberSymbols();
    if (!registered) {
        problem = QStringLiteral("no known number symbols for LC_ALL=%1")
                      .arg(QString::fromLocal8Bit(qgetenv("LC_ALL")));
        return std::nullopt;
    }
    if (read.decimal != registered->decimal || read.grouping != registered->grouping) {
        problem = QStringLiteral("the program reads decimal '%1' and grouping '%2' where LC_ALL=%3 has '%4' and '%5'")
                      .arg(QString::fromStdString(read.decimal), QString::fromStdString(read.grouping),
                           QString::fromLocal8Bit(qgetenv("LC_ALL")), QString::fromStdString(registered->decimal),
                           QString::fromStdString(registered->grouping));
        return std::nullopt;
    }
    return registered;
}

// The main() of a widget test whose runs are registered with the regional
// settings they stand for (see checkedRunSymbols). Started by hand without
// regional settings of its own, the run uses those of the C locale.
#define TAVRIN_REGIONAL_TEST_MAIN(TestClass)                                                                          \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("LC_ALL"))                                                                     \
            qputenv("LC_ALL", "C");                                                                                    \
        QApplication app(argc, argv);                                                                                  \
        TestClass test;                                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

// A number text written with a point as decimal and commas as grouping,
// in the given symbols: "1,234.5" is "1.234,5" under a decimal comma.
inline QString localNumber(const QString& text, const calc::NumberSymbols& symbols)
{
    const QString decimal = QString::fromStdString(symbols.decimal);
    const QString grouping = QString::fromStdString(symbols.grouping);
    QString local;
    for (const QChar c : text)
        local += c == QLatin1Char('.') ? decimal : c == QLatin1Char(',') ? grouping : QString(c);
    return local;
}

// The exit code of a queued step that found the program in the wrong state.
constexpr int kStepFailed = 98;

// A check inside a queued step (a timer's lambda run by the event loop):
// QVERIFY there would only leave the lambda, and the loop would run on
// until a watchdog ended it. When `condition` does not hold, this says why
// and ends the event loop at once with kStepFailed. Returns `condition`.
inline bool stepCheck(bool condition, const char* what)
{
    if (!condition) {
        qWarning("step failed: %s", what);
        QCoreApplication::exit(kStepFailed);
    }
    return condition;
}

// How many runWithModal() calls are waiting for modal windows right now.
inline int& modalWaits()
{
    static int waits = 0;
    return waits;
}

// Runs `action`, which may open a modal window and return only once it is
// closed. Meanwhile the active modal window is offered every 10 ms to
// `handle`, once each, which returns true when it has dealt with the window
// and closed it. A modal window that `handle` declines, or leaves open, is
// one the test did not expect: it is closed at once, and so is every later
// one, and the first such window is returned as the failure (empty when
// there was none). A window that refuses to close is asked again every 3 s.
[[nodiscard]] inline QString runWithModal(const std::function<void()>& action,
                                          const std::function<bool(QWidget*)>& handle)
{
    QPointer<QWidget> handled;
    QString failure;
    QTimer poll;
    poll.setInterval(10);
    QElapsedTimer clock;
    clock.start();
    const auto describe = [](QWidget* modal) {
        return QStringLiteral("%1 \"%2\"").arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle());
    };
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (failure.isEmpty()) {
            if (modal != handled && handle(modal)) {
                handled = modal;
                return;
            }
            failure = modal == handled
                          ? QStringLiteral("the modal window %1 stayed open after it was dealt with").arg(describe(modal))
                          : QStringLiteral("an unexpected modal window %1 opened").arg(describe(modal));
        } else if (modal == handled && clock.elapsed() < 3000) {
            return;
        }
        // Closing it ends the nested event loop that `action` waits in.
        handled = modal;
        clock.restart();
        modal->close();
    });
    poll.start();
    ++modalWaits();
    action();
    --modalWaits();
    poll.stop();
    return failure;
}

// Closes a modal window that opens while no runWithModal() waits for one:
// nothing else would close it, and the test would hang in its event loop
// until the test runner's own time limit. The first such window is kept as
// the failure, for the test's cleanup to report.
class UnexpectedModalGuard {
public:
    UnexpectedModalGuard()
    {
        m_poll.setInterval(20);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modalWaits() > 0)
                return;
            if (m_failure.isEmpty())
                m_failure = QStringLiteral("a modal window %1 \"%2\" opened where none was expected")
                                .arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle());
            modal->close();
        });
        m_poll.start();
    }

    // The failure seen since the last call, empty when there was none.
    QString take()
    {
        QString failure;
        failure.swap(m_failure);
        return failure;
    }

private:
    QTimer m_poll;
    QString m_failure;
};
