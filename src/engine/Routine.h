#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace knoll {

/// What a suspended routine waits for. The scheduler of the world checks it once per frame (or per fixed
/// step).
struct Wait {
  enum class Kind { None, Frame, FixedStep, GameTime, RealTime, Condition };
  Kind kind = Kind::None;
  double until = 0;                 // game or real time at which the wait ends
  long long afterFrame = 0;         // a frame wait ends on a later frame than this one
  std::function<bool()> condition;  // a condition wait ends when this returns true
};

/// A timed routine: a coroutine that the world resumes once per frame, once per fixed step, or after a delay
/// in game time or real time. It runs at once up to its first wait. Awaiting another Routine runs that one
/// inline until it ends. Destroying a Routine ends it, and its locals unwind.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle done) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    Wait wait;
    Handle parent;
    Handle child;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  /// Awaiting a routine starts it as a child of the awaiting one.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  ChildAwaiter operator co_await() && noexcept { return {handle_}; }

  bool Done() const { return !handle_ || handle_.done(); }
  /// The innermost routine that is suspended: the one whose wait decides when this routine goes on.
  Handle Leaf() const;
  /// Resumes the innermost routine. Returns the error that escaped, if the routine ended with one.
  std::exception_ptr Resume();
  Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

/// Suspends the awaiting routine and records what it waits for; the world resumes it.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() noexcept { return false; }
  void await_suspend(Routine::Handle handle) noexcept { handle.promise().wait = std::move(wait); }
  void await_resume() noexcept {}
};

/// Waits until the next frame's routine step.
WaitAwaiter NextFrame();
/// Waits for the next fixed step (0.02 s of game time).
WaitAwaiter NextFixedStep();
/// Waits this many seconds of game time, which stands still within a frame.
WaitAwaiter GameSeconds(double seconds);
/// Waits this many seconds of real time since launch.
WaitAwaiter RealSeconds(double seconds);
/// Waits, checking once per frame from the next frame on, until the condition holds.
/// g++ 12 destroys a temporary twice when it is made inside a `co_await` expression, so a condition with
/// owning captures (a shared_ptr, a string) must be a named local that is moved in, not a lambda written in
/// the call.
WaitAwaiter Until(std::function<bool()> condition);

}  // namespace knoll
