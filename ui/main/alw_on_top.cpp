#include "ui/main/alw_on_top.h"

#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace AlwOnTop {

void SetOnTop(QWidget* window, std::int16_t flag)
{
    if (!window)
        return;
    const bool onTop = flag == -1;

#ifdef Q_OS_WIN
    // The window system's own call: no move, no resize, and (without
    // SWP_NOACTIVATE) the window is activated and brought to the top of its
    // group. Its result is not looked at.
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    ::SetWindowPos(hwnd, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Keep Qt's record of the flags in step, without re-creating the window.
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    window->overrideWindowFlags(flags);
#else
    // QWidget::setWindowFlags would destroy and re-create a visible native
    // window (it disappears, flickers and gets a new id). Change the hint on
    // the existing window instead: under X11 Qt then asks the window manager
    // for _NET_WM_STATE_ABOVE, or sets it on a window not yet mapped. The
    // widget's own record of the flags is kept in step, so that a native
    // window created later starts with the same hint.
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
    window->raise();
    window->activateWindow();
#endif
}

} // namespace AlwOnTop
