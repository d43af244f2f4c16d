#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/health/NuclearMedicineDoseOrder.h"
namespace zuvenika {
// Isotope doses receipted once the dose assay and the radiation physicist are signed.
extern const DeskDefinition<NuclearMedicineDoseOrder>& kNuclearMedicinePetDesk;
} // namespace zuvenika
