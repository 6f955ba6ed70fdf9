#pragma once
// Moments stored as text the way the store keeps them: a signed 64-bit integer in decimal, the
// count of 100-nanosecond ticks since 1 January of year 1 with the kind of the moment (local) in
// the two top bits.
#include <cstdint>
#include <optional>
#include <string>

namespace glassfall {

struct DateTicks {
  int64_t ticks = 0;  // UTC ticks since 0001-01-01
  bool operator==(const DateTicks&) const = default;

  static DateTicks now();
  static std::string format(DateTicks t);                          // with the local-kind bits
  static std::optional<DateTicks> parse(const std::string& text);  // nullopt for anything malformed
  static double hoursBetween(DateTicks from, DateTicks to) { return double(to.ticks - from.ticks) / 36e9; }

  // A clock override for tests (nullopt: the system clock).
  static void overrideNow(std::optional<DateTicks> t);
};

}  // namespace glassfall
