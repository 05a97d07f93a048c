/*
 * Keeps routines in starting order and delayed calls sorted by due time, both tied to an owner's
 * lifetime. `RunDue` works through both; stopping a routine merely clears its owner, and the sweep
 * after the routines have run removes it.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace engine {

RoutineId Scheduler::Start(const Tracked& owner, Routine routine) {
    // A list keeps this reference valid even if the routine starts others while it advances.
    Running& running = routines.emplace_back(Running{RoutineId{++issued}, owner.GetLifetime(), std::move(routine)});
    running.routine.Advance();
    return running.id;
}

// A routine may stop itself, so stopping only disowns it; `RunDue` frees it when none is executing.
void Scheduler::Stop(RoutineId id) {
    for (Running& running : routines) {
        if (running.id == id) {
            // An empty `Lifetime` is never alive, so the routine is not advanced again.
            running.owner = {};
        }
    }
}

void Scheduler::StopAll(const Tracked& owner) {
    for (Running& running : routines) {
        if (running.owner == owner.GetLifetime()) {
            running.owner = {};
        }
    }
}

void Scheduler::CallLater(const Tracked& owner, std::string_view name, float seconds, std::function<void()> call) {
    const double due = Clock::Get().Time() + std::max(seconds, 0.0f);
    // The upper bound puts a call behind those with the same due time, so equals run in the order
    // they were made.
    const auto place = std::ranges::upper_bound(calls, due, {}, &DelayedCall::due);
    calls.insert(place, {++issued, owner.GetLifetime(), name, due, std::move(call)});
}

void Scheduler::CancelCalls(const Tracked& owner, std::string_view name) {
    std::erase_if(calls,
                  [&](const DelayedCall& call) { return call.owner == owner.GetLifetime() && call.name == name; });
}

// Asks across owners: a pending call of that name counts whichever live object made it.
bool Scheduler::IsCallPending(std::string_view name) const {
    return std::ranges::any_of(calls,
                               [&](const DelayedCall& call) { return call.owner.IsAlive() && call.name == name; });
}

void Scheduler::RunDue() {
    for (Running& running : routines) {
        if (running.owner.IsAlive()) {
            running.routine.Advance();
        }
    }
    routines.remove_if([](const Running& running) { return !running.owner.IsAlive() || running.routine.IsDone(); });

    // Calls made while this loop runs have higher serials and wait for the next `RunDue`;
    // otherwise one that repeats itself with no delay would loop for ever.
    const std::uint64_t newest = issued;
    while (!calls.empty() && calls.front().serial <= newest && Clock::Get().HasReached(calls.front().due)) {
        // Moved out and removed before it runs, because the call may itself add or cancel calls
        // and so change the queue.
        const DelayedCall due = std::move(calls.front());
        calls.pop_front();
        if (due.owner.IsAlive()) {
            due.call();
        }
    }
}

} // namespace engine
