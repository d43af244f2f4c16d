#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/CarParkBarrierTicket.h"
#include "store/families/industry/MedicalWardAdmissionStay.h"
#include "store/families/industry/StudioGearRentalCheckout.h"
namespace zuvenika {
// Car park exits at the barrier: the hourly tariff, a lost ticket's penalty or a season pass,
// receipted as the barrier opens.
extern const RecordRegister<CarParkBarrierTicket> kCarParkBarrierDesk;
// Studio kits rented out against a held deposit, the rental receipted at check-out and a clean
// return releasing the whole deposit.
extern const RecordRegister<StudioGearRentalCheckout> kStudioGearRentalDesk;
// Ward admissions on an interim deposit receipt, discharged from the row with the bill settled.
extern const RecordRegister<MedicalWardAdmissionStay> kMedicalWardAdmissionsDesk;
} // namespace zuvenika
