#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/StudentHostelRoomAllocation.h"
namespace zuvenika {
// Hostel beds allocated with the semester's rent and utilities invoiced and a caution deposit held,
// the room cleared by the warden from its row with the whole deposit released.
extern const RecordRegister<StudentHostelRoomAllocation> kStudentHostelRoomsDesk;
} // namespace zuvenika
