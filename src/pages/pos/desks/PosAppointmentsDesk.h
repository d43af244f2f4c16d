#pragma once

#include "store/families/counter/ServiceAppointment.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The appointments desk: clients booked into a specialist's slot, their WhatsApp confirmation, and
// a booking loaded into the cart as a service line for the sale that completes it.
extern const RecordRegister<ServiceAppointment> kPosAppointmentsDesk;

} // namespace zuvenika
