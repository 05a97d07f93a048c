#pragma once

#include <deque>
#include <functional>
#include <list>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/Service.h"
#include "engine/core/Tracked.h"

namespace engine {

/// Runs routines and delayed calls for as long as their owners live. Components have shorthands for all of this.
class Scheduler : public Service<Scheduler> {
public:
    /// Runs the routine up to its first wait at once.
    RoutineId Start(const Tracked& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Tracked& owner);

    /// `name` is kept as a view, so it has to be a literal.
    void CallLater(const Tracked& owner, std::string_view name, float seconds, std::function<void()> call);
    void CancelCalls(const Tracked& owner, std::string_view name);
    bool IsCallPending(std::string_view name) const;

    /// Advances the routines in the order they were started, then makes the calls that are due, earliest first.
    void RunDue();

private:
    struct Running {
        RoutineId id;
        Lifetime owner;
        Routine routine;
    };
    struct DelayedCall {
        std::uint64_t serial;
        Lifetime owner;
        std::string_view name;
        double due;
        std::function<void()> call;
    };

    std::list<Running> routines;
    std::deque<DelayedCall> calls;
    std::uint64_t issued = 0;
};

} // namespace engine
