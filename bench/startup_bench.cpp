// Start-up of the program beside a bare Qt window, in one run: each iteration starts kestrow and
// bare_board_window (in turn first) until their first paint, and kestrow once more with a record of
// 300 moves. Counters: the median times to the first paint, their ratio, the peak resident memory
// of each and what kestrow wrote on standard error. Run it on a display (bench/startup.sh: Xvfb).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/placement.h"

extern char** environ;

namespace kestrow {
namespace {

namespace fs = std::filesystem;

struct Run {
    double seconds = 0;             // from the start to the end of the process
    double paintSeconds = 0;        // from the start to the first paint carried out
    long peakKb = 0;                // peak resident set
    std::uintmax_t errorBytes = 0;  // written on standard error
    bool ok = false;
};

// What the program printed on standard output, read to its end.
std::string readAll(int fd) {
    std::string text;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

// Starts the program with its standard error going to `errors` and its standard output to a pipe,
// on which it prints the steady clock's time of its first paint; waits for it to end and measures
// it.
Run runProgram(const std::vector<std::string>& arguments, const fs::path& errors) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    int output[2];
    if (pipe(output) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    const std::string printed = spawned == 0 ? readAll(output[0]) : std::string();
    close(output[0]);
    if (spawned != 0) {
        return {};
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        return {};
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const std::chrono::steady_clock::time_point painted{
        std::chrono::nanoseconds(std::strtoll(printed.c_str(), nullptr, 10))};
    const std::chrono::duration<double> toPaint = painted - start;
    std::error_code ignored;
    return {elapsed.count(), toPaint.count(), usage.ru_maxrss, fs::file_size(errors, ignored),
            WIFEXITED(status) && WEXITSTATUS(status) == 0 && painted > start};
}

// A record of `moves` legal moves on 19 x 19 as SGF, spread over the board, captures included.
std::string longRecord(int moves) {
    GameState game;
    std::string sgf = "(;GM[1]FF[4]SZ[19]KM[6.5]PB[Kuro]PW[Shiro]";
    for (int i = 0; game.currentMove < moves && i < 100000; ++i) {
        const Point p{(i * 7 + i / 19) % 19 + 1, (i * 11 + i / 23) % 19 + 1};
        if (PlayMove(game, p, game.currentMove).placed()) {
            sgf += game.currentMove % 2 == 1 ? ";B[" : ";W[";
            sgf += static_cast<char>('a' + p.x - 1);
            sgf += static_cast<char>('a' + p.y - 1);
            sgf += "]";
        }
    }
    return sgf + ")\n";
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_FirstPaintBesideABareQtWindow(benchmark::State& state) {
    const fs::path home =
        fs::temp_directory_path() / ("kestrow-startup-" + std::to_string(getpid()));
    fs::create_directories(home);
    const fs::path record = home / "long.sgf";
    std::ofstream(record) << longRecord(300);
    // A fresh user folder: the default settings, as on a first start.
    setenv("KESTROW_HOME", home.c_str(), 1);

    const std::vector<std::string> kestrow = {KESTROW_PROGRAM, "--quit-after-first-paint"};
    const std::vector<std::string> withRecord = {KESTROW_PROGRAM, "--quit-after-first-paint",
                                                 record.string()};
    const std::vector<std::string> bare = {BARE_WINDOW_PROGRAM};
    const fs::path errors = home / "stderr.txt";
    std::vector<double> kestrowTimes, bareTimes, kestrowExits, bareExits;
    long kestrowKb = 0, recordKb = 0, bareKb = 0;
    std::uintmax_t errorBytes = 0;
    bool first = true;
    for (auto _ : state) {
        // In turn first, so that neither always finds the libraries warmer.
        const Run a = first ? runProgram(kestrow, errors) : runProgram(bare, home / "bare.txt");
        const Run b = first ? runProgram(bare, home / "bare.txt") : runProgram(kestrow, errors);
        const Run& own = first ? a : b;
        const Run& yardstick = first ? b : a;
        const Run opened = runProgram(withRecord, home / "stderr-record.txt");
        if (!own.ok || !yardstick.ok || !opened.ok) {
            state.SkipWithError("a program did not start and paint (no display?)");
            break;
        }
        kestrowTimes.push_back(own.paintSeconds);
        bareTimes.push_back(yardstick.paintSeconds);
        kestrowExits.push_back(own.seconds);
        bareExits.push_back(yardstick.seconds);
        kestrowKb = std::max(kestrowKb, own.peakKb);
        recordKb = std::max(recordKb, opened.peakKb);
        bareKb = std::max(bareKb, yardstick.peakKb);
        errorBytes = std::max({errorBytes, own.errorBytes, opened.errorBytes});
        state.SetIterationTime(own.paintSeconds);
        first = !first;
    }
    fs::remove_all(home);
    const double kestrowMs = median(kestrowTimes) * 1000;
    const double bareMs = median(bareTimes) * 1000;
    state.counters["kestrow_ms"] = kestrowMs;
    state.counters["bare_qt_ms"] = bareMs;
    state.counters["ratio"] = bareMs > 0 ? kestrowMs / bareMs : 0;
    // To the end of the process as well: kestrow's shutdown closes its window and saves its
    // settings, which the first paint does not wait for.
    state.counters["kestrow_exit_ms"] = median(kestrowExits) * 1000;
    state.counters["bare_qt_exit_ms"] = median(bareExits) * 1000;
    state.counters["kestrow_MB"] = static_cast<double>(kestrowKb) / 1024;
    state.counters["record300_MB"] = static_cast<double>(recordKb) / 1024;
    state.counters["bare_qt_MB"] = static_cast<double>(bareKb) / 1024;
    state.counters["stderr_bytes"] = static_cast<double>(errorBytes);
}
BENCHMARK(BM_FirstPaintBesideABareQtWindow)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrow

BENCHMARK_MAIN();
