/*
 * Drives a component's callbacks from its flags and hands its routines to the World. SetEnabled,
 * Refresh and Shutdown meet in Refresh, which compares the wanted state with the current one.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace pelmora {
namespace {

Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Wait::Seconds(seconds);
    action();
}

Routine CallEvery(float delay, float interval, std::function<void()> action) {
    co_await Wait::Seconds(delay);
    // The interval counts from the end of each action: delay 2 and interval 5 call at about 2, 7
    // and 12 seconds.
    while (true) {
        action();
        co_await Wait::Seconds(interval);
    }
}

} // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    if (awake) Refresh();
}

void Component::Destroy() {
    // This only queues the component, which still exists when the call returns.
    World::Get().doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Get().routines.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    World::Get().routines.StopAll(*this);
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

RoutineHandle Component::Every(float delay, float interval, std::function<void()> action) {
    return StartRoutine(CallEvery(delay, interval, std::move(action)));
}

/// Brings the callbacks up to date with the flags. Any callback may change them again.
void Component::Refresh() {
    if (!awake) {
        if (ending || World::Get().building || !owner->IsActiveInHierarchy()) return;
        // Set before the callback, so that a nested Refresh does not call Awake again.
        awake = true;
        Guarded([this] { Awake(); });
    }
    const bool shouldRun = enabled && !ending && owner->IsActiveInHierarchy();
    // Only a change gets past here, so OnEnable and OnDisable alternate.
    if (shouldRun == running) return;
    running = shouldRun;
    if (running && !started) World::Get().pendingStarts.emplace_back(this);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

void Component::Shutdown() {
    if (std::exchange(ending, true)) return;
    // With ending set, this disables a running component before OnDestroy. One that never woke
    // gets neither callback.
    Refresh();
    if (awake) Guarded([this] { OnDestroy(); });
    StopAllRoutines();
}

void Component::Report(const std::exception& failure) const {
    Log::Error("[Scene] A component of \"{}\" failed: {}", owner->Path(), failure.what());
}

} // namespace pelmora
