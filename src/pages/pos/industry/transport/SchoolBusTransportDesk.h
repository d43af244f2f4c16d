#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/transport/SchoolBusTransportPass.h"
namespace zuvenika {
// A termly bus pass issued on a route, one way or both, its term fee receipted by the mode
// chosen and the student cleared to board only once the term is paid in full.
extern const RecordRegister<SchoolBusTransportPass> kSchoolBusTransportDesk;
} // namespace zuvenika
