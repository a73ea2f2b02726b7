#pragma once

// Tiny measuring harness for the benchmarks: runs a step many times, reports the median
// with its target, so every figure reads "name: value unit (target ...): ok/MISSED".

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace zumpo::bench
{

// Median of `runs` timings of `step`, in nanoseconds per call; each timing covers `batch` calls.
template <typename Step>
double medianNanoseconds(int runs, int batch, Step &&step)
{
    std::vector<double> samples;
    samples.reserve(std::size_t(runs));
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < batch; ++i)
            step();
        samples.push_back(double(timer.nsecsElapsed()) / batch);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Prints one figure; target <= 0 means there is no target for it. Returns false when missed.
inline bool report(const char *name, double value, const char *unit, double target)
{
    if (target <= 0) {
        std::printf("%-52s %12.3f %s\n", name, value, unit);
        return true;
    }
    const bool ok = value <= target;
    std::printf("%-52s %12.3f %s  (target <= %g %s, %.0f%% of it): %s\n", name, value, unit, target,
        unit, 100.0 * value / target, ok ? "ok" : "MISSED");
    return ok;
}

} // namespace zumpo::bench
