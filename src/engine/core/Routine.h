#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>

namespace engine {

/// `co_await` this to go on after so much game time, in the next frame at the earliest.
struct Seconds {
    explicit Seconds(float amount) : amount(amount) {}
    float amount;
};

/// `co_await` this to go on in the next frame, also while game time stands still.
struct NextFrame {};

/// Timed work that reads top to bottom. It can await `Seconds`, `NextFrame` and other routines.
/// Take arguments by value: a routine outlives the call that made it.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on to the next wait, if the present one is over.
    void Advance();
    bool IsDone() const { return handle.done(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

class Routine::promise_type {
public:
    Routine get_return_object();
    static std::suspend_always initial_suspend() { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    static void return_void() {}
    [[noreturn]] static void unhandled_exception() { throw; }

    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(NextFrame wait);
    std::suspend_always await_transform(Routine routine);

private:
    friend class Routine;

    std::unique_ptr<Routine> inner;
    std::int64_t wakeFrame = 0;
    double wakeTime = 0.0;
};

/// Names a started routine, for stopping it.
enum class RoutineId : std::uint64_t { None };

} // namespace engine
