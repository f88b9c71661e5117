#include "Timings.h"

#include <algorithm>
#include <fmt/core.h>
#include <sys/resource.h>

namespace pelmora {
namespace {

/// The least value that `percent` of them do not exceed.
double Percentile(std::vector<double> values, std::size_t percent) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[(values.size() * percent + 99) / 100 - 1];
}

} // namespace

void Timings::MarkStarted() {
    if (start.count() == 0) start = Clock::now() - began;
}

void Timings::AddFrame(Milliseconds whole, Milliseconds drawing) {
    frames.push_back(whole.count());
    updates.push_back((whole - drawing).count());
}

std::string Timings::Summary() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return fmt::format("update_ms p50={:.2f} p99={:.2f} max={:.2f} frame_ms p50={:.2f} p99={:.2f} start_ms={:.0f} "
                       "rss_mb={}",
                       Percentile(updates, 50), Percentile(updates, 99), Percentile(updates, 100),
                       Percentile(frames, 50), Percentile(frames, 99), start.count(), usage.ru_maxrss / 1024);
}

} // namespace pelmora
