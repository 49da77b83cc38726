#pragma once
// Locks that survive fork().
//
// A child process starts with one thread, the one that called fork(). A
// lock that another thread held at that moment stays held in the child
// forever, and the value it guarded may be half-changed. So every lock of
// the module registers here, and around each fork() the forking thread
// takes them all (waiting for the short operations in flight to end) and
// releases them again in both the parent and the child: the child starts
// with every lock free and every guarded value whole.
//
// The module's locks are held for one short operation and never while
// another of them is taken, so taking them one after the other cannot
// deadlock. Locks are created and destroyed with the interpreter lock held
// (or where no fork can happen), never while a fork is under way.
#include <functional>

namespace util {

// False in a process forked from one whose data-parallel pool had started:
// oneTBB's threads were not copied into it, and a lock one of them held
// inside oneTBB at the fork stays held there. The first process to ask
// owns the pool; its children, and theirs, run their work on the calling
// thread alone.
bool pool_usable_in_this_process() noexcept;

class ForkGuard {
 public:
  // `acquire` takes the lock; `release` gives it back. Registered until
  // the guard is destroyed.
  ForkGuard(std::function<void()> acquire, std::function<void()> release);
  ~ForkGuard();
  ForkGuard(const ForkGuard&) = delete;
  ForkGuard& operator=(const ForkGuard&) = delete;

 private:
  friend struct ForkRegistry;
  std::function<void()> acquire_;
  std::function<void()> release_;
  ForkGuard* prev_ = nullptr;
  ForkGuard* next_ = nullptr;
};

}  // namespace util
