#pragma once

#include "store/families/contracts/EquipmentRentalContract.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The hire-out register: equipment checked out against a paid receipt for the hire and a
// refundable deposit, and checked back in with late days and damage set against the deposit.
// Nothing opens without an open store.
extern const RecordRegister<EquipmentRentalContract> kEquipmentRentalsRegister;

} // namespace zuvenika
