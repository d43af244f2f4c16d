#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/health/OpticalRefractionLabOrder.h"
namespace zuvenika {
// Spectacle orders of an optician: opened with the prescription and a receipted deposit, handed
// over once the lenses pass their check with the balance paid the way the form shows.
extern const RecordRegister<OpticalRefractionLabOrder> kOpticalRefractionLabDesk;
} // namespace zuvenika
