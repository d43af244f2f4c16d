// The counter desks, defined from their rows in PosDeskList.h: a desk opens over the page once its
// content is built and its store is open (a desk that asks only for a store: once there is one),
// under its row's title.
#include "pages/pos/PosPage.h"

#include "pages/industry/IndustryDialog.h"
#include "pages/industry/TitledDescription.h"
#include "pages/pos/desks/PosAppointmentsDesk.h"
#include "pages/pos/desks/PosContainersDesk.h"
#include "pages/pos/desks/PosDesk.h"
#include "pages/pos/desks/PosDispatchDesk.h"
#include "pages/pos/desks/PosDrawerDesk.h"
#include "pages/pos/desks/PosJobCardsDesk.h"
#include "pages/pos/desks/PosLayawayDesk.h"
#include "pages/pos/desks/PosPromoStudioDesk.h"
#include "pages/pos/desks/PosRecallDesk.h"
#include "pages/pos/desks/PosReturnWizardDesk.h"
#include "pages/pos/desks/PosTablesDesk.h"
#include "pages/pos/industry/AudiologyHearingAidDesk.h"
#include "pages/pos/industry/BanquetAndCarWashDesks.h"
#include "pages/pos/industry/BooklistAndPrintDesks.h"
#include "pages/pos/industry/CarParkGearWardDesks.h"
#include "pages/pos/industry/CarpetGolfPetStudioDesks.h"
#include "pages/pos/industry/DentalManifestLabDesks.h"
#include "pages/pos/industry/DroneAcademyOshDesks.h"
#include "pages/pos/industry/EvAviationBusDesks.h"
#include "pages/pos/industry/HostelDepotTicketingDesks.h"
#include "pages/pos/industry/HotelFolioDesk.h"
#include "pages/pos/industry/InsuranceAndPrescriptionDesks.h"
#include "pages/pos/industry/LaundryAndWaybillDesks.h"
#include "pages/pos/industry/MillingAndOpticalDesks.h"
#include "pages/pos/industry/OutworkAndContractDesks.h"
#include "pages/pos/industry/PaygoAndLogbookDesks.h"
#include "pages/pos/industry/RiderKwhAmbulanceDesks.h"
#include "pages/pos/industry/SpaAndFuneralDesks.h"
#include "pages/pos/industry/TailoringFittingDesk.h"
#include "pages/pos/industry/TherapySignageHvacLiftDesks.h"
#include "pages/pos/industry/VerifyBillDealToDuctDesks.h"
#include "pages/pos/industry/VerifyBillFibreToTurbineDesks.h"
#include "pages/pos/industry/VerifyBillNuclearToCleanroomDesks.h"
#include "pages/pos/industry/VsatSatelliteLinkDesk.h"
#include "pages/pos/industry/WaterKioskAndGymDesks.h"
#include "store/VaultDatabase.h"
#include "pages/pos/industry/AirMarinaLawLodgeDesks.h"
#include "pages/pos/industry/TowPhysioDonorDesks.h"
#include "pages/pos/industry/VerifyBillCharterToEscortDesks.h"

namespace zuvenika {

namespace {

// A desk that asks only for a store (not an open one) opens over whatever store the page has.
template <typename Desk>
bool opensOverAnyStore(const Desk&)
{
    return false;
}
template <typename R>
bool opensOverAnyStore(const RecordRegister<R>& desk)
{
    return desk.opens == &industry::storePresent;
}

} // namespace

bool PosPage::deskMayOpen()
{
    ensureBuilt();
    return db && db->isOpen();
}

// clang-format off
#define ZUVENIKA_POS_DESK(opener, desk, key, sector, code, title) \
    void PosPage::opener() { \
        if (opensOverAnyStore(desk) ? (ensureBuilt(), db != nullptr) : deskMayOpen()) \
            runDesk(titledAs(desk, title), *this); }
#define ZUVENIKA_POS_OWN_DESK(opener, Desk, key, sector, code, title) \
    void PosPage::opener() { if (deskMayOpen()) Desk::open(*this); }
ZUVENIKA_POS_DESKS(ZUVENIKA_POS_DESK, ZUVENIKA_POS_OWN_DESK)
#undef ZUVENIKA_POS_DESK
#undef ZUVENIKA_POS_OWN_DESK
// clang-format on

} // namespace zuvenika
