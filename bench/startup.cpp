// Start-up, memory and idle cost of whole programs on an X server: spawns
// each program in turn, times it from the spawn to the mapping of its
// window, then reads its peak resident memory one second later.
//   bench_startup RUNS IDLE_SECONDS OURS BASELINE [IDLE_FLOOR]
// IDLE_FLOOR, if given, is measured once more, for its idle cost only.

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double startupMs = 0;
    long peakKb = 0;
    double idleCpuMs = -1;
};

long peakResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// CPU time in nanoseconds, from the scheduler's own accounting.
double cpuNs(pid_t pid)
{
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = -1;
    schedstat >> ns;
    return ns;
}

bool waitForMap(xcb_connection_t* x, Clock::time_point deadline)
{
    const int fd = xcb_get_file_descriptor(x);
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
            const bool mapped = (e->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                                !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect;
            std::free(e);
            if (mapped)
                return true;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 50);
    }
    return false;
}

Run measure(xcb_connection_t* x, const char* program, int idleSeconds)
{
    Run run;
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (!waitForMap(x, start + std::chrono::seconds(30))) {
        std::fprintf(stderr, "bench_startup: %s mapped no window\n", program);
        std::exit(1);
    }
    run.startupMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    run.peakKb = peakResidentKb(pid);
    if (idleSeconds > 0) {
        const double before = cpuNs(pid);
        std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
        run.idleCpuMs = (cpuNs(pid) - before) / 1e6;
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return run;
}

template <typename T> T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: bench_startup RUNS IDLE_SECONDS OURS BASELINE [IDLE_FLOOR]\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const int idleSeconds = std::atoi(argv[2]);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "bench_startup: no X server\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    std::vector<double> ours, base;
    std::vector<long> oursKb, baseKb;
    double idle = -1, baseIdle = -1;
    for (int i = 0; i < runs; ++i) {
        // Alternate which goes first, so neither always finds warm caches.
        for (int k = 0; k < 2; ++k) {
            const bool mine = (i + k) % 2 == 0;
            const bool idleRun = i == runs - 1;
            const Run r = measure(x, argv[mine ? 3 : 4], idleRun ? idleSeconds : 0);
            (mine ? ours : base).push_back(r.startupMs);
            (mine ? oursKb : baseKb).push_back(r.peakKb);
            if (idleRun)
                (mine ? idle : baseIdle) = r.idleCpuMs;
        }
    }
    const double floorIdle = argc == 6 ? measure(x, argv[5], idleSeconds).idleCpuMs : -1;
    std::printf("startup_ms_ours=%.1f startup_ms_baseline=%.1f rss_kb_ours=%ld rss_kb_baseline=%ld "
                "idle_cpu_ms=%.3f idle_cpu_ms_baseline=%.3f idle_cpu_ms_floor=%.3f\n",
                median(ours), median(base), median(oursKb), median(baseKb), idle, baseIdle,
                floorIdle);
    xcb_disconnect(x);
    return 0;
}
