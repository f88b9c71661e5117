/*
 * Lets the game's thread wait for worker jobs at the end of a paced frame: Start lists a job's
 * turn, the worker calls Finish, and Settle waits for the listed turns and marks them.
 */
#include "engine/scene/BackgroundPace.h"

namespace pelmora {

void BackgroundPace::Turn::Finish() {
    {
        const std::scoped_lock lock(guard);
        done = true;
    }
    finished.notify_all();
}

void BackgroundPace::Turn::WaitUntilFinished() {
    std::unique_lock lock(guard);
    // The condition also covers a job that finished before the wait began.
    finished.wait(lock, [this] { return done; });
}

std::shared_ptr<BackgroundPace::Turn> BackgroundPace::Start() {
    auto turn = std::make_shared<Turn>();
    if (paced)
        running.push_back(turn);
    else
        turn->settled = true;
    return turn;
}

void BackgroundPace::Settle() {
    for (const std::shared_ptr<Turn>& turn : running) {
        turn->WaitUntilFinished();
        turn->settled = true;
    }
    running.clear();
}

} // namespace pelmora
