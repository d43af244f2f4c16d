#pragma once

// The records of the staff area, declared for the store's class header; each is
// defined in its own header beside this one.
namespace zuvenika {

struct AttendanceRecord;
struct Department;
struct Position;
struct StaffMember;

} // namespace zuvenika
