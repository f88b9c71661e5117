/*
 * Collects per-frame durations and reduces them to one line of figures. AddFrame appends one value
 * to each of three lists, and Summary sorts copies of them, so it can be called at any point
 * without disturbing later frames.
 */
#include "Timings.h"

#include <algorithm>
#include <ctime>
#include <fmt/core.h>
#include <sys/resource.h>
#include <utility>

namespace pelmora {
namespace {

/// The least value that `percent` of them do not exceed.
double Percentile(std::vector<double> values, std::size_t percent) {
    // The index rounds up: of 10 values, 50 percent picks index 4 and 99 percent index 9. A
    // percent of 0 would wrap below zero.
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[(values.size() * percent + 99) / 100 - 1];
}

Timings::Milliseconds OwnWorkSoFar() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

} // namespace

void Timings::MarkStarted() {
    if (start.count() == 0) start = Clock::now() - began;
}

void Timings::AddFrame(Milliseconds whole, Milliseconds drawing) {
    frames.push_back(whole.count());
    updates.push_back((whole - drawing).count());
    // The clock counts the calling thread alone, so every call must come from the same thread.
    const Milliseconds ownWorkSoFar = OwnWorkSoFar();
    ownWork.push_back((ownWorkSoFar - std::exchange(lastOwnWork, ownWorkSoFar)).count());
}

std::string Timings::Summary() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return fmt::format("update_ms p50={:.2f} p99={:.2f} max={:.2f} frame_ms p50={:.2f} p99={:.2f} "
                       "own_thread_ms p50={:.2f} start_ms={:.0f} rss_mb={}",
                       Percentile(updates, 50), Percentile(updates, 99), Percentile(updates, 100),
                       Percentile(frames, 50), Percentile(frames, 99), Percentile(ownWork, 50), start.count(),
                       usage.ru_maxrss / 1024);
}

} // namespace pelmora
