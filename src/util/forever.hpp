#pragma once
// A process-wide value that is built once and never destroyed.
//
// The pool's threads are not stopped when the interpreter exits: a batch
// started from a daemon thread goes on running while the exit handlers
// run, and those handlers would destroy a plain static under the workers
// still reading it. A Forever has no destructor to run, so the patterns,
// tables and cells that workers read stay whole until the process is gone.
// Every process-wide static whose type has a destructor is one:
//   static const util::Forever<util::Regex> re(R"(...)");
//   static const util::Forever<TextMap> table{{"a", "b"}, {"c", "d"}};
//   static const util::Forever<Keys> keys = [] { ... }();
// and reads as a `const T&` (returned as it is, or through -> and *).
#include <concepts>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

namespace util {

template <class T>
class Forever {
 public:
  // Any constructor of T; not explicit, so `= make()` works as for a plain
  // static. A Forever is never copied, so it never stands for one.
  template <class... Args>
    requires(std::constructible_from<T, Args...> &&
             !(sizeof...(Args) == 1 && (std::same_as<std::remove_cvref_t<Args>, Forever> && ...)))
  Forever(Args&&... args) {
    new (storage_) T(std::forward<Args>(args)...);
  }
  // A braced list of elements, as for a container.
  template <class U = T>
    requires requires { typename U::value_type; } &&
             std::constructible_from<T, std::initializer_list<typename U::value_type>>
  Forever(std::initializer_list<typename U::value_type> elements) {
    new (storage_) T(elements);
  }

  Forever(const Forever&) = delete;
  Forever& operator=(const Forever&) = delete;
  // Trivial: the compiler registers nothing to run at exit.
  ~Forever() = default;

  T& get() noexcept { return *std::launder(reinterpret_cast<T*>(storage_)); }
  const T& get() const noexcept { return *std::launder(reinterpret_cast<const T*>(storage_)); }
  operator T&() noexcept { return get(); }
  operator const T&() const noexcept { return get(); }
  T* operator->() noexcept { return &get(); }
  const T* operator->() const noexcept { return &get(); }
  T& operator*() noexcept { return get(); }
  const T& operator*() const noexcept { return get(); }

 private:
  alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace util
