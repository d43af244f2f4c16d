#pragma once

#include "store/families/counter/ReturnableContainerRecord.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The returnable containers desk: containers handed to a customer on a deposit, a swap or a loan,
// what each customer still holds, and empties taken back with their deposit refunded in cash.
extern const RecordRegister<ReturnableContainerRecord> kPosContainersDesk;

} // namespace zuvenika
