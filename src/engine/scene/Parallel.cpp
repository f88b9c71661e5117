/*
 * Cuts the range into shares, runs the first on the calling thread and the others on helpers.
 */
#include "engine/scene/Parallel.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace pelmora {

void ForEachRange(std::size_t count, const std::function<void(std::size_t begin, std::size_t end)>& job) {
    constexpr std::size_t leastPerThread = 4096; // Below that, starting a thread costs more than it saves.
    constexpr std::size_t mostThreads = 8;
    // At least 1, even where the core count is unknown and reads as 0.
    const std::size_t threads = std::clamp<std::size_t>(
        std::min<std::size_t>(std::thread::hardware_concurrency(), count / leastPerThread), 1, mostThreads);
    // Rounded up to leave no remainder: 10001 elements on 2 threads make 5001 and 5000.
    const std::size_t share = (count + threads - 1) / threads;
    // Joins its threads on leaving, which keeps `job` valid for them.
    std::vector<std::jthread> helpers;
    for (std::size_t begin = share; begin < count; begin += share)
        helpers.emplace_back([&job, begin, end = std::min(begin + share, count)] { job(begin, end); });
    job(0, std::min(share, count));
}

} // namespace pelmora
