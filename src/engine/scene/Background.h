#pragma once

#include <chrono>
#include <functional>
#include <future>

namespace pelmora {

/// A job for a worker thread, which a routine waits for a frame at a time. The job must touch nothing of the scene.
/// Dropping an unfinished one waits for it.
template <class T>
class Background {
public:
    explicit Background(std::function<T()> job) : result(std::async(std::launch::async, std::move(job))) {}

    bool Ready() const { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    /// Once, when ready; the job's exception arrives here.
    T Take() { return result.get(); }

private:
    std::future<T> result;
};

} // namespace pelmora
