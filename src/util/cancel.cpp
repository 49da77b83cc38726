#include "util/cancel.hpp"

namespace util::detail {

void check_cancel(CancelSlot& slot) {
  if (!slot.stopped) {
    const auto now = std::chrono::steady_clock::now();
    if (now < slot.next_check) return;
    slot.stopped = !slot.go_on(slot.context);
    // Counted from after the check, which may itself take a while.
    slot.next_check = std::chrono::steady_clock::now() + kCheckEvery;
    if (!slot.stopped) return;
  }
  throw Cancelled{};
}

}  // namespace util::detail
