#pragma once

// Forking and pipes for the course search: work run in a child process (a snapshot of this one,
// world and all) whose answer, plain values, comes back through a pipe.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace tw::playtest::course {

// Trials run side by side on half the cores, at most this many; PLAYTEST_JOBS overrides this.
constexpr int MaxParallelTrials = 8;

inline int ParallelTrials() {
    const char* jobs = std::getenv("PLAYTEST_JOBS");
    const int n = jobs != nullptr ? std::atoi(jobs) : 0;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return n > 0 ? std::min(n, 64) : std::clamp(cores / 2, 1, MaxParallelTrials);
}

// Pipes carry plain values; a short read leaves the rest zero.
template <class T> void WriteAll(int fd, const std::vector<T>& values) {
    const auto* bytes = reinterpret_cast<const char*>(values.data());
    const std::size_t size = values.size() * sizeof(T);
    std::size_t done = 0;
    while (done < size) {
        const auto n = write(fd, bytes + done, size - done);
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
}

template <class T> std::vector<T> ReadAll(int fd) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const auto n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    std::vector<T> values(bytes.size() / sizeof(T));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
    return values;
}

// Runs `work` in a child process of this one and returns what it wrote, or nothing when the
// child could not be started. The child's world is a snapshot of this one.
template <class T, class Work> std::vector<T> InChild(Work&& work) {
    int ends[2];
    if (pipe(ends) != 0) {
        return {};
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        WriteAll(ends[1], work());
        _exit(0);
    }
    close(ends[1]);
    if (pid < 0) {
        close(ends[0]);
        return {};
    }
    auto values = ReadAll<T>(ends[0]);
    close(ends[0]);
    waitpid(pid, nullptr, 0);
    return values;
}

// Runs work(i) for each i below n in a child of this process, `parallel` at a time, and hands
// each child's answer to take(i, answer). before(i) runs in this process first; when it returns
// false no further child starts.
template <class T, class Before, class Work, class Take>
void SideBySide(int parallel, std::size_t n, Before&& before, Work&& work, Take&& take) {
    struct Running {
        pid_t pid;
        int pipe;
        std::size_t index;
    };
    std::vector<Running> running;
    const auto collect = [&](const Running& r) {
        const auto values = ReadAll<T>(r.pipe);
        close(r.pipe);
        waitpid(r.pid, nullptr, 0);
        take(r.index, values);
    };
    for (std::size_t i = 0; i < n && before(i); ++i) {
        if (static_cast<int>(running.size()) == parallel) {
            collect(running.front());
            running.erase(running.begin());
        }
        int ends[2];
        if (pipe(ends) != 0) {
            continue;
        }
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            WriteAll(ends[1], work(i));
            _exit(0);
        }
        close(ends[1]);
        if (pid < 0) {
            close(ends[0]);
            continue;
        }
        running.push_back({pid, ends[0], i});
    }
    for (const Running& r : running) {
        collect(r);
    }
}

} // namespace tw::playtest::course
