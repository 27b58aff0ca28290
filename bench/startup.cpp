// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, memory and idle cost of whole programs on an X server: spawns
// each program in turn, times it from the spawn to the mapping of its
// window, and its CPU time until then. The CPU time is the program's own
// work, which the machine's other load disturbs less than the wall time.
//   bench_startup RUNS IDLE_SECONDS IDLE_FLOOR NAME=PROGRAM...
// Every round runs each program once, starting from a different one each
// time. The first few rounds (memory rounds) also read each program's peak
// resident memory one second after the mapping, which varies little; the
// first one then measures its idle cost too. The other rounds end each
// program at once, so that many rounds fit in the time. IDLE_FLOOR is
// measured once more, for its idle cost only. Prints, for every NAME,
// startup_ms_NAME= startup_cpu_ms_NAME= rss_kb_NAME= idle_cpu_ms_NAME=
// (medians), then idle_cpu_ms_floor=, then for every NAME after the first
// startup_ratio_NAME= startup_cpu_ratio_NAME= rss_ratio_NAME=: the median
// over the rounds of the first program's value over NAME's in the same
// round, which cancels the machine's slower and faster spells.

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
    double startupCpuMs = 0; // the program's own CPU time until then
    long peakKb = 0;
    double idleCpuMs = -1;
};

struct Program {
    std::string name, path;
    std::vector<double> startupMs, startupCpuMs;
    std::vector<long> peakKb;
    double idleCpuMs = -1;
};

long peakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// CPU time in nanoseconds of all the program's threads, from the
// scheduler's own accounting.
double cpuNs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double ns = 0;
        schedstat >> ns;
        total += ns;
    }
    return total;
}

bool waitForMap(xcb_connection_t* x, Clock::time_point deadline) {
    const int fd = xcb_get_file_descriptor(x);
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
            const bool mapped = (e->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                                !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect;
            std::free(e);
            if (mapped) return true;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 50);
    }
    return false;
}

constexpr int memoryRounds = 5;

Run measure(xcb_connection_t* x, const char* program, bool memory, int idleSeconds) {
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
    run.startupCpuMs = cpuNs(pid) / 1e6;
    if (memory || idleSeconds > 0) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        run.peakKb = peakResidentKb(pid);
    }
    if (idleSeconds > 0) {
        const double before = cpuNs(pid);
        std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
        run.idleCpuMs = (cpuNs(pid) - before) / 1e6;
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // Let the X server and the window manager finish with the window first.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return run;
}

template <typename T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: bench_startup RUNS IDLE_SECONDS IDLE_FLOOR NAME=PROGRAM...\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const int idleSeconds = std::atoi(argv[2]);
    std::vector<Program> programs;
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto eq = arg.find('=');
        if (eq == std::string::npos || eq == 0) {
            std::fprintf(stderr, "bench_startup: %s is not NAME=PROGRAM\n", argv[i]);
            return 2;
        }
        programs.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}, {}, {}, -1});
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "bench_startup: no X server\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const std::size_t n = programs.size();
    for (int i = 0; i < runs; ++i) {
        // Rotate which goes first, so none always finds warm caches.
        for (std::size_t k = 0; k < n; ++k) {
            Program& p = programs[(std::size_t(i) + k) % n];
            const bool memory = i < memoryRounds;
            const Run r = measure(x, p.path.c_str(), memory, i == 0 ? idleSeconds : 0);
            p.startupMs.push_back(r.startupMs);
            p.startupCpuMs.push_back(r.startupCpuMs);
            if (memory) p.peakKb.push_back(r.peakKb);
            if (i == 0) p.idleCpuMs = r.idleCpuMs;
        }
    }
    const double floorIdle = measure(x, argv[3], false, idleSeconds).idleCpuMs;
    for (const Program& p : programs)
        std::printf("startup_ms_%s=%.1f startup_cpu_ms_%s=%.1f rss_kb_%s=%ld idle_cpu_ms_%s=%.3f ",
                    p.name.c_str(), median(p.startupMs), p.name.c_str(), median(p.startupCpuMs),
                    p.name.c_str(), median(p.peakKb), p.name.c_str(), p.idleCpuMs);
    std::printf("idle_cpu_ms_floor=%.3f", floorIdle);
    const Program& subject = programs.front();
    for (std::size_t k = 1; k < n; ++k) {
        const Program& p = programs[k];
        std::vector<double> startup, cpu, rss;
        for (std::size_t i = 0; i < p.startupMs.size(); ++i) {
            startup.push_back(subject.startupMs[i] / p.startupMs[i]);
            cpu.push_back(subject.startupCpuMs[i] / p.startupCpuMs[i]);
        }
        for (std::size_t i = 0; i < p.peakKb.size(); ++i)
            rss.push_back(double(subject.peakKb[i]) / double(p.peakKb[i]));
        std::printf(" startup_ratio_%s=%.3f startup_cpu_ratio_%s=%.3f rss_ratio_%s=%.3f",
                    p.name.c_str(), median(startup), p.name.c_str(), median(cpu), p.name.c_str(),
                    median(rss));
    }
    std::printf("\n");
    xcb_disconnect(x);
    return 0;
}
