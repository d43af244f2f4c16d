#pragma once

// The context each encrypted field is sealed with: the record family's prefix, followed by the
// row's id. They are part of the stored format: a changed prefix leaves existing rows unreadable.

namespace zuvenika {

inline constexpr char kCust[] = "cust:";
inline constexpr char kDoc[] = "doc:";
inline constexpr char kCamp[] = "camp:";
inline constexpr char kFb[] = "fb:";
inline constexpr char kJrn[] = "jrn:";
inline constexpr char kOutbox[] = "outbox:";
inline constexpr char kPayroll[] = "payroll:";
inline constexpr char kSerial[] = "serial:";
inline constexpr char kKv[] = "kv:";
inline constexpr char kStaff[] = "staff:";
inline constexpr char kVendor[] = "vendor:";
inline constexpr char kExp[] = "exp:";
inline constexpr char kZrep[] = "zrep:";

} // namespace zuvenika
