/*
 * Measures time in milliseconds and memory in MiB, using POSIX clocks, /proc and glibc's heap
 * statistics, and picks quantiles from the samples.
 */
#include "Meter.h"

#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

namespace benchmark {
namespace {

double msOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

}  // namespace

double wallMs() { return msOn(CLOCK_MONOTONIC); }

double cpuMs(pid_t process) {
    clockid_t clock;
    if (clock_getcpuclockid(process, &clock) != 0) throw std::runtime_error("cannot read a program's CPU time");
    return msOn(clock);
}

double threadCpuMs() { return msOn(CLOCK_THREAD_CPUTIME_ID); }

double peakMemoryMiB(pid_t process) {
    const std::string field = "VmHWM:";
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel reports kB; stod skips the blanks and stops at the unit, so "2048 kB" gives
        // 2.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("a program ended while it was being measured");
}

double heapInUseMiB() {
    const auto heap = mallinfo2();
    // Large blocks that malloc maps separately are counted only in hblkhd.
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // The index is rounded down: the 0.95 quantile of five values is at 3.8, so the fourth
    // smallest.
    return values.at(size_t(share * double(values.size() - 1)));
}

}  // namespace benchmark
