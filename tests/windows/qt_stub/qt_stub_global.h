#pragma once

// The few Qt declarations that the Windows branches of the program's
// platform modules use, written down for a syntax check with a Windows
// cross compiler where no Qt for Windows is at hand. Declarations only: the
// check compiles, it never links.

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
#define Q_OS_WIN
#endif

#define Q_UNUSED(x) (void)x;

using quintptr = std::uintptr_t;
using WId = quintptr;
using qsizetype = std::ptrdiff_t;

namespace Qt {

enum WindowType : unsigned {
    Widget = 0x0,
    Window = 0x1,
    WindowStaysOnTopHint = 0x00040000,
};

class WindowFlags {
public:
    constexpr WindowFlags() = default;
    constexpr WindowFlags(WindowType type) : m_value(type) {}
    constexpr WindowFlags& setFlag(WindowType type, bool on = true)
    {
        m_value = on ? (m_value | type) : (m_value & ~static_cast<unsigned>(type));
        return *this;
    }
    constexpr bool testFlag(WindowType type) const { return (m_value & type) == type; }

private:
    unsigned m_value = 0;
};

} // namespace Qt
