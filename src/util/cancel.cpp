#include "util/cancel.hpp"

namespace util::detail {

void check_cancel(CancelSlot& slot) {
  slot.countdown = kPointsPerClock;
  if (!slot.stopped) {
    const auto now = std::chrono::steady_clock::now();
    if (now < slot.next_check) return;
    slot.stopped = !slot.go_on(slot.context);
    // Counted from after the check, which may itself take a while.
    slot.next_check = std::chrono::steady_clock::now() + kCheckEvery;
    if (!slot.stopped) return;
  }
  slot.countdown = 1;  // every later point stops at once
  throw Cancelled{};
}

}  // namespace util::detail
