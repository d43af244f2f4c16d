#pragma once

#include "store/families/industry/SectorFace.h"
#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// The store's face for the aviation, marine and rail families, each family's members together, kept
// by the rules of the sector faces in store/VaultDatabase.h.
class TransportVault : private SectorFace
{
    using SectorFace::SectorFace;

public:
    // Air waybills.
    std::vector<AirFreightAwbShipment> getAirFreightAwbShipments(const QString& tenantId) const;
    SharedRecords<AirFreightAwbShipment> sharedAirFreightAwbShipments(const QString& tenantId) const;
    // A paid receipt for the chargeable weight's freight with its fuel surcharge (0 to 50 %) and the
    // screening fee, once X-ray screening is cleared.
    bool screenAndBillAirFreightAwb(const QString& tenantId, AirFreightAwbShipment& record, bool enforceComplianceGate,
                                    const QString& paymentMethod, FinancialDocument* outDocument, QString* error);

    // Aircraft C-check orders.
    std::vector<AircraftMroCcheckOrder> getAircraftMroCcheckOrders(const QString& tenantId) const;
    SharedRecords<AircraftMroCcheckOrder> sharedAircraftMroCcheckOrders(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the man-hours (at least one) at the rate plus
    // spares and hangar, once the release to service is signed and the engineer's licence is given.
    bool verifyKcaaLaeAndBillMroOrder(const QString& tenantId, AircraftMroCcheckOrder& record,
                                      bool enforceComplianceGate, const QString& paymentMethod,
                                      FinancialDocument* outDocument, QString* error);

    // Armoured escort assignments.
    std::vector<ArmoredVipCitAssignment> getArmoredVipCitAssignments(const QString& tenantId) const;
    SharedRecords<ArmoredVipCitAssignment> sharedArmoredVipCitAssignments(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the shifts (at least one) at the rate
    // plus the vault insurance, once the guards are licensed and briefed and the clearance is given.
    bool clearPsraAndBillVipEscort(const QString& tenantId, ArmoredVipCitAssignment& record,
                                   bool enforceComplianceGate, const QString& paymentMethod,
                                   FinancialDocument* outDocument, QString* error);

    // Aviation handling tickets.
    std::vector<AviationFboGroundHandlingTicket> getAviationFboTickets(const QString& tenantId) const;
    SharedRecords<AviationFboGroundHandlingTicket> sharedAviationFboTickets(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless a method is given) of fuel, hangar and apron handling,
    // once the fuel water test passed and the flight plan is cleared.
    bool clearAndBillAviationFboHandling(const QString& tenantId, AviationFboGroundHandlingTicket& record,
                                         bool enforceComplianceGate, const QString& paymentMethod,
                                         FinancialDocument* outDocument, QString* error);

    // Bonded customs warehouse lots.
    std::vector<BondedCustomsWarehouseLot> getBondedCustomsWarehouseLots(const QString& tenantId) const;
    // Takes a lot into bond (number "BND-WHS-", nothing released, status "under_customs_bond");
    // nothing is posted.
    bool registerBondedCustomsWarehouseLot(const QString& tenantId, BondedCustomsWarehouseLot& lot,
                                           QString* error = nullptr);
    // Releases part of a lot against a paid ex-bond entry (refused blank before anything is read):
    // more than 0.01 units and at most the remaining + 0.0001, the handling fee on them invoiced
    // "unpaid" (copied to invoiceOut); a lot left with 0.01 or less is "fully_ex_bonded".
    bool releasePartialExBondCargoAndBill(const QString& tenantId, const QString& lotId, double releaseUnits,
                                          const QString& exBondEntryRef, FinancialDocument* invoiceOut = nullptr,
                                          QString* error = nullptr);

    // Car dealership deals.
    std::vector<CarDealershipSalesDeal> getCarDealershipDeals(const QString& tenantId) const;
    SharedRecords<CarDealershipSalesDeal> sharedCarDealershipDeals(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the list price less the trade-in,
    // once the logbook transfer is verified and the chassis inspection is given.
    bool verifyNtsaAndReleaseVehicleDeal(const QString& tenantId, CarDealershipSalesDeal& record,
                                         bool enforceComplianceGate, const QString& paymentMethod,
                                         FinancialDocument* outDocument, QString* error);

    // Courier waybills.
    std::vector<CargoParcelWaybill> getCargoParcelWaybills(const QString& tenantId) const;
    // Dispatches a parcel (number "WB-CGO-", status "dispatched"), receipting the sender for its
    // chargeable weight at the rate plus the handling fee (copied to receipt).
    bool dispatchCargoParcelWaybill(const QString& tenantId, CargoParcelWaybill& waybill,
                                    const QString& paymentMethod, FinancialDocument* receipt = nullptr,
                                    QString* error = nullptr);
    // Stores the trimmed status ("collected" when blank) of any waybill.
    bool updateCargoWaybillStatus(const QString& tenantId, const QString& waybillId, const QString& newStatus,
                                  QString* error = nullptr);

    // Cash-in-transit bag manifests.
    std::vector<CashInTransitBagManifest> getCashInTransitBagManifests(const QString& tenantId) const;
    // Records a sealed bag in transit (number "CIT-BAG-", status "in_transit_sealed", the vault
    // count set to the declared cash); nothing is posted.
    bool dispatchCashInTransitBag(const QString& tenantId, CashInTransitBagManifest& manifest,
                                  QString* error = nullptr);
    // Counts a bag at the vault: the officer's sign-off (refused blank before anything is read),
    // who may not be the crew lead; a count off the declared cash by more than 0.01 without the
    // override keeps the count and officer as "variance_flagged" with its warning event and is
    // refused; otherwise the run's tariff is invoiced "unpaid" (copied to invoiceOut) and the bag
    // is "vault_verified_billed", billed once.
    bool verifyDualCustodyVaultBagAndBill(const QString& tenantId, const QString& manifestId,
                                          const QString& receivingVaultOfficer, double vaultCount,
                                          bool supervisorOverride, FinancialDocument* invoiceOut = nullptr,
                                          QString* error = nullptr);

    // Charter flights.
    std::vector<CharterAviationFlightJob> getCharterAviationFlightJobs(const QString& tenantId) const;
    SharedRecords<CharterAviationFlightJob> sharedCharterAviationFlightJobs(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless a method is named) for the block hours (at least half an
    // hour) at the rate plus the fees, once the release to service and the flight plan are given.
    bool clearKcaaAndBillCharterFlight(const QString& tenantId, CharterAviationFlightJob& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);

    // Relocation jobs.
    std::vector<CommercialRelocationMoveJob> getCommercialRelocationJobs(const QString& tenantId) const;
    SharedRecords<CommercialRelocationMoveJob> sharedCommercialRelocationJobs(const QString& tenantId) const;
    // A paid receipt for the cubic metres (at least one) at the rate plus insurance, once the client
    // signed the condition inventory before loading.
    bool signInventoryAndBillRelocation(const QString& tenantId, CommercialRelocationMoveJob& record,
                                        bool enforceComplianceGate, const QString& paymentMethod,
                                        FinancialDocument* outDocument, QString* error);

    // Container depot stays.
    std::vector<ContainerDepotDemurrageStay> getContainerDepotDemurrageStays(const QString& tenantId) const;
    // Gates a container out (number "ICD-CNT-", status "gated_out_cleared") and receipts its stay
    // (copied to outDocument); with the gate on, only against a customs release reference.
    bool releaseContainerAndBillDemurrage(const QString& tenantId, ContainerDepotDemurrageStay& stay,
                                          bool enforceComplianceGate, const QString& paymentMethod,
                                          FinancialDocument* outDocument = nullptr, QString* error = nullptr);

    // Speed governor orders.
    std::vector<FleetGpsSpeedGovernorOrder> getFleetGpsGovernorOrders(const QString& tenantId) const;
    SharedRecords<FleetGpsSpeedGovernorOrder> sharedFleetGpsGovernorOrders(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "M-Pesa") for the fitting plus the telematics year, once the
    // tamper seal is verified and the calibration certificate is given.
    bool sealGovernorAndBillTelematics(const QString& tenantId, FleetGpsSpeedGovernorOrder& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);

    // Forensic litigation engagements.
    std::vector<ForensicLitigationEngagement> getForensicLitigationEngagements(const QString& tenantId) const;
    SharedRecords<ForensicLitigationEngagement> sharedForensicLitigationEngagements(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the hours (at least one) at the rate
    // plus the court fee, once the engagement is signed and the affidavit's filing reference given.
    bool fileAffidavitAndBillForensic(const QString& tenantId, ForensicLitigationEngagement& record,
                                      bool enforceComplianceGate, const QString& paymentMethod,
                                      FinancialDocument* outDocument, QString* error);

    // Heavy crane hire jobs.
    std::vector<HeavyCraneRiggingJob> getHeavyCraneRiggingJobs(const QString& tenantId) const;
    SharedRecords<HeavyCraneRiggingJob> sharedHeavyCraneRiggingJobs(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the boom hours (at least one) at the rate plus
    // mobilisation, once the lifting-gear certificate and lift plan are signed and referenced.
    bool verifyDoshLiftAndBillCrane(const QString& tenantId, HeavyCraneRiggingJob& record, bool enforceComplianceGate,
                                    const QString& paymentMethod, FinancialDocument* outDocument, QString* error);

    // Heavy plant hire contracts.
    std::vector<HeavyPlantWetDryHireContract> getHeavyPlantHireContracts(const QString& tenantId) const;
    // Closes a hire (number "CRN-HIR-"; "wet_hire" exactly is wet, anything else dry) with an
    // "unpaid" invoice of the hours, the low-loader and the diesel charged back (copied to
    // invoiceOut).
    bool closeAndBillHeavyPlantHireContract(const QString& tenantId, HeavyPlantWetDryHireContract& contract,
                                            FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);

    // Berth stays.
    std::vector<MarinaYachtBerthStay> getMarinaYachtBerthStays(const QString& tenantId) const;
    SharedRecords<MarinaYachtBerthStay> sharedMarinaYachtBerthStays(const QString& tenantId) const;
    // A paid receipt for mooring, shore power and haul-out, once the harbour master's clearance is given.
    bool settleMarinaBerthAndClearDeparture(const QString& tenantId, MarinaYachtBerthStay& record,
                                            bool enforceComplianceGate, const QString& paymentMethod,
                                            FinancialDocument* outDocument, QString* error);

    // Dredging and piling jobs.
    std::vector<MarineDredgingPilingJob> getMarineDredgingPilingJobs(const QString& tenantId) const;
    SharedRecords<MarineDredgingPilingJob> sharedMarineDredgingPilingJobs(const QString& tenantId) const;
    // An unpaid invoice for the cubic metres (at least one) at the rate plus mobilisation, once the
    // channel reaches at least 14.0 m below chart datum under the hydrographer's sign-off.
    bool verifyBathymetryAndInvoiceDredging(const QString& tenantId, MarineDredgingPilingJob& record,
                                            bool enforceComplianceGate, FinancialDocument* outDocument,
                                            QString* error);

    // Bunkering orders.
    std::vector<MarineShipBunkeringOrder> getMarineShipBunkeringOrders(const QString& tenantId) const;
    SharedRecords<MarineShipBunkeringOrder> sharedMarineShipBunkeringOrders(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the tons (at least half a ton) at the price
    // plus ship stores, once the delivery note is signed and the port clearance reference is given.
    bool signBdnAndBillShipBunkering(const QString& tenantId, MarineShipBunkeringOrder& record,
                                     bool enforceComplianceGate, const QString& paymentMethod,
                                     FinancialDocument* outDocument, QString* error);

    // Locomotive overhaul jobs.
    std::vector<RailwayLocomotiveOverhaulJob> getRailwayLocomotiveJobs(const QString& tenantId) const;
    SharedRecords<RailwayLocomotiveOverhaulJob> sharedRailwayLocomotiveJobs(const QString& tenantId) const;
    // An unpaid invoice for the axles (at least one) at the rate plus the NDT and wheel-turning fee,
    // once the zero-flaw report is signed off and the sign-off reference is given.
    bool verifyUltrasonicAndInvoiceLoco(const QString& tenantId, RailwayLocomotiveOverhaulJob& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Rider cash-on-delivery remittances.
    std::vector<RiderCodRemittanceSheet> getRiderCodRemittances(const QString& tenantId) const;
    // Reconciles a run (number "COD-RDR-", settlement "MER-SET-" and the number), refused while the
    // rider hands in more than 0.01 short of what was collected, with a receipt of the delivery fee
    // to the merchant (copied to receiptOut).
    bool reconcileRiderCodAndSettleMerchant(const QString& tenantId, RiderCodRemittanceSheet& sheet,
                                            const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                            QString* error = nullptr);

    // Tow dispatches.
    std::vector<RoadsideTowRecoveryDispatch> getRoadsideTowDispatches(const QString& tenantId) const;
    SharedRecords<RoadsideTowRecoveryDispatch> sharedRoadsideTowDispatches(const QString& tenantId) const;
    // The recovery billed to the insurer on an unpaid invoice, or paid on a receipt.
    bool dispatchAndBillTowRecovery(const QString& tenantId, RoadsideTowRecoveryDispatch& record,
                                    const QString& paymentMethod, FinancialDocument* outDocument, QString* error);

    // Safari and vessel tour manifests.
    std::vector<SafariVesselTourManifest> getSafariVesselTourManifests(const QString& tenantId) const;
    // Clears a departure (number "SAF-MNF-"), never more passengers than seats, with a receipt of
    // the seats and the party's levy (copied to receiptOut).
    bool bookAndClearSafariVesselManifest(const QString& tenantId, SafariVesselTourManifest& manifest,
                                          const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                          QString* error = nullptr);

    // School bus passes.
    std::vector<SchoolBusTransportPass> getSchoolBusTransportPasses(const QString& tenantId) const;
    SharedRecords<SchoolBusTransportPass> sharedSchoolBusTransportPasses(const QString& tenantId) const;
    // A pass with what was paid receipted up to its tariff (none for 0.01 or less), boarding
    // refused while a balance remains unless the gate is off.
    bool issueSchoolBusPassAndVerifyBoarding(const QString& tenantId, SchoolBusTransportPass& record,
                                             bool enforceComplianceGate, const QString& paymentMethod,
                                             FinancialDocument* outDocument, QString* error);

    // Dry-dock jobs.
    std::vector<YachtSlipwayDryDockJob> getYachtSlipwayDryDockJobs(const QString& tenantId) const;
    SharedRecords<YachtSlipwayDryDockJob> sharedYachtSlipwayDryDockJobs(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the whole days (at least one) at the
    // rate plus antifouling, once the hull survey is signed and the seaworthiness reference given.
    bool certifyKmaAndBillDryDock(const QString& tenantId, YachtSlipwayDryDockJob& record,
                                  bool enforceComplianceGate, const QString& paymentMethod,
                                  FinancialDocument* outDocument, QString* error);
};

} // namespace zuvenika
