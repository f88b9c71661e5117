#pragma once

#include "engine/scene/Routine.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pelmora {

class Component;

/// A routine that has been started, with what it waits for.
class RunningRoutine {
public:
    RunningRoutine(Component& owner, Routine routine);

    bool IsRunning() const { return !stopped; }
    bool BelongsTo(const Component& component) const { return owner.Get() == &component; }
    void Stop();
    void Step();
    /// Counts this frame off the wait, and tells whether that is over.
    bool IsDue(bool endOfFrame);

private:
    Ref<Component> owner;
    std::optional<Routine> routine;
    Wait wait;
    std::int64_t waitingSince = 0; ///< The frame.
    bool stepping = false;
    bool stopped = false;
};

/// Resumes routines in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void Run(bool endOfFrame);

private:
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

} // namespace pelmora
