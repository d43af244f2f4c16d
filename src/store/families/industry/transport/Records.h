/*
 * Gives the transport records their common base: the policy frame they are defined on and the link
 * from each record type to TransportVault. The record headers include this one, so it can't
 * include them back and works with names alone. A new record of the sector needs a line here as
 * well as its own header.
 */
#pragma once

#include "store/families/industry/IndustryPolicy.h"
#include "store/frame/RecordFace.h"

namespace zuvenika {

// A forward declaration is enough for the lines below, and it keeps the vault's full definition
// out of the record headers.
class TransportVault;

// The sector's records, each defined in its own header here (on the policy frame included above),
// each listed and written by TransportVault.
ZUVENIKA_FACE_RECORD(TransportVault, CargoParcelWaybill);
ZUVENIKA_FACE_RECORD(TransportVault, SafariVesselTourManifest);
ZUVENIKA_FACE_RECORD(TransportVault, HeavyPlantWetDryHireContract);
// Its gate compares two of its own fields, so its source file writes passesGate by hand.
ZUVENIKA_FACE_RECORD(TransportVault, RiderCodRemittanceSheet);
ZUVENIKA_FACE_RECORD(TransportVault, ContainerDepotDemurrageStay);
ZUVENIKA_FACE_RECORD(TransportVault, CashInTransitBagManifest);
ZUVENIKA_FACE_RECORD(TransportVault, BondedCustomsWarehouseLot);
ZUVENIKA_FACE_RECORD(TransportVault, AirFreightAwbShipment);
ZUVENIKA_FACE_RECORD(TransportVault, MarinaYachtBerthStay);
ZUVENIKA_FACE_RECORD(TransportVault, AviationFboGroundHandlingTicket);
ZUVENIKA_FACE_RECORD(TransportVault, SchoolBusTransportPass);
ZUVENIKA_FACE_RECORD(TransportVault, RoadsideTowRecoveryDispatch);
ZUVENIKA_FACE_RECORD(TransportVault, CarDealershipSalesDeal);
ZUVENIKA_FACE_RECORD(TransportVault, FleetGpsSpeedGovernorOrder);
ZUVENIKA_FACE_RECORD(TransportVault, MarineShipBunkeringOrder);
ZUVENIKA_FACE_RECORD(TransportVault, CommercialRelocationMoveJob);
ZUVENIKA_FACE_RECORD(TransportVault, CharterAviationFlightJob);
ZUVENIKA_FACE_RECORD(TransportVault, ArmoredVipCitAssignment);
ZUVENIKA_FACE_RECORD(TransportVault, AircraftMroCcheckOrder);
ZUVENIKA_FACE_RECORD(TransportVault, HeavyCraneRiggingJob);
ZUVENIKA_FACE_RECORD(TransportVault, MarineDredgingPilingJob);
ZUVENIKA_FACE_RECORD(TransportVault, ForensicLitigationEngagement);
ZUVENIKA_FACE_RECORD(TransportVault, YachtSlipwayDryDockJob);
ZUVENIKA_FACE_RECORD(TransportVault, RailwayLocomotiveOverhaulJob);

} // namespace zuvenika
