#include "ui/main/call_ext_url.h"

#include <QDesktopServices>
#include <QDir>
#include <QString>
#include <QUrl>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#endif

namespace CallExtURL {

#ifdef Q_OS_WIN

void ShellExecuteA(QWidget* owner, const char* operation, const char* file, const char* parameters,
                   const char* directory, int showCommand)
{
    const auto hwnd = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    ::ShellExecuteA(hwnd, operation, file, parameters, directory, showCommand);
}

#else

namespace {

// A web address (or any other address with a scheme of its own) goes to the
// desktop as it is; anything else names a file. A one-letter "scheme" is a
// drive letter, not an address.
QUrl target(const QString& file, const char* directory)
{
    const QUrl address(file, QUrl::StrictMode);
    if (address.isValid() && address.scheme().size() > 1)
        return address;
    const QDir base = (directory && *directory) ? QDir(QString::fromLocal8Bit(directory)) : QDir::current();
    return QUrl::fromLocalFile(QDir::cleanPath(base.absoluteFilePath(file)));
}

} // namespace

void ShellExecuteA(QWidget* owner, const char* operation, const char* file, const char* parameters,
                   const char* directory, int showCommand)
{
    // The desktop's default handler chooses the program and its window;
    // there is no other operation than opening, no command line for a
    // document, and no shell is ever involved.
    Q_UNUSED(owner);
    Q_UNUSED(operation);
    Q_UNUSED(parameters);
    Q_UNUSED(showCommand);
    if (!file || !*file)
        return;
    QDesktopServices::openUrl(target(QString::fromLocal8Bit(file), directory));
}

#endif

} // namespace CallExtURL
