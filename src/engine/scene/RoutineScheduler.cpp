/*
 * Runs started routines step by step and drops those that have ended. Start takes the first step
 * at once; after that, Run asks each routine whether its wait is over and, if so, steps it. A
 * stopped routine stays in the list, marked, until Run erases it.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace pelmora {

RoutineHandle::operator bool() const {
    const auto running = routine.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto running = std::exchange(routine, {}).lock()) running->Stop();
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

void RunningRoutine::Stop() {
    stopped = true;
    // A routine may stop itself in the middle of its own step, when resetting it would destroy
    // code that is still running. Step calls Stop again once that step has returned.
    if (!stepping) routine.reset();
}

void RunningRoutine::Step() {
    const Wait* next = nullptr;
    stepping = true;
    owner->Guarded([&] { next = routine->Step(); });
    stepping = false;
    if (!next || stopped) return Stop();
    wait = *next;
    waitingSince = Time::frame;
}

bool RunningRoutine::IsDue(bool endOfFrame) {
    if (stopped || endOfFrame != (wait.kind == Wait::Kind::EndOfFrame)) return false;
    if (!owner->node().IsActiveInHierarchy()) return false;
    if (endOfFrame) return true;
    // The frame in which a timed wait began does not count towards it.
    if (waitingSince == Time::frame) return false;
    wait.seconds -= wait.kind == Wait::Kind::RealSeconds ? Time::realDelta : Time::delta;
    return wait.seconds <= 1e-6f && !wait.routine;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!owner.IsAlive()) return {};
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    routines.push_back(running);
    running->Step();
    return RoutineHandle(running);
}

// Both loops go by index, because a routine that runs or ends may start others.
void RoutineScheduler::StopAll(const Component& owner) {
    for (std::size_t i = 0; i < routines.size(); ++i)
        if (routines[i]->BelongsTo(owner)) routines[i]->Stop();
}

void RoutineScheduler::Run(bool endOfFrame) {
    // The count is taken first, so routines started during this pass wait for a later one.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        if (routines[i]->IsDue(endOfFrame)) routines[i]->Step();
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

} // namespace pelmora
