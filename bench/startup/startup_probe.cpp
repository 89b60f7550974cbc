// Starts a program and measures, from the moment before it is started:
// the time until its first top-level window is mapped and viewable on the X
// screen (managed by the window manager), and its memory one second later.
// Prints one line: "startup_ms=... cpu_ms=... rss_kb=... pss_kb=...", where
// cpu_ms is the processor time the program had used by the time its window
// showed (all its threads), which a busy machine disturbs far less than the
// elapsed time. The program is ended afterwards.
//
//   startup_probe [--settle SECONDS] [--timeout SECONDS] -- program [args...]
//
// Watches the X server directly (xcb), woken by every change below the root
// window and polling every millisecond besides, so the measurement adds no
// delay of its own beyond a round trip.

#include <xcb/xcb.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

std::vector<xcb_window_t> windowList(xcb_connection_t* c, xcb_window_t root, xcb_atom_t property)
{
    std::vector<xcb_window_t> windows;
    auto cookie = xcb_get_property(c, 0, root, property, XCB_ATOM_WINDOW, 0, 4096);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    if (reply) {
        const auto* data = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / static_cast<int>(sizeof(xcb_window_t));
        windows.assign(data, data + count);
        std::free(reply);
    }
    return windows;
}

long cardinal(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property)
{
    auto cookie = xcb_get_property(c, 0, window, property, XCB_ATOM_CARDINAL, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    long value = -1;
    if (reply && xcb_get_property_value_length(reply) >= 4)
        value = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return value;
}

bool viewable(xcb_connection_t* c, xcb_window_t window)
{
    auto cookie = xcb_get_window_attributes(c, window);
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(c, cookie, nullptr);
    const bool result = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return result;
}

// The process's resident and proportional set sizes in kB, from /proc.
long procValue(pid_t pid, const char* file, const char* key)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    const std::size_t length = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, length, key) == 0)
            return std::strtol(line.c_str() + length, nullptr, 10);
    return -1;
}

// Processor time used so far by every thread of the process, in ms.
double cpuMilliseconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream in(tasks + "/" + entry->d_name + "/schedstat");
            double nanoseconds = 0;
            if (in >> nanoseconds)
                total += nanoseconds / 1e6;
        }
        closedir(dir);
    }
    return total;
}

} // namespace

int main(int argc, char** argv)
{
    double settle = 1.0, timeout = 30.0;
    int k = 1;
    for (; k < argc && std::strcmp(argv[k], "--") != 0; ++k) {
        if (std::strcmp(argv[k], "--settle") == 0 && k + 1 < argc)
            settle = std::atof(argv[++k]);
        else if (std::strcmp(argv[k], "--timeout") == 0 && k + 1 < argc)
            timeout = std::atof(argv[++k]);
    }
    if (k + 1 >= argc) {
        std::fprintf(stderr, "usage: startup_probe [--settle S] [--timeout S] -- program [args...]\n");
        return 2;
    }
    char** program = argv + k + 1;

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 2;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t clientList = atom(c, "_NET_CLIENT_LIST");
    const xcb_atom_t wmPid = atom(c, "_NET_WM_PID");
    const std::uint32_t mask[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, mask);
    xcb_flush(c);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(program[0], program);
        std::perror("execvp");
        _exit(127);
    }

    bool shown = false;
    Clock::time_point shownAt;
    double cpuAtShow = 0;
    pollfd watch{xcb_get_file_descriptor(c), POLLIN, 0};
    while (!shown) {
        if (Clock::now() - start > std::chrono::duration<double>(timeout)) {
            std::fprintf(stderr, "no window of %s within %g s\n", program[0], timeout);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before it showed a window\n", program[0]);
            return 1;
        }
        for (xcb_window_t w : windowList(c, root, clientList)) {
            if (cardinal(c, w, wmPid) == pid && viewable(c, w)) {
                shown = true;
                shownAt = Clock::now();
                cpuAtShow = cpuMilliseconds(pid);
                break;
            }
        }
        if (!shown) {
            poll(&watch, 1, 1);
            while (xcb_generic_event_t* event = xcb_poll_for_event(c))
                std::free(event);
        }
    }

    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const long rss = procValue(pid, "status", "VmRSS:");
    const long pss = procValue(pid, "smaps_rollup", "Pss:");
    std::printf("startup_ms=%.2f cpu_ms=%.2f rss_kb=%ld pss_kb=%ld\n",
                std::chrono::duration<double, std::milli>(shownAt - start).count(), cpuAtShow, rss, pss);
    std::fflush(stdout);

    kill(pid, SIGTERM);
    for (int tries = 0; tries < 500; ++tries) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            xcb_disconnect(c);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(c);
    return 0;
}
