#pragma once

// Running the peers (rg, grep, find, pdfgrep) and preparing the trees, as
// every benchmark does it. All inline: each bench/*.cpp is a program of its
// own.

#include "BenchUtil.h"
#include "platform/Paths.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace BenchUtil {

// Runs a command with its standard output into outFile, a regular file
// (grep stops at its first hit when it writes to /dev/null), its errors
// dropped, extraEnv added to the environment. Its exit status, -1 when it
// could not run; cpu (when given) its user + system seconds.
inline int RunCommand(const std::vector<std::string> &args, const std::string &outFile,
                      const std::vector<std::string> &extraEnv = {}, double *cpu = nullptr)
{
    std::vector<char *> argv;
    for (const std::string &a : args) {
        argv.push_back(const_cast<char *>(a.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<std::string> envStore;
    for (char **e = environ; *e; ++e) {
        envStore.emplace_back(*e);
    }
    envStore.insert(envStore.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char *> envp;
    for (std::string &e : envStore) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    const int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) {
        return -1;
    }
    int status = 0;
    struct rusage u {};
    wait4(pid, &status, 0, &u);
    if (cpu) {
        *cpu = CpuSeconds(u);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The file's lines, as they stand.
inline std::vector<std::string> ReadLines(const std::string &file)
{
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A peer's output lines, sorted (the hit list to compare).
inline std::vector<std::string> PeerLines(const std::vector<std::string> &args, const std::string &outFile,
                                          double *cpu = nullptr)
{
    RunCommand(args, outFile, {}, cpu);
    std::vector<std::string> lines = ReadLines(outFile);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// As `sync; echo 3 > /proc/sys/vm/drop_caches`: the next run reads from the
// disk. False when not allowed (root only).
inline bool DropCaches()
{
    sync();
    const int fd = open("/proc/sys/vm/drop_caches", O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = write(fd, "3", 1) == 1;
    close(fd);
    return ok;
}

// Whether DropCaches would be allowed, without dropping anything.
inline bool CanDropCaches()
{
    const int fd = open("/proc/sys/vm/drop_caches", O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    close(fd);
    return true;
}

// A folder given natively: its resolved path, and its Windows form without
// the trailing "\"; false (and a message) when there is no such folder.
inline bool WindowsFolderOf(const std::string &dir, std::string &real, std::string &winDir)
{
    char resolved[PATH_MAX];
    if (!realpath(dir.c_str(), resolved)) {
        std::fprintf(stderr, "no such folder: %s\n", dir.c_str());
        return false;
    }
    real = resolved;
    winDir = Platform::ToWindows(real);
    if (!winDir.empty() && winDir.back() == '\\') {
        winDir.pop_back();
    }
    return true;
}

// One command of a comparison: its name, and a run giving its sorted hit
// list (cpu set to its CPU seconds, where it can tell).
struct Runner {
    std::string name;
    std::function<std::vector<std::string>(double &cpu)> run;
};

// Per runner: wall and CPU seconds of each round, the first runner's time
// over its time in each round, and the hit list of its last run.
struct Rounds {
    std::vector<std::vector<double>> wall, cpu, ratio;
    std::vector<std::vector<std::string>> lists;
};

// Runs every runner once a round, in a fresh shuffled order each round,
// after a warm-up round unless cold, with the page cache dropped before
// every run when cold; prints each round's times.
inline Rounds RunRounds(const std::vector<Runner> &runners, int rounds, bool cold, unsigned seed)
{
    const size_t n = runners.size();
    Rounds r;
    r.wall.resize(n);
    r.cpu.resize(n);
    r.ratio.resize(n);
    r.lists.resize(n);
    std::vector<size_t> order(n);
    for (size_t k = 0; k < n; ++k) {
        order[k] = k;
    }
    std::mt19937 rng(seed);
    for (int round = cold ? 0 : -1; round < rounds; ++round) {
        std::shuffle(order.begin(), order.end(), rng);
        std::vector<double> now(n), nowCpu(n);
        for (size_t k : order) {
            if (cold) {
                DropCaches();
            }
            const auto t0 = Clock::now();
            r.lists[k] = runners[k].run(nowCpu[k]);
            now[k] = Seconds(t0, Clock::now());
        }
        if (round < 0) {
            continue;
        }
        std::printf("  round %d:", round + 1);
        for (size_t k = 0; k < n; ++k) {
            r.wall[k].push_back(now[k]);
            r.cpu[k].push_back(nowCpu[k]);
            r.ratio[k].push_back(now[0] / now[k]);
            std::printf("  %s %.3f s", runners[k].name.c_str(), now[k]);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    return r;
}

} // namespace BenchUtil
