#pragma once

#include "engine/scene/Ref.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace pelmora {

class RunningRoutine;

/// Refers to a started routine; it is true while that runs. Awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    explicit operator bool() const;
    /// Safe on one that has ended. A routine that stops itself ends at its next wait.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// What a routine waits for: `co_await Wait::Seconds(2);`. Every wait lasts at least until the routines next run.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame, Routine };

    Kind kind = Kind::Frame;
    float seconds = 0;
    RoutineHandle routine;

    static Wait NextFrame() { return {}; }
    static Wait Seconds(float scaled) { return {Kind::Seconds, scaled}; }
    static Wait RealSeconds(float real) { return {Kind::RealSeconds, real}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame}; }
    static Wait For(RoutineHandle other) { return {Kind::Routine, 0, std::move(other)}; }
};

/// The result of a coroutine that is spread over frames. It does nothing until `Component::StartRoutine` takes it, or
/// another routine awaits it; then it runs as a part of that one, and its exceptions arrive there.
///
/// Write routines as member functions with their arguments by value: a lambda's captures do not outlive its first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait wait;
        Handle child; ///< The routine that this one is awaiting.
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        Routine await_transform(Routine&& next) {
            child = next.handle;
            return std::move(next);
        }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Runs to the next wait and returns it; null once the routine has ended. Rethrows what it threw.
    Wait* Step();
    /// Runs to the end at once, skipping every wait.
    void Finish() {
        while (Step()) {
        }
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle) const noexcept {}
    void await_resume() const;

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

} // namespace pelmora
