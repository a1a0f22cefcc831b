/*
 * Chains nested coroutines through the parent and child links in their promises, so that a whole
 * chain is driven through its root. Resume continues the routine that Leaf finds, and a child that
 * finishes passes control to its parent. The wait functions fill a Wait from the current world's
 * clocks, and awaiting it stores it in the promise for the world to test.
 */
#include "engine/Routine.h"

#include "engine/World.h"

namespace knoll {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle done) noexcept {
  // A finished child hands control straight back to the routine that awaited it.
  if (Handle parent = done.promise().parent) {
    // Without this, Leaf would still find the finished child on the next Resume, which would then
    // return at its done check.
    parent.promise().child = {};
    return parent;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  parent.promise().child = child;
  child.promise().parent = parent;
  return child;
}

void Routine::ChildAwaiter::await_resume() {
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Routine::Handle Routine::Leaf() const {
  Handle leaf = handle_;
  while (leaf && leaf.promise().child) leaf = leaf.promise().child;
  return leaf;
}

std::exception_ptr Routine::Resume() {
  Handle leaf = Leaf();
  if (!leaf || leaf.done()) return nullptr;
  leaf.promise().wait = {};
  leaf.resume();
  // A child's error is rethrown in its parent by await_resume, so only one that also escaped the
  // root is returned.
  return handle_.done() ? handle_.promise().error : nullptr;
}

WaitAwaiter NextFrame() {
  Wait wait;
  wait.kind = Wait::Kind::Frame;
  wait.afterFrame = CurrentWorld().Time().frame;
  return {std::move(wait)};
}

WaitAwaiter NextFixedStep() {
  Wait wait;
  wait.kind = Wait::Kind::FixedStep;
  return {std::move(wait)};
}

WaitAwaiter GameSeconds(double seconds) {
  Wait wait;
  wait.kind = Wait::Kind::GameTime;
  // Zero seconds still waits for a later frame, as afterFrame is tested before until.
  wait.until = CurrentWorld().Time().game + seconds;
  wait.afterFrame = CurrentWorld().Time().frame;
  return {std::move(wait)};
}

WaitAwaiter RealSeconds(double seconds) {
  Wait wait;
  wait.kind = Wait::Kind::RealTime;
  wait.until = CurrentWorld().Time().real + seconds;
  wait.afterFrame = CurrentWorld().Time().frame;
  return {std::move(wait)};
}

WaitAwaiter Until(std::function<bool()> condition) {
  Wait wait;
  wait.kind = Wait::Kind::Condition;
  wait.condition = std::move(condition);
  wait.afterFrame = CurrentWorld().Time().frame;
  return {std::move(wait)};
}

}  // namespace knoll
