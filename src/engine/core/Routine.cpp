/*
 * Runs coroutines by polling. Awaiting something only notes a frame, a time or an inner routine in
 * the promise; `Advance` resumes the coroutine once these are satisfied.
 */
#include "engine/core/Routine.h"

#include <utility>

#include "engine/core/Clock.h"

namespace engine {

// Emptying the source leaves one owner to destroy the frame; a moved-from routine may only be
// destroyed.
Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

void Routine::Advance() {
    const Clock& clock = Clock::Get();
    promise_type& promise = handle.promise();
    // Looping lets a routine go on in the same call when an inner one finishes without waiting any
    // longer.
    while (!IsDone() && clock.Frame() >= promise.wakeFrame && clock.HasReached(promise.wakeTime)) {
        if (promise.inner) {
            promise.inner->Advance();
            if (!promise.inner->IsDone()) {
                return;
            }
            promise.inner.reset();
        }
        handle.resume();
    }
}

Routine Routine::promise_type::get_return_object() {
    return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    wakeTime = Clock::Get().Time() + wait.amount;
    // Also sets the wake frame, so a wait of 0 seconds still lasts until the next frame.
    return await_transform(NextFrame{});
}

std::suspend_always Routine::promise_type::await_transform(NextFrame /*wait*/) {
    wakeFrame = Clock::Get().Frame() + 1;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine routine) {
    // The inner routine is still suspended at its start; the loop in `Advance` runs it within the
    // same call.
    inner = std::make_unique<Routine>(std::move(routine));
    return {};
}

} // namespace engine
