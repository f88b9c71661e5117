/*
 * Advances nested routines from the outermost: each step runs the innermost awaited one and brings
 * back its wait.
 */
#include "engine/scene/Routine.h"

namespace pelmora {
namespace {

Wait* StepFrom(Routine::Handle handle) {
    auto& promise = handle.promise();
    do {
        if (promise.child) {
            if (Wait* wait = StepFrom(promise.child)) return wait;
            // Cleared before resuming, as the resumed body may set a new child, which the loop
            // then steps at once.
            promise.child = {};
        }
        handle.resume();
    } while (promise.child);
    return handle.done() ? nullptr : &promise.wait;
}

} // namespace

Wait* Routine::Step() {
    if (handle.done()) return nullptr;
    Wait* wait = StepFrom(handle);
    await_resume();
    return wait;
}

void Routine::await_resume() const {
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

} // namespace pelmora
