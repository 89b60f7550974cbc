#pragma once

#include <cstdint>

class QWidget;

// Keeping a window above all others, and releasing it again.
namespace AlwOnTop {

// flag == -1 (true) makes the window topmost: it stays above every window
// that is not topmost, also when it loses the focus. Any other value makes
// it an ordinary window again. Either way the window keeps its position,
// size and identity and is brought forward and activated. Nothing is
// reported: if the window system refuses, the window keeps its state.
void SetOnTop(QWidget* window, std::int16_t flag);

} // namespace AlwOnTop
