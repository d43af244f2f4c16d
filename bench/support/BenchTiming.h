#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace zuvenika::bench {

// The median over `rounds` rounds of the microseconds one call of `body` takes, each round timing
// `calls` calls in a row.
template <typename Body>
double medianUsPerCall(int rounds, int calls, Body&& body)
{
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < calls; ++i)
            body();
        times.push_back(double(t.nsecsElapsed()) / 1000.0 / calls);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The milliseconds one call of `body` takes.
template <typename Body>
double msOf(Body&& body)
{
    QElapsedTimer t;
    t.start();
    body();
    return double(t.nsecsElapsed()) / 1e6;
}

// The median of a set of timings (0 for none).
inline double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace zuvenika::bench
