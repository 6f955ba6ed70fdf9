#include "canvas/DateTicks.h"

#include <charconv>
#include <chrono>

namespace glassfall {

namespace {
constexpr int64_t kTicksTo1970 = 621355968000000000LL;  // 0001-01-01 to 1970-01-01
constexpr uint64_t kKindMask = 0xC000000000000000ULL;
constexpr uint64_t kLocalKind = 0x8000000000000000ULL;
std::optional<DateTicks> nowOverride;
}  // namespace

DateTicks DateTicks::now() {
  if (nowOverride) return *nowOverride;
  auto since = std::chrono::system_clock::now().time_since_epoch();
  int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  return {kTicksTo1970 + ticks};
}

std::string DateTicks::format(DateTicks t) {
  uint64_t bits = (uint64_t(t.ticks) & ~kKindMask) | kLocalKind;
  return std::to_string(int64_t(bits));
}

std::optional<DateTicks> DateTicks::parse(const std::string& text) {
  int64_t value = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (err != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return DateTicks{int64_t(uint64_t(value) & ~kKindMask)};
}

void DateTicks::overrideNow(std::optional<DateTicks> t) { nowOverride = t; }

}  // namespace glassfall
