#pragma once

#include "engine/scene/BackgroundPace.h"

#include <chrono>
#include <functional>
#include <future>

namespace pelmora {

/// A job for a worker thread, which a routine waits for a frame at a time. The job must touch nothing of the scene.
/// Dropping an unfinished one waits for it.
template <class T>
class Background {
public:
    explicit Background(std::function<T()> job)
        : turn(BackgroundPace::Start()), result(std::async(std::launch::async, [job = std::move(job), turn = turn] {
              const Finisher finisher{*turn};
              return job();
          })) {}

    bool Ready() const {
        if (BackgroundPace::Paced()) return turn->settled;
        return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// Once, when ready; the job's exception arrives here.
    T Take() { return result.get(); }

private:
    /// Tells the pace that the job is done, also when it throws.
    struct Finisher {
        BackgroundPace::Turn& turn;
        ~Finisher() { turn.Finish(); }
    };

    std::shared_ptr<BackgroundPace::Turn> turn;
    std::future<T> result;
};

} // namespace pelmora
