#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace pelmora {

/// How `Background` jobs meet the frames. By default a job is ready whenever its thread is done. Where frames are
/// counted and not timed, as when a script plays the game, the frames are paced: a job counts as taking the rest of the
/// frame that started it, the end of that frame waits for it, and it is ready from the next frame on, however busy the
/// machine is.
class BackgroundPace {
public:
    /// One job's progress.
    class Turn {
    public:
        void Finish();
        void WaitUntilFinished();

        bool settled = false; ///< Ready for the game; read and written by the game's thread alone.

    private:
        std::mutex guard;
        std::condition_variable finished;
        bool done = false;
    };

    static bool Paced() { return paced; }
    static void SetPaced(bool on) { paced = on; }

    /// Counts a job that starts now; while the frames are not paced it is not followed.
    static std::shared_ptr<Turn> Start();
    /// At the end of a paced frame: waits for every job started so far and makes it ready.
    static void Settle();

private:
    static inline bool paced = false;
    static inline std::vector<std::shared_ptr<Turn>> running; ///< Touched by the game's thread alone.
};

} // namespace pelmora
