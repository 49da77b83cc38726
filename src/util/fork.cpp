#include "util/fork.hpp"

#include <pthread.h>
#include <unistd.h>

#include <atomic>

#include <mutex>
#include <utility>

namespace util {

// An intrusive list: registering allocates nothing, so no allocator lock is
// ever taken while the list's own mutex is held.
struct ForkRegistry {
  std::mutex mutex;
  ForkGuard* head = nullptr;

  static ForkRegistry& get() {
    // Never destroyed: guards of static objects may outlive it otherwise.
    static ForkRegistry* registry = [] {
      auto* r = new ForkRegistry;
      pthread_atfork(&ForkRegistry::prepare, &ForkRegistry::after, &ForkRegistry::after);
      return r;
    }();
    return *registry;
  }

  static void prepare() {
    ForkRegistry& r = get();
    r.mutex.lock();
    for (ForkGuard* g = r.head; g != nullptr; g = g->next_) g->acquire_();
  }

  // The same in the parent and the child: every lock was taken by this
  // thread in prepare(), so this thread gives each back.
  static void after() {
    ForkRegistry& r = get();
    ForkGuard* last = r.head;
    while (last != nullptr && last->next_ != nullptr) last = last->next_;
    for (ForkGuard* g = last; g != nullptr; g = g->prev_) g->release_();
    r.mutex.unlock();
  }
};

bool pool_usable_in_this_process() noexcept {
  static std::atomic<pid_t> owner{0};
  const pid_t self = getpid();
  pid_t first = 0;
  return owner.compare_exchange_strong(first, self, std::memory_order_relaxed) || first == self;
}

ForkGuard::ForkGuard(std::function<void()> acquire, std::function<void()> release)
    : acquire_(std::move(acquire)), release_(std::move(release)) {
  ForkRegistry& r = ForkRegistry::get();
  std::lock_guard lock(r.mutex);
  next_ = r.head;
  if (r.head != nullptr) r.head->prev_ = this;
  r.head = this;
}

ForkGuard::~ForkGuard() {
  ForkRegistry& r = ForkRegistry::get();
  std::lock_guard lock(r.mutex);
  if (prev_ != nullptr) prev_->next_ = next_;
  else r.head = next_;
  if (next_ != nullptr) next_->prev_ = prev_;
}

}  // namespace util
