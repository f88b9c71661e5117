/*
 * Lets one thread per core draw the next index from a shared counter until none is left, then
 * waits for them all and passes on an exception from the work.
 */
#include "Raster.h"

#include <atomic>
#include <future>
#include <thread>

namespace pelmora::bake {

void ParallelFor(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (int index = next++; index < count; index = next++) work(index);
        });
    for (auto& worker : workers) worker.get();
}

} // namespace pelmora::bake
