// Launches a program and prints how many milliseconds passed until the first window of its process
// was mapped on the X display, both moments read from the same monotonic clock.
//
// Usage: map_probe PROGRAM [ARGS...]. The program is ended once its window maps. A window manager
// maps its frame rather than the program's window, so a mapped child of the root counts when it or
// a window inside it carries the launched process's _NET_WM_PID.
#include <xcb/xcb.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kGiveUpAfter = std::chrono::seconds(30);

template<class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t InternAtom(xcb_connection_t *connection, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<pid_t> WindowPid(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t atom)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, atom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return std::nullopt;
    return static_cast<pid_t>(
        *static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get())));
}

// Looks two levels down: a frame holds the program's window, perhaps inside one more wrapper.
bool BelongsTo(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t atom, pid_t pid,
               int depth = 0)
{
    if (WindowPid(connection, window, atom) == pid)
        return true;
    if (depth == 2)
        return false;
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (BelongsTo(connection, children[i], atom, pid, depth + 1))
            return true;
    }
    return false;
}

pid_t Launch(char **argv)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // The program's own messages would bury the figures; only a failed start is told.
        const int error = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[0], argv);
        dprintf(error, "map_probe: cannot start %s: %s\n", argv[0], std::strerror(errno));
        std::_Exit(127);
    }
    return pid;
}

// Asks politely, then insists: a program that ignores SIGTERM must not outlive the measurement.
void End(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The moment the first window of pid maps, or nothing when the program ends (and has been
// reaped, so ended is set) or times out first.
std::optional<Clock::time_point> AwaitMap(xcb_connection_t *connection, xcb_atom_t pidAtom,
                                          pid_t pid, Clock::time_point launched, bool &ended)
{
    const int fd = xcb_get_file_descriptor(connection);
    while (Clock::now() - launched < kGiveUpAfter) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            ended = true;
            return std::nullopt;
        }
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                return std::nullopt;
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(fd, &readable);
            timeval wait{0, 50'000};
            select(fd + 1, &readable, nullptr, nullptr, &wait);
            continue;
        }
        const Clock::time_point seen = Clock::now();
        const bool isMap = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
        std::free(event);
        if (isMap && BelongsTo(connection, window, pidAtom, pid))
            return seen;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_probe: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t pidAtom = InternAtom(connection, "_NET_WM_PID");
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the selection is in force before the program starts.
    if (xcb_generic_error_t *error = xcb_request_check(
            connection,
            xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        std::fprintf(stderr, "map_probe: cannot watch the root window\n");
        return 2;
    }

    const Clock::time_point launched = Clock::now();
    const pid_t pid = Launch(argv + 1);
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    bool ended = false;
    const std::optional<Clock::time_point> mapped
        = AwaitMap(connection, pidAtom, pid, launched, ended);
    if (!ended)
        End(pid);
    xcb_disconnect(connection);
    if (!mapped) {
        std::fprintf(stderr, "map_probe: %s mapped no window\n", argv[1]);
        return 1;
    }
    std::printf("%.2f\n", std::chrono::duration<double, std::milli>(*mapped - launched).count());
    return 0;
}
