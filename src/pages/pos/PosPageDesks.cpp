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
#include "pages/pos/industry/agro/AgriDroneSprayDesk.h"
#include "pages/pos/industry/agro/CamelMilkSprayDryDesk.h"
#include "pages/pos/industry/agro/CyberSocPentestDesk.h"
#include "pages/pos/industry/agro/EdibleOilRefineryDesk.h"
#include "pages/pos/industry/agro/GeothermalWellheadDesk.h"
#include "pages/pos/industry/agro/GrainMillingTollDesk.h"
#include "pages/pos/industry/agro/HvTransformerOilDesk.h"
#include "pages/pos/industry/agro/LivestockVetVaccinationDesk.h"
#include "pages/pos/industry/agro/PaygoSolarTokenDesk.h"
#include "pages/pos/industry/construction/ChurchNgoDonorLedgerDesk.h"
#include "pages/pos/industry/construction/ElevatorLiftAmcDesk.h"
#include "pages/pos/industry/construction/KitchenDuctCleaningDesk.h"
#include "pages/pos/industry/construction/OshSafetyTrainingDesk.h"
#include "pages/pos/industry/construction/SafariTourItineraryDesk.h"
#include "pages/pos/industry/energy/CryogenicGasTankDesk.h"
#include "pages/pos/industry/energy/EvChargingStationDesk.h"
#include "pages/pos/industry/energy/HvacPumpCommissioningDesk.h"
#include "pages/pos/industry/energy/PrepaidKwhTokenDesk.h"
#include "pages/pos/industry/energy/SmallHydroTurbineDesk.h"
#include "pages/pos/industry/energy/SoftwareSprintUatDesk.h"
#include "pages/pos/industry/energy/WaterKioskBowserDesk.h"
#include "pages/pos/industry/energy/WindTurbineMaintenanceDesk.h"
#include "pages/pos/industry/health/AmbulanceDispatchDesk.h"
#include "pages/pos/industry/health/AudiologyHearingAidDesk.h"
#include "pages/pos/industry/health/CleanroomHepaValidationDesk.h"
#include "pages/pos/industry/health/DentalToothChartDesk.h"
#include "pages/pos/industry/health/DiagnosticLabSpecimensDesk.h"
#include "pages/pos/industry/health/DialysisInfusionSessionDesk.h"
#include "pages/pos/industry/health/ExternalOutworkDesk.h"
#include "pages/pos/industry/health/InsuranceSplitClaimsDesk.h"
#include "pages/pos/industry/health/IvfFertilityLabDesk.h"
#include "pages/pos/industry/health/MedicalWardAdmissionsDesk.h"
#include "pages/pos/industry/health/NuclearMedicinePetDesk.h"
#include "pages/pos/industry/health/OpticalRefractionLabDesk.h"
#include "pages/pos/industry/health/PathologyPcrLabDesk.h"
#include "pages/pos/industry/health/PediatricTherapyIepDesk.h"
#include "pages/pos/industry/health/PhysioRehabCarePlansDesk.h"
#include "pages/pos/industry/health/PrepaidSpaPunchPassDesk.h"
#include "pages/pos/industry/health/ProstheticsOrthoticsDesk.h"
#include "pages/pos/industry/health/RegulatedPrescriptionsDesk.h"
#include "pages/pos/industry/health/SportsAcademyDesk.h"
#include "pages/pos/industry/hospitality/BanquetEventOrdersDesk.h"
#include "pages/pos/industry/hospitality/CarParkBarrierDesk.h"
#include "pages/pos/industry/hospitality/CarWashBayQueueDesk.h"
#include "pages/pos/industry/hospitality/CarpetRugCleaningDesk.h"
#include "pages/pos/industry/hospitality/ConcertStageRiggingDesk.h"
#include "pages/pos/industry/hospitality/CustomEventCakeDesk.h"
#include "pages/pos/industry/hospitality/DrivingLogbookCardsDesk.h"
#include "pages/pos/industry/hospitality/EventTicketingDesk.h"
#include "pages/pos/industry/hospitality/FuneralParlourCasesDesk.h"
#include "pages/pos/industry/hospitality/GolfCountryClubDesk.h"
#include "pages/pos/industry/hospitality/GymCoworkPassesDesk.h"
#include "pages/pos/industry/hospitality/HotelRoomFoliosDesk.h"
#include "pages/pos/industry/hospitality/LaundryGarmentTicketsDesk.h"
#include "pages/pos/industry/hospitality/MusicStudioSessionsDesk.h"
#include "pages/pos/industry/hospitality/PetBoardingKennelDesk.h"
#include "pages/pos/industry/hospitality/SafariLodgeFoliosDesk.h"
#include "pages/pos/industry/hospitality/SchoolBooklistQuotesDesk.h"
#include "pages/pos/industry/hospitality/StudentHostelRoomsDesk.h"
#include "pages/pos/industry/hospitality/StudioGearRentalDesk.h"
#include "pages/pos/industry/hospitality/TailoringFittingCardsDesk.h"
#include "pages/pos/industry/services/AdvocateTrustMattersDesk.h"
#include "pages/pos/industry/services/AmcServiceContractsDesk.h"
#include "pages/pos/industry/services/CpaAuditEngagementDesk.h"
#include "pages/pos/industry/services/FiberOpticOspDesk.h"
#include "pages/pos/industry/services/PrintingPressEstimatorDesk.h"
#include "pages/pos/industry/services/SignageLedFabDesk.h"
#include "pages/pos/industry/services/SwornTranslationDesk.h"
#include "pages/pos/industry/services/VsatSatelliteLinkDesk.h"
#include "pages/pos/industry/transport/AirFreightAwbDesk.h"
#include "pages/pos/industry/transport/AircraftMroCcheckDesk.h"
#include "pages/pos/industry/transport/AviationFboHandlingDesk.h"
#include "pages/pos/industry/transport/CarDealershipDealsDesk.h"
#include "pages/pos/industry/transport/CargoParcelWaybillsDesk.h"
#include "pages/pos/industry/transport/CharterAviationFlightDesk.h"
#include "pages/pos/industry/transport/CommercialRelocationDesk.h"
#include "pages/pos/industry/transport/ContainerDepotDemurrageDesk.h"
#include "pages/pos/industry/transport/FleetGpsGovernorDesk.h"
#include "pages/pos/industry/transport/ForensicLitigationDesk.h"
#include "pages/pos/industry/transport/HeavyCraneHireDesk.h"
#include "pages/pos/industry/transport/MarinaYachtBerthsDesk.h"
#include "pages/pos/industry/transport/MarineShipBunkeringDesk.h"
#include "pages/pos/industry/transport/RiderCodRemittanceDesk.h"
#include "pages/pos/industry/transport/RoadsideTowRecoveryDesk.h"
#include "pages/pos/industry/transport/SafariVesselManifestsDesk.h"
#include "pages/pos/industry/transport/SchoolBusTransportDesk.h"
#include "pages/pos/industry/transport/VipArmoredEscortDesk.h"
#include "pages/pos/industry/transport/YachtSlipwayDryDockDesk.h"
#include "store/VaultCore.h"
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
    return db && core->isOpen();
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
