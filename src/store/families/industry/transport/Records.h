#pragma once

namespace zuvenika {

struct CargoParcelWaybill;
struct SafariVesselTourManifest;
struct HeavyPlantWetDryHireContract;
struct RiderCodRemittanceSheet;
struct ContainerDepotDemurrageStay;
struct CashInTransitBagManifest;
struct BondedCustomsWarehouseLot;
struct AirFreightAwbShipment;
struct MarinaYachtBerthStay;
struct AviationFboGroundHandlingTicket;
struct SchoolBusTransportPass;
struct RoadsideTowRecoveryDispatch;
struct CarDealershipSalesDeal;
struct FleetGpsSpeedGovernorOrder;
struct MarineShipBunkeringOrder;
struct CommercialRelocationMoveJob;
struct CharterAviationFlightJob;
struct ArmoredVipCitAssignment;
struct AircraftMroCcheckOrder;
struct HeavyCraneRiggingJob;
struct MarineDredgingPilingJob;
struct ForensicLitigationEngagement;
struct YachtSlipwayDryDockJob;
struct RailwayLocomotiveOverhaulJob;

} // namespace zuvenika
