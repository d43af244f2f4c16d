#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/transport/BondedCustomsWarehouseLot.h"
namespace zuvenika {
// Cargo under customs bond, released from its row in parts against a paid ex-bond entry.
extern const industry::DialogSpec<BondedCustomsWarehouseLot>& kBondedWarehouseRegister;
} // namespace zuvenika
