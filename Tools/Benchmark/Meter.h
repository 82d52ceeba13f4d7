// Reads what a process has used.
#pragma once

#include <sys/types.h>

#include <vector>

namespace benchmark {

double wallMs();
/// Of all its threads.
double cpuMs(pid_t process);
/// The time that this thread has run, which leaves out waiting for the disk and for its turn.
double threadCpuMs();
double peakMemoryMiB(pid_t process);
/// What this process has allocated and not freed.
double heapInUseMiB();

/// The value that `share` of them do not exceed: 0.5 is the median.
double quantile(std::vector<double> values, double share);

}  // namespace benchmark
