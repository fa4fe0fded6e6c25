// Measuring time and memory.
#pragma once

#include <functional>
#include <vector>

namespace vrk::bench {

using Job = std::function<void()>;

/// The wall time of each job: the median of several rounds. The jobs' rounds are shuffled together,
/// so that whatever else the machine does weighs on all alike.
std::vector<double> MedianMilliseconds(const std::vector<Job>& jobs);

/// The wall time of one run.
double Milliseconds(const Job& job);

/// The value below which that share of the values lies; the share is less than 1.
double Quantile(std::vector<double> values, double share);

/// By how much the process's resident memory rose above its start while the job ran.
double AddedMegabytes(const Job& job);

}  // namespace vrk::bench
