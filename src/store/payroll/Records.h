#pragma once

// The records of the payroll area, declared for the store's class header; each is
// defined in its own header beside this one.
namespace zuvenika {

struct LeaveRequest;
struct PayrollRecord;
struct TaskItem;

} // namespace zuvenika
