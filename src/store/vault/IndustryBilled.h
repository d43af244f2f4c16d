// VaultDatabase members: the industry families on their policy records (store/families/industry/).
// Those billed once their compliance gate is met: each operation checks the main party and the amount, then, when
// enforceComplianceGate is set, the family's gate; it numbers and fills the record, issues its
// document (copied to outDocument), writes its audit event and keeps the record first, all in one
// commit, or changes nothing and answers false with the reason in error. The record is completed
// in place on success only. An empty tenant id means the current tenant.
// Included inside the class by store/VaultDatabase.h (in its public part); not a header of its own.

    // Quarry blasts, newest first; empty when nothing is stored or it cannot be read.
    std::vector<QuarryBlastingOperationJob> getQuarryBlastingOperationJobs(const QString& tenantId) const;
    SharedRecords<QuarryBlastingOperationJob> sharedQuarryBlastingOperationJobs(const QString& tenantId) const;
    // An unpaid invoice for the emulsion (at least 10 kg) and the fee, once the peak vibration is
    // at most 12 mm/s and a blaster permit is given.
    bool verifySeismoAndInvoiceQuarryBlast(const QString& tenantId, QuarryBlastingOperationJob& record,
                                           bool enforceComplianceGate, FinancialDocument* outDocument,
                                           QString* error);
    // Hearing-aid orders, newest first; empty when nothing is stored or it cannot be read.
    std::vector<AudiologyHearingAidOrder> getAudiologyHearingAidOrders(const QString& tenantId) const;
    SharedRecords<AudiologyHearingAidOrder> sharedAudiologyHearingAidOrders(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "M-Pesa") for the aids and the fee, once the audiogram is
    // signed and the audiologist's reference given.
    bool verifyAudiogramAndBillHearingAid(const QString& tenantId, AudiologyHearingAidOrder& record,
                                          bool enforceComplianceGate, const QString& paymentMethod,
                                          FinancialDocument* outDocument, QString* error);
    // Satellite link jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<VsatSatelliteBackhaulJob> getVsatSatelliteBackhaulJobs(const QString& tenantId) const;
    SharedRecords<VsatSatelliteBackhaulJob> sharedVsatSatelliteBackhaulJobs(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the terminals and the fee, once the
    // RF link margin reaches 6 dB and the frequency licence is given.
    bool verifyRfMarginAndBillVsat(const QString& tenantId, VsatSatelliteBackhaulJob& record,
                                   bool enforceComplianceGate, const QString& paymentMethod,
                                   FinancialDocument* outDocument, QString* error);
    // Ready-mix batch tickets, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ReadyMixConcreteBatchTicket> getReadyMixConcreteTickets(const QString& tenantId) const;
    SharedRecords<ReadyMixConcreteBatchTicket> sharedReadyMixConcreteTickets(const QString& tenantId) const;
    // An unpaid invoice for the volume at its rate and the pump (its own line above 0.01), once the
    // site, volume and rate are given and the slump is within 50 to 150 mm; the gate always applies.
    bool dispatchReadyMixBatchWithSlumpGate(const QString& tenantId, ReadyMixConcreteBatchTicket& ticket,
                                            FinancialDocument* invoice, QString* error);

    // The hotel's room folios, newest first; empty when nothing is stored or it cannot be read.
    std::vector<HotelGuestRoomFolio> getHotelRoomFolios(const QString& tenantId) const;
    // The same folios shared with the store's cache, for a desk that only shows them.
    SharedRecords<HotelGuestRoomFolio> sharedHotelRoomFolios(const QString& tenantId) const;
    // Opens a folio "checked_in" (room, guest and a tariff above 0.005 required; at least one night),
    // with a paid receipt for a deposit above 0.005 (its number in deposit_receipt_number), by the
    // method given ("M-Pesa" when none), the deposit held for the guest until the checkout, and the
    // audit event "hotel_folio_checkin", in one commit; the folio is completed in place.
    bool checkInHotelGuestFolio(const QString& tenantId, HotelGuestRoomFolio& folio, const QString& paymentMethod,
                                QString* error = nullptr);
    bool checkInHotelGuestFolio(const QString& tenantId, HotelGuestRoomFolio& folio, QString* error = nullptr)
    {
        return checkInHotelGuestFolio(tenantId, folio, QString(), error);
    }
    // Adds the nights (1 or more) and the charge (above 0) to a "checked_in" folio, with the audit
    // event "hotel_folio_night_audit"; nothing to add still audits.
    bool postHotelNightAuditOrCharge(const QString& tenantId, const QString& folioId, int extraNights,
                                     double extraCharge, QString* error = nullptr);
    // Closes a folio not yet checked out with a paid receipt (paymentMethod, else "M-Pesa") for the
    // stay less a receipted deposit (copied to receiptOut), and the audit event "hotel_folio_checkout",
    // in one commit: a receipt that cannot be saved leaves the folio open.
    bool checkoutHotelGuestFolio(const QString& tenantId, const QString& folioId, const QString& paymentMethod,
                                 FinancialDocument* receiptOut, QString* error = nullptr);

    // Battery swap tickets, newest first; empty when nothing is stored or it cannot be read.
    std::vector<EvBatterySwapStationLog> getEvBatterySwapLogs(const QString& tenantId) const;
    SharedRecords<EvBatterySwapStationLog> sharedEvBatterySwapLogs(const QString& tenantId) const;
    // An unpaid invoice for the swaps (at least one) at the fee per swap, once the pack's state of
    // health is at least 70 %.
    bool verifySohAndInvoiceBatterySwap(const QString& tenantId, EvBatterySwapStationLog& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Land survey jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<LandSurveyDeedPlanJob> getLandSurveyDeedJobs(const QString& tenantId) const;
    SharedRecords<LandSurveyDeedPlanJob> sharedLandSurveyDeedJobs(const QString& tenantId) const;
    // An unpaid invoice for the acres (at least 0.1) at the fee per acre plus the deed-plan fee, once
    // the beacons are verified and the surveyor's ISK sign-off is given.
    bool certifyBeaconsAndInvoiceSurvey(const QString& tenantId, LandSurveyDeedPlanJob& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Cold storage tickets, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ColdStoragePalletBillingLog> getColdStoragePalletLogs(const QString& tenantId) const;
    SharedRecords<ColdStoragePalletBillingLog> sharedColdStoragePalletLogs(const QString& tenantId) const;
    // An unpaid invoice for the pallet-days (each count at least 1) and the blast-freeze fee, once
    // the core temperature is at most -18.0 °C.
    bool verifyCoreTempAndBillColdStorage(const QString& tenantId, ColdStoragePalletBillingLog& record,
                                          bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Calibration jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<MetrologyCalibrationCertJob> getMetrologyCalibrationJobs(const QString& tenantId) const;
    SharedRecords<MetrologyCalibrationCertJob> sharedMetrologyCalibrationJobs(const QString& tenantId) const;
    // An unpaid invoice for the instruments (at least one) at the fee each, once they passed
    // tolerance and the traceability reference is given.
    bool certifyIso17025AndInvoice(const QString& tenantId, MetrologyCalibrationCertJob& record,
                                   bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Seedling batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SeedlingNurseryTrayBatch> getSeedlingNurseryBatches(const QString& tenantId) const;
    SharedRecords<SeedlingNurseryTrayBatch> sharedSeedlingNurseryBatches(const QString& tenantId) const;
    // An unpaid invoice for the trays (at least one) at the price each, once the batch passed its
    // disease-free check and the KEPHIS certificate is given.
    bool certifyPhytoAndInvoiceSeedlings(const QString& tenantId, SeedlingNurseryTrayBatch& record,
                                         bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Fire safety service jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<FireSafetyServiceCertJob> getFireSafetyServiceJobs(const QString& tenantId) const;
    SharedRecords<FireSafetyServiceCertJob> sharedFireSafetyServiceJobs(const QString& tenantId) const;
    // An unpaid invoice for the cylinders (at least one) at the fee each, once they passed the
    // hydrostatic test and the county fire certificate is given.
    bool certifyFireSafetyAndInvoice(const QString& tenantId, FireSafetyServiceCertJob& record,
                                     bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Grain silo lots, newest first; empty when nothing is stored or it cannot be read.
    std::vector<GrainSiloConditioningLot> getGrainSiloConditioningLots(const QString& tenantId) const;
    SharedRecords<GrainSiloConditioningLot> sharedGrainSiloConditioningLots(const QString& tenantId) const;
    // An unpaid invoice for the tons (at least half a ton) at the rate per ton, once the lab reads
    // aflatoxin at most 10.0 ppb and moisture at most 13.5 %.
    bool verifyLabAndBillGrainSiloLot(const QString& tenantId, GrainSiloConditioningLot& record,
                                      bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Payment certificates, newest first; empty when nothing is stored or it cannot be read.
    std::vector<BuildingContractorIpcCert> getBuildingContractorIpcs(const QString& tenantId) const;
    SharedRecords<BuildingContractorIpcCert> sharedBuildingContractorIpcs(const QString& tenantId) const;
    // An unpaid invoice for the works and variations less the retention (held at 0 to 25 %), once a
    // quantity surveyor's sign-off is given.
    bool certifyAndInvoiceBuildingIpc(const QString& tenantId, BuildingContractorIpcCert& record,
                                      bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Releases the retention held on the certificate with the id, once a completion certificate
    // reference is given (always asked): an unpaid invoice for it (copied to outDocument) when it is
    // above 0.01, else "ZERO-RETENTION"; a certificate is released once. One commit.
    bool releaseDlpRetentionAndBill(const QString& tenantId, const QString& recordId, const QString& referenceText,
                                    FinancialDocument* outDocument, QString* error);
    // Quarry dispatch tickets, newest first; empty when nothing is stored or it cannot be read.
    std::vector<QuarryAggregateDispatchTicket> getQuarryDispatchTickets(const QString& tenantId) const;
    SharedRecords<QuarryAggregateDispatchTicket> sharedQuarryDispatchTickets(const QString& tenantId) const;
    // An unpaid invoice for the net tonnes at the rate, the royalty cess on its own line above 0.01,
    // once the weighbridge certificate is given.
    bool weighAndInvoiceQuarryDispatch(const QString& tenantId, QuarryAggregateDispatchTicket& record,
                                       bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Advocate client matters, newest first; empty when nothing is stored or it cannot be read.
    std::vector<AdvocateClientTrustMatter> getAdvocateTrustMatters(const QString& tenantId) const;
    SharedRecords<AdvocateClientTrustMatter> sharedAdvocateTrustMatters(const QString& tenantId) const;
    // An unpaid fee note for the scale fee and the disbursements, once the practising certificate is
    // given; the trust money held and what remains of it are shown in the notes only.
    bool openMatterAndBillAdvocateFeeNote(const QString& tenantId, AdvocateClientTrustMatter& record,
                                          bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Colocation months, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ColocationDataCenterLease> getColocationDataCenterLeases(const QString& tenantId) const;
    SharedRecords<ColocationDataCenterLease> sharedColocationDataCenterLeases(const QString& tenantId) const;
    // An unpaid invoice for the rack fee and the metered power less the SLA credit, the status
    // saying whether the credit was taken; no gate.
    bool billColocationRackAndSlaUptime(const QString& tenantId, ColocationDataCenterLease& record,
                                        FinancialDocument* outDocument, QString* error);
    // Glazing orders, newest first; empty when nothing is stored or it cannot be read.
    std::vector<GlassAluminumFabOrder> getGlassAluminumFabOrders(const QString& tenantId) const;
    SharedRecords<GlassAluminumFabOrder> sharedGlassAluminumFabOrders(const QString& tenantId) const;
    // An unpaid invoice for the area with its offcut margin at the installed rate, on a line of that
    // area, once the safety glass is certified.
    bool certifyAndInvoiceGlassFabOrder(const QString& tenantId, GlassAluminumFabOrder& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Site maintenance visits, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SiteMaintenanceDosingContract> getSiteMaintenanceDosingLogs(const QString& tenantId) const;
    SharedRecords<SiteMaintenanceDosingContract> sharedSiteMaintenanceDosingLogs(const QString& tenantId) const;
    // An unpaid invoice for the retainer and the dosing materials, once the dosing passed and the
    // supervisor signed the site off.
    bool logMaintenanceDosingAndInvoice(const QString& tenantId, SiteMaintenanceDosingContract& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // E-waste manifests, newest first; empty when nothing is stored or it cannot be read.
    std::vector<EwasteItadManifest> getEwasteItadManifests(const QString& tenantId) const;
    SharedRecords<EwasteItadManifest> sharedEwasteItadManifests(const QString& tenantId) const;
    // An unpaid invoice for the weight (at least 1 kg) at the fee per kilogram, once the wipe is
    // certified and the permit cleared.
    bool certifyWipeAndInvoiceEwasteLot(const QString& tenantId, EwasteItadManifest& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Fabrication jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CncFabBureauJobOrder> getCncFabBureauJobs(const QString& tenantId) const;
    SharedRecords<CncFabBureauJobOrder> sharedCncFabBureauJobs(const QString& tenantId) const;
    // An unpaid invoice for the hours (at least 0.25) at the rate and the material fee, once the
    // tolerance inspection passed and the inspector signed it off.
    bool inspectToleranceAndInvoiceCncJob(const QString& tenantId, CncFabBureauJobOrder& record,
                                          bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Air waybills, newest first; empty when nothing is stored or it cannot be read.
    std::vector<AirFreightAwbShipment> getAirFreightAwbShipments(const QString& tenantId) const;
    SharedRecords<AirFreightAwbShipment> sharedAirFreightAwbShipments(const QString& tenantId) const;
    // A paid receipt for the chargeable weight's freight with its fuel surcharge (0 to 50 %) and the
    // screening fee, once X-ray screening is cleared.
    bool screenAndBillAirFreightAwb(const QString& tenantId, AirFreightAwbShipment& record, bool enforceComplianceGate,
                                    const QString& paymentMethod, FinancialDocument* outDocument, QString* error);
    // Berth stays, newest first; empty when nothing is stored or it cannot be read.
    std::vector<MarinaYachtBerthStay> getMarinaYachtBerthStays(const QString& tenantId) const;
    SharedRecords<MarinaYachtBerthStay> sharedMarinaYachtBerthStays(const QString& tenantId) const;
    // A paid receipt for mooring, shore power and haul-out, once the harbour master's clearance is given.
    bool settleMarinaBerthAndClearDeparture(const QString& tenantId, MarinaYachtBerthStay& record,
                                            bool enforceComplianceGate, const QString& paymentMethod,
                                            FinancialDocument* outDocument, QString* error);
    // Lodge folios, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SafariLodgeGuestFolio> getSafariLodgeFolios(const QString& tenantId) const;
    SharedRecords<SafariLodgeGuestFolio> sharedSafariLodgeFolios(const QString& tenantId) const;
    // A paid receipt of the stay, the park levy and the extras, each on its line.
    bool settleSafariLodgeFolio(const QString& tenantId, SafariLodgeGuestFolio& record, const QString& paymentMethod,
                                FinancialDocument* outDocument, QString* error);
    // Charging sessions, newest first; empty when nothing is stored or it cannot be read.
    std::vector<EvChargingStationSession> getEvChargingSessions(const QString& tenantId) const;
    SharedRecords<EvChargingStationSession> sharedEvChargingSessions(const QString& tenantId) const;
    // A paid receipt of the kWh at the tariff and the idle minutes beyond the grace period.
    bool settleEvChargingSession(const QString& tenantId, EvChargingStationSession& record,
                                 const QString& paymentMethod, FinancialDocument* outDocument, QString* error);
    // Aviation handling tickets, newest first; empty when nothing is stored or it cannot be read.
    std::vector<AviationFboGroundHandlingTicket> getAviationFboTickets(const QString& tenantId) const;
    SharedRecords<AviationFboGroundHandlingTicket> sharedAviationFboTickets(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless a method is given) of fuel, hangar and apron handling,
    // once the fuel water test passed and the flight plan is cleared.
    bool clearAndBillAviationFboHandling(const QString& tenantId, AviationFboGroundHandlingTicket& record,
                                         bool enforceComplianceGate, const QString& paymentMethod,
                                         FinancialDocument* outDocument, QString* error);
    // School bus passes, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SchoolBusTransportPass> getSchoolBusTransportPasses(const QString& tenantId) const;
    SharedRecords<SchoolBusTransportPass> sharedSchoolBusTransportPasses(const QString& tenantId) const;
    // A pass with what was paid receipted up to its tariff (none for 0.01 or less), boarding
    // refused while a balance remains unless the gate is off.
    bool issueSchoolBusPassAndVerifyBoarding(const QString& tenantId, SchoolBusTransportPass& record,
                                             bool enforceComplianceGate, const QString& paymentMethod,
                                             FinancialDocument* outDocument, QString* error);
    // Tow dispatches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<RoadsideTowRecoveryDispatch> getRoadsideTowDispatches(const QString& tenantId) const;
    SharedRecords<RoadsideTowRecoveryDispatch> sharedRoadsideTowDispatches(const QString& tenantId) const;
    // The recovery billed to the insurer on an unpaid invoice, or paid on a receipt.
    bool dispatchAndBillTowRecovery(const QString& tenantId, RoadsideTowRecoveryDispatch& record,
                                    const QString& paymentMethod, FinancialDocument* outDocument, QString* error);
    // Donor entries, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ChurchNgoDonorLedgerEntry> getChurchNgoDonorEntries(const QString& tenantId) const;
    // The same entries shared with the store's cache, for a desk that shows a screen of them.
    SharedRecords<ChurchNgoDonorLedgerEntry> sharedChurchNgoDonorEntries(const QString& tenantId) const;
    // An entry with its gift receipted tax-exempt (none for 0.01 or less) and its pledge's status.
    bool recordDonorContributionOrPledge(const QString& tenantId, ChurchNgoDonorLedgerEntry& record,
                                         const QString& paymentMethod, FinancialDocument* outDocument, QString* error);

    // Carpet and rug cleaning tickets, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CarpetRugCleaningTicket> getCarpetRugCleaningTickets(const QString& tenantId) const;
    SharedRecords<CarpetRugCleaningTicket> sharedCarpetRugCleaningTickets(const QString& tenantId) const;
    // A paid receipt for the area (at least one square foot) at the rate plus the stain treatment,
    // once the pre-wash inspection is signed.
    bool intakeVerifyAndBillCarpetRug(const QString& tenantId, CarpetRugCleaningTicket& record,
                                      bool enforceComplianceGate, const QString& paymentMethod,
                                      FinancialDocument* outDocument, QString* error);
    // Golf tee bookings, newest first; empty when nothing is stored or it cannot be read.
    std::vector<GolfCountryClubTeeBooking> getGolfClubTeeBookings(const QString& tenantId) const;
    SharedRecords<GolfCountryClubTeeBooking> sharedGolfClubTeeBookings(const QString& tenantId) const;
    // A paid receipt for the players (at least one) at the green fee plus the caddie and buggy
    // charge, once the handicap card is verified.
    bool checkInAndBillGolfTeeTime(const QString& tenantId, GolfCountryClubTeeBooking& record,
                                   bool enforceComplianceGate, const QString& paymentMethod,
                                   FinancialDocument* outDocument, QString* error);
    // Pet boarding stays, newest first; empty when nothing is stored or it cannot be read.
    std::vector<PetBoardingKennelStay> getPetBoardingKennelStays(const QString& tenantId) const;
    SharedRecords<PetBoardingKennelStay> sharedPetBoardingKennelStays(const QString& tenantId) const;
    // A paid receipt for the nights (at least one) at the nightly rate plus grooming, once the
    // vaccination clearance is verified.
    bool checkInAndBillPetBoarding(const QString& tenantId, PetBoardingKennelStay& record, bool enforceComplianceGate,
                                   const QString& paymentMethod, FinancialDocument* outDocument, QString* error);
    // Music studio sessions, newest first; empty when nothing is stored or it cannot be read.
    std::vector<MusicStudioSessionBooking> getMusicStudioSessions(const QString& tenantId) const;
    SharedRecords<MusicStudioSessionBooking> sharedMusicStudioSessions(const QString& tenantId) const;
    // A paid receipt for the hours (at least one) at the studio rate plus the mastering fee; the
    // session is stored with its stems held back, whatever the caller gave.
    bool bookAndBillMusicStudioSession(const QString& tenantId, MusicStudioSessionBooking& record,
                                       const QString& paymentMethod, FinancialDocument* outDocument, QString* error);
    // The session's stems released on the client's sign-off (trimmed, refused blank before the
    // session is looked up), the session changed in its place; no document.
    bool releaseSignedMasterStems(const QString& tenantId, const QString& recordId, const QString& referenceText,
                                  QString* error);
    // Signage orders, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SignageLedFabOrder> getSignageLedFabOrders(const QString& tenantId) const;
    SharedRecords<SignageLedFabOrder> sharedSignageLedFabOrders(const QString& tenantId) const;
    // A paid receipt for the area (at least half a square metre) at the rate plus the LED bill of
    // materials, once wind load and electrical safety are signed off.
    bool certifyAndBillSignageOrder(const QString& tenantId, SignageLedFabOrder& record, bool enforceComplianceGate,
                                    const QString& paymentMethod, FinancialDocument* outDocument, QString* error);
    // Pump and HVAC commissioning jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<HvacPumpCommissioningJob> getHvacPumpCommissionings(const QString& tenantId) const;
    SharedRecords<HvacPumpCommissioningJob> sharedHvacPumpCommissionings(const QString& tenantId) const;
    // A paid receipt for the labour and the consumables, once the load test passed and the EBK
    // engineer signed off.
    bool verifyLoadTestAndBillCommissioning(const QString& tenantId, HvacPumpCommissioningJob& record,
                                            bool enforceComplianceGate, const QString& paymentMethod,
                                            FinancialDocument* outDocument, QString* error);
    // Lift maintenance contracts, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ElevatorLiftAmcContract> getElevatorLiftAmcContracts(const QString& tenantId) const;
    SharedRecords<ElevatorLiftAmcContract> sharedElevatorLiftAmcContracts(const QString& tenantId) const;
    // A paid receipt of one line, the units (at least one) at the monthly retainer, once the safety
    // brakes and interlocks passed and the DOSH certificate is given.
    bool inspectDoshAndBillLiftAmc(const QString& tenantId, ElevatorLiftAmcContract& record, bool enforceComplianceGate,
                                   const QString& paymentMethod, FinancialDocument* outDocument, QString* error);
    // Drone spray missions, newest first; empty when nothing is stored or it cannot be read.
    std::vector<AgriDroneSprayMission> getAgriDroneSprayMissions(const QString& tenantId) const;
    SharedRecords<AgriDroneSprayMission> sharedAgriDroneSprayMissions(const QString& tenantId) const;
    // A paid receipt for the acres (at least one) at the rate plus the handling fee, once the
    // airspace is cleared and the KCAA pilot licence is given.
    bool verifyRpaAndBillDroneMission(const QString& tenantId, AgriDroneSprayMission& record,
                                      bool enforceComplianceGate, const QString& paymentMethod,
                                      FinancialDocument* outDocument, QString* error);

    // Sports academy enrolments, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SportsAcademyEnrollment> getSportsAcademyEnrollments(const QString& tenantId) const;
    SharedRecords<SportsAcademyEnrollment> sharedSportsAcademyEnrollments(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "M-Pesa") for the coaching fee plus the kit bundle, once
    // the medical fitness and the guardian's waiver are signed.
    bool verifyMedicalAndEnrollAthlete(const QString& tenantId, SportsAcademyEnrollment& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);
    // Biomedical waste autoclave lots, newest first; empty when nothing is stored or it cannot be read.
    std::vector<BiomedicalWasteAutoclaveLot> getBiomedicalWasteLots(const QString& tenantId) const;
    SharedRecords<BiomedicalWasteAutoclaveLot> sharedBiomedicalWasteLots(const QString& tenantId) const;
    // An unpaid invoice for the kilograms (at least one) at the fee, once the spore test passed and
    // the NEMA destruction certificate is given.
    bool verifySporeTestAndInvoiceBioWaste(const QString& tenantId, BiomedicalWasteAutoclaveLot& record,
                                           bool enforceComplianceGate, FinancialDocument* outDocument,
                                           QString* error);
    // Safety training cohorts, newest first; empty when nothing is stored or it cannot be read.
    std::vector<OshSafetyTrainingCohort> getOshSafetyTrainingCohorts(const QString& tenantId) const;
    SharedRecords<OshSafetyTrainingCohort> sharedOshSafetyTrainingCohorts(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "M-Pesa") for the trainees (at least one) at the fee, once
    // the practical is passed and the trainer's accreditation is given.
    bool certifyCohortAndBillOshTraining(const QString& tenantId, OshSafetyTrainingCohort& record,
                                         bool enforceComplianceGate, const QString& paymentMethod,
                                         FinancialDocument* outDocument, QString* error);
    // Car dealership deals, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CarDealershipSalesDeal> getCarDealershipDeals(const QString& tenantId) const;
    SharedRecords<CarDealershipSalesDeal> sharedCarDealershipDeals(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the list price less the trade-in,
    // once the logbook transfer is verified and the chassis inspection is given.
    bool verifyNtsaAndReleaseVehicleDeal(const QString& tenantId, CarDealershipSalesDeal& record,
                                         bool enforceComplianceGate, const QString& paymentMethod,
                                         FinancialDocument* outDocument, QString* error);
    // Dye house batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<TextileDyeHouseMillBatch> getTextileDyeHouseBatches(const QString& tenantId) const;
    SharedRecords<TextileDyeHouseMillBatch> sharedTextileDyeHouseBatches(const QString& tenantId) const;
    // An unpaid invoice for the yards (at least ten) at the rate, once the wash colourfastness grade
    // is at least 4.0.
    bool verifyColorfastAndInvoiceDyeBatch(const QString& tenantId, TextileDyeHouseMillBatch& record,
                                           bool enforceComplianceGate, FinancialDocument* outDocument,
                                           QString* error);
    // Water lab orders, newest first; empty when nothing is stored or it cannot be read.
    std::vector<EnvironmentalWaterLabOrder> getEnvironmentalWaterLabOrders(const QString& tenantId) const;
    SharedRecords<EnvironmentalWaterLabOrder> sharedEnvironmentalWaterLabOrders(const QString& tenantId) const;
    // An unpaid invoice for the samples (at least one) at the suite fee, once the pH is within 6.5 to
    // 8.5, the discharge limit passed and the lead chemist signed.
    bool verifyNemaLimitsAndInvoiceLab(const QString& tenantId, EnvironmentalWaterLabOrder& record,
                                       bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Speed governor orders, newest first; empty when nothing is stored or it cannot be read.
    std::vector<FleetGpsSpeedGovernorOrder> getFleetGpsGovernorOrders(const QString& tenantId) const;
    SharedRecords<FleetGpsSpeedGovernorOrder> sharedFleetGpsGovernorOrders(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "M-Pesa") for the fitting plus the telematics year, once the
    // tamper seal is verified and the calibration certificate is given.
    bool sealGovernorAndBillTelematics(const QString& tenantId, FleetGpsSpeedGovernorOrder& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);
    // Audit and tax engagements, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CpaAuditTaxEngagement> getCpaAuditTaxEngagements(const QString& tenantId) const;
    SharedRecords<CpaAuditTaxEngagement> sharedCpaAuditTaxEngagements(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the retainer plus the tax and
    // secretarial fee, once the working papers are cleared and the partner signed.
    bool signIcpakAndBillAuditEngagement(const QString& tenantId, CpaAuditTaxEngagement& record,
                                         bool enforceComplianceGate, const QString& paymentMethod,
                                         FinancialDocument* outDocument, QString* error);
    // Packaging print runs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<PackagingPrintRunOrder> getPackagingPrintRunOrders(const QString& tenantId) const;
    SharedRecords<PackagingPrintRunOrder> sharedPackagingPrintRunOrders(const QString& tenantId) const;
    // An unpaid invoice of one line for the units (at least 100) at the price plus the setup, once the
    // ink-migration test passed and the packaging certificate is given.
    bool verifyFoodGradeAndInvoicePrintRun(const QString& tenantId, PackagingPrintRunOrder& record,
                                           bool enforceComplianceGate, FinancialDocument* outDocument,
                                           QString* error);

    // Weld test orders, newest first; empty when nothing is stored or it cannot be read.
    std::vector<IndustrialWeldingNdtOrder> getIndustrialWeldingNdtOrders(const QString& tenantId) const;
    SharedRecords<IndustrialWeldingNdtOrder> sharedIndustrialWeldingNdtOrders(const QString& tenantId) const;
    // An unpaid invoice for the joints (at least one) at the fee each, once the Level-II test passed
    // and the inspector's reference is given.
    bool verifyNdtAndInvoiceWeldOrder(const QString& tenantId, IndustrialWeldingNdtOrder& record,
                                      bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Event cake orders, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CustomEventCakeOrder> getCustomEventCakeOrders(const QString& tenantId) const;
    SharedRecords<CustomEventCakeOrder> sharedCustomEventCakeOrders(const QString& tenantId) const;
    // A paid receipt for the tiers (at least one) at the price each plus delivery, once the allergen
    // disclosure and the design proof are signed.
    bool confirmAllergenAndBillEventCake(const QString& tenantId, CustomEventCakeOrder& record,
                                         bool enforceComplianceGate, const QString& paymentMethod,
                                         FinancialDocument* outDocument, QString* error);
    // Sprint milestones, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SoftwareSprintUatMilestone> getSoftwareSprintUatMilestones(const QString& tenantId) const;
    SharedRecords<SoftwareSprintUatMilestone> sharedSoftwareSprintUatMilestones(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the hours (at least one) at the rate plus the
    // set-up fee, once the client passed acceptance testing and gave its approval reference.
    bool verifyUatAndBillSoftwareSprint(const QString& tenantId, SoftwareSprintUatMilestone& record,
                                        bool enforceComplianceGate, const QString& paymentMethod,
                                        FinancialDocument* outDocument, QString* error);
    // Soil survey jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<GeotechSoilCoreSurveyJob> getGeotechSoilCoreJobs(const QString& tenantId) const;
    SharedRecords<GeotechSoilCoreSurveyJob> sharedGeotechSoilCoreJobs(const QString& tenantId) const;
    // An unpaid invoice for the drilled metres (at least one) at the rate plus the report fee, once
    // a registered engineer signed the report and its EBK reference is given.
    bool certifyGeotechAndInvoiceReport(const QString& tenantId, GeotechSoilCoreSurveyJob& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Design milestones, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ArchitecturalDesignMilestone> getArchitecturalDesignMilestones(const QString& tenantId) const;
    SharedRecords<ArchitecturalDesignMilestone> sharedArchitecturalDesignMilestones(const QString& tenantId) const;
    // An unpaid invoice for the milestone's percentage (held between 0 and 20) of the budget, once
    // the drawings are approved and the architect's stamp reference is given.
    bool approveBoraqsAndInvoiceDesign(const QString& tenantId, ArchitecturalDesignMilestone& record,
                                       bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Bunkering orders, newest first; empty when nothing is stored or it cannot be read.
    std::vector<MarineShipBunkeringOrder> getMarineShipBunkeringOrders(const QString& tenantId) const;
    SharedRecords<MarineShipBunkeringOrder> sharedMarineShipBunkeringOrders(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the tons (at least half a ton) at the price
    // plus ship stores, once the delivery note is signed and the port clearance reference is given.
    bool signBdnAndBillShipBunkering(const QString& tenantId, MarineShipBunkeringOrder& record,
                                     bool enforceComplianceGate, const QString& paymentMethod,
                                     FinancialDocument* outDocument, QString* error);
    // Hatchery batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<AquacultureHatcheryBatch> getAquacultureHatcheryBatches(const QString& tenantId) const;
    SharedRecords<AquacultureHatcheryBatch> sharedAquacultureHatcheryBatches(const QString& tenantId) const;
    // An unpaid invoice for the fingerlings (at least a hundred) at the price plus the bags, once
    // the transport water holds at least 5.0 mg/L of dissolved oxygen.
    bool verifyOxygenAndInvoiceFingerlings(const QString& tenantId, AquacultureHatcheryBatch& record,
                                           bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Relocation jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CommercialRelocationMoveJob> getCommercialRelocationJobs(const QString& tenantId) const;
    SharedRecords<CommercialRelocationMoveJob> sharedCommercialRelocationJobs(const QString& tenantId) const;
    // A paid receipt for the cubic metres (at least one) at the rate plus insurance, once the client
    // signed the condition inventory before loading.
    bool signInventoryAndBillRelocation(const QString& tenantId, CommercialRelocationMoveJob& record,
                                        bool enforceComplianceGate, const QString& paymentMethod,
                                        FinancialDocument* outDocument, QString* error);
    // Kitchen duct cleaning jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<KitchenExhaustDuctJob> getKitchenExhaustDuctJobs(const QString& tenantId) const;
    SharedRecords<KitchenExhaustDuctJob> sharedKitchenExhaustDuctJobs(const QString& tenantId) const;
    // A paid receipt for the metres (at least one) at the rate plus the pump-out, once the degreasing
    // passed inspection and the fire clearance certificate is given.
    bool certifyNfpaAndBillKitchenDuct(const QString& tenantId, KitchenExhaustDuctJob& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);
    // Drip irrigation projects, newest first; empty when nothing is stored or it cannot be read.
    std::vector<PrecisionDripIrrigationProject> getPrecisionDripIrrigationProjects(const QString& tenantId) const;
    SharedRecords<PrecisionDripIrrigationProject> sharedPrecisionDripIrrigationProjects(const QString& tenantId) const;
    // An unpaid invoice for the acres (at least a quarter) at the cost plus the injector, once the
    // emitter uniformity is at least 85 % and the agronomist signed the handover.
    bool verifyUniformityAndInvoiceIrrigation(const QString& tenantId, PrecisionDripIrrigationProject& record,
                                              bool enforceComplianceGate, FinancialDocument* outDocument,
                                              QString* error);
    // Sworn translation jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SwornTranslationNotaryJob> getSwornTranslationNotaryJobs(const QString& tenantId) const;
    SharedRecords<SwornTranslationNotaryJob> sharedSwornTranslationNotaryJobs(const QString& tenantId) const;
    // A paid receipt for the words (at least one) at the rate plus the stamp fee, once the notary and
    // apostille are verified and the translator's seal is given.
    bool certifyNotaryAndBillTranslation(const QString& tenantId, SwornTranslationNotaryJob& record,
                                         bool enforceComplianceGate, const QString& paymentMethod,
                                         FinancialDocument* outDocument, QString* error);
    // Mineral assay batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<MineralAssayLabBatch> getMineralAssayLabBatches(const QString& tenantId) const;
    SharedRecords<MineralAssayLabBatch> sharedMineralAssayLabBatches(const QString& tenantId) const;
    // An unpaid invoice for the samples (at least one) at the fee plus the bullion certificate, once
    // the custody seal is intact and the chief assayer signed off.
    bool certifyAssayAndInvoiceMinerals(const QString& tenantId, MineralAssayLabBatch& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Biogas digester projects, newest first; empty when nothing is stored or it cannot be read.
    std::vector<BiogasDigesterPlantProject> getBiogasDigesterPlantProjects(const QString& tenantId) const;
    SharedRecords<BiogasDigesterPlantProject> sharedBiogasDigesterPlantProjects(const QString& tenantId) const;
    // An unpaid invoice for the volume (at least 5 m³) at the cost plus the genset and scrubber, once
    // the leak-pressure test passed and the NEMA commissioning reference is given.
    bool certifyPressureAndInvoiceBiogasPlant(const QString& tenantId, BiogasDigesterPlantProject& record,
                                              bool enforceComplianceGate, FinancialDocument* outDocument,
                                              QString* error);
    // Charter flights, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CharterAviationFlightJob> getCharterAviationFlightJobs(const QString& tenantId) const;
    SharedRecords<CharterAviationFlightJob> sharedCharterAviationFlightJobs(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless a method is named) for the block hours (at least half an
    // hour) at the rate plus the fees, once the release to service and the flight plan are given.
    bool clearKcaaAndBillCharterFlight(const QString& tenantId, CharterAviationFlightJob& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);
    // Dialysis and infusion sessions, newest first; empty when nothing is stored or it cannot be read.
    std::vector<DialysisInfusionSessionJob> getDialysisInfusionSessionJobs(const QString& tenantId) const;
    SharedRecords<DialysisInfusionSessionJob> sharedDialysisInfusionSessionJobs(const QString& tenantId) const;
    // A paid receipt for the sessions (one when fewer) at the fee plus the lab and consumables, once
    // the vitals are cleared and the prescription is given.
    bool verifyRxVitalsAndBillTherapySession(const QString& tenantId, DialysisInfusionSessionJob& record,
                                             bool enforceComplianceGate, const QString& paymentMethod,
                                             FinancialDocument* outDocument, QString* error);
    // Grid battery commissioning jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<RovezGridBessCommissionJob> getRovezGridBessJobs(const QString& tenantId) const;
    SharedRecords<RovezGridBessCommissionJob> sharedRovezGridBessJobs(const QString& tenantId) const;
    // An unpaid invoice for the megawatt-hours (at least one) at the rate plus the SCADA and witness
    // fee, once the anti-islanding trip test is signed and the grid witness certificate is given.
    bool verifyIeee1547AndInvoiceBess(const QString& tenantId, RovezGridBessCommissionJob& record,
                                      bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Nut kernel export lots, newest first; empty when nothing is stored or it cannot be read.
    std::vector<NutKernelExportRoastLot> getNutKernelExportRoastLots(const QString& tenantId) const;
    SharedRecords<NutKernelExportRoastLot> sharedNutKernelExportRoastLots(const QString& tenantId) const;
    // An unpaid invoice for the cartons (at least one) at the FOB price plus the laboratory and levy
    // fee, once the peroxide value is at most 5.0 meq/kg and the directorate's certificate is given.
    bool verifyPeroxideAndInvoiceNutLot(const QString& tenantId, NutKernelExportRoastLot& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Bridge post-tension span jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<BridgePostTensionSpanJob> getBridgePostTensionJobs(const QString& tenantId) const;
    SharedRecords<BridgePostTensionSpanJob> sharedBridgePostTensionJobs(const QString& tenantId) const;
    // An unpaid invoice for the spans (at least one) at the rate plus the load test and grouting,
    // once the load-deflection test is signed and the resident engineer's sign-off is given.
    bool verifyDeflectionAndInvoiceBridge(const QString& tenantId, BridgePostTensionSpanJob& record,
                                          bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Edible oil refinery batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<EdibleOilRefineryBatch> getEdibleOilRefineryBatches(const QString& tenantId) const;
    SharedRecords<EdibleOilRefineryBatch> sharedEdibleOilRefineryBatches(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the tonnes (at least one) at the price
    // plus the laboratory fee, once the FFA is at most 0.15 % and the fortification reference is given.
    bool verifyFfaAndBillRefinedOil(const QString& tenantId, EdibleOilRefineryBatch& record,
                                    bool enforceComplianceGate, const QString& paymentMethod,
                                    FinancialDocument* outDocument, QString* error);
    // Cleanroom HEPA validations, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CleanroomHepaValidationJob> getCleanroomHepaValidationJobs(const QString& tenantId) const;
    SharedRecords<CleanroomHepaValidationJob> sharedCleanroomHepaValidationJobs(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the filters (at least one) at the rate
    // plus the particle-count fee, once at most 352,000 particles/m3 are counted and a validator's
    // reference is given.
    bool verifyParticleCountAndBillCleanroom(const QString& tenantId, CleanroomHepaValidationJob& record,
                                             bool enforceComplianceGate, const QString& paymentMethod,
                                             FinancialDocument* outDocument, QString* error);

    // Oil mill batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<EdibleOilMillBatch> getEdibleOilMillBatches(const QString& tenantId) const;
    SharedRecords<EdibleOilMillBatch> sharedEdibleOilMillBatches(const QString& tenantId) const;
    // An unpaid invoice for the drums (at least one) at the price plus the lab fee, once the
    // peroxide value is at most 10.0 meq/kg and the lab COA is given.
    bool verifyPeroxideAndInvoiceOilMill(const QString& tenantId, EdibleOilMillBatch& record,
                                         bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Fibre link jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<FiberOpticOspLinkJob> getFiberOpticOspLinkJobs(const QString& tenantId) const;
    SharedRecords<FiberOpticOspLinkJob> sharedFiberOpticOspLinkJobs(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the metres (at least ten) at the rate
    // plus splicing, once the OTDR loss is at most 0.35 dB/km and the handover is given.
    bool verifyOtdrAndBillFiberOsp(const QString& tenantId, FiberOpticOspLinkJob& record, bool enforceComplianceGate,
                                   const QString& paymentMethod, FinancialDocument* outDocument, QString* error);
    // Seed lots, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CertifiedHybridSeedLot> getCertifiedHybridSeedLots(const QString& tenantId) const;
    SharedRecords<CertifiedHybridSeedLot> sharedCertifiedHybridSeedLots(const QString& tenantId) const;
    // An unpaid invoice for the packets (at least one) at the price plus dressing and tags, once
    // germination is at least 85.0 % and the lot tag is given.
    bool verifyGerminationAndInvoiceSeeds(const QString& tenantId, CertifiedHybridSeedLot& record,
                                          bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Armoured escort assignments, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ArmoredVipCitAssignment> getArmoredVipCitAssignments(const QString& tenantId) const;
    SharedRecords<ArmoredVipCitAssignment> sharedArmoredVipCitAssignments(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the shifts (at least one) at the rate
    // plus the vault insurance, once the guards are licensed and briefed and the clearance is given.
    bool clearPsraAndBillVipEscort(const QString& tenantId, ArmoredVipCitAssignment& record,
                                   bool enforceComplianceGate, const QString& paymentMethod,
                                   FinancialDocument* outDocument, QString* error);
    // Desalination plant jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<WastewaterRoDesalPlantJob> getWastewaterRoDesalPlantJobs(const QString& tenantId) const;
    SharedRecords<WastewaterRoDesalPlantJob> sharedWastewaterRoDesalPlantJobs(const QString& tenantId) const;
    // An unpaid invoice for the capacity (at least 5 m³/day) at the cost plus the skid, once the
    // permeate TDS is at most 500 ppm and the effluent compliance is given.
    bool verifyTdsAndInvoiceRoStpPlant(const QString& tenantId, WastewaterRoDesalPlantJob& record,
                                       bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Asphalt paving sections, newest first; empty when nothing is stored or it cannot be read.
    std::vector<AsphaltRoadPavingSection> getAsphaltRoadPavingSections(const QString& tenantId) const;
    SharedRecords<AsphaltRoadPavingSection> sharedAsphaltRoadPavingSections(const QString& tenantId) const;
    // An unpaid invoice for the area (at least 10 sqm) at the rate plus tack and markings, once the
    // compaction is at least 98.0 % of MDD and the resident engineer signed.
    bool verifyCompactionAndInvoiceAsphalt(const QString& tenantId, AsphaltRoadPavingSection& record,
                                           bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Flour mill batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<FortifiedFlourMillBatch> getFortifiedFlourMillBatches(const QString& tenantId) const;
    SharedRecords<FortifiedFlourMillBatch> sharedFortifiedFlourMillBatches(const QString& tenantId) const;
    // An unpaid invoice for the tonnes (at least one) at the price plus the premix fee, once the
    // micronutrient assay passed and the lot seal is given.
    bool verifyFortificationAndInvoiceFlour(const QString& tenantId, FortifiedFlourMillBatch& record,
                                            bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // IVF cycle cases, newest first; empty when nothing is stored or it cannot be read.
    std::vector<IvfFertilityCycleCase> getIvfFertilityCycleCases(const QString& tenantId) const;
    SharedRecords<IvfFertilityCycleCase> sharedIvfFertilityCycleCases(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "M-Pesa") for the cycles (at least one) at the fee plus the
    // lab and cryo fee, once consent and the double witness are signed and the log is given.
    bool verifyWitnessAndBillIvfCycle(const QString& tenantId, IvfFertilityCycleCase& record,
                                      bool enforceComplianceGate, const QString& paymentMethod,
                                      FinancialDocument* outDocument, QString* error);
    // Transformer service jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<HvTransformerServiceJob> getHvTransformerServiceJobs(const QString& tenantId) const;
    SharedRecords<HvTransformerServiceJob> sharedHvTransformerServiceJobs(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the litres (at least fifty) at the
    // rate plus the tests, once the breakdown voltage is at least 60.0 kV and the EPRA engineer signed.
    bool verifyBdvAndBillHvTransformer(const QString& tenantId, HvTransformerServiceJob& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);
    // Glass bottle furnace batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<GlassBottleFurnaceBatch> getGlassBottleFurnaceBatches(const QString& tenantId) const;
    SharedRecords<GlassBottleFurnaceBatch> sharedGlassBottleFurnaceBatches(const QString& tenantId) const;
    // An unpaid invoice for the pallets (at least one) at the price plus the burst-test fee, once the
    // burst pressure is at least 18.0 bar and the KEBS lot release reference is given.
    bool verifyBurstPressureAndInvoiceGlass(const QString& tenantId, GlassBottleFurnaceBatch& record,
                                            bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Camel milk powder lots, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CamelMilkSprayDryLot> getCamelMilkSprayDryLots(const QString& tenantId) const;
    SharedRecords<CamelMilkSprayDryLot> sharedCamelMilkSprayDryLots(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the tins (at least one) at the price plus the
    // laboratory fee, once the aflatoxin M1 assay is at most 0.05 ppb and the KDB clearance is given.
    bool verifyAflatoxinAndBillMilkPowder(const QString& tenantId, CamelMilkSprayDryLot& record,
                                          bool enforceComplianceGate, const QString& paymentMethod,
                                          FinancialDocument* outDocument, QString* error);
    // Small hydro turbine jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SmallHydroTurbineJob> getSmallHydroTurbineJobs(const QString& tenantId) const;
    SharedRecords<SmallHydroTurbineJob> sharedSmallHydroTurbineJobs(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the turbines (at least one) at the rate plus
    // the penstock fee, once the penstock test and grid sync are signed and EPRA's reference is given.
    bool verifyPenstockAndBillHydroTurbine(const QString& tenantId, SmallHydroTurbineJob& record,
                                           bool enforceComplianceGate, const QString& paymentMethod,
                                           FinancialDocument* outDocument, QString* error);
    // Cotton ginnery export lots, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CottonGinneryExportLot> getCottonGinneryExportLots(const QString& tenantId) const;
    SharedRecords<CottonGinneryExportLot> sharedCottonGinneryExportLots(const QString& tenantId) const;
    // An unpaid invoice for the bales (at least one) at the price plus the grading and levy fee, once
    // the HVI staple length is at least 28.0 mm and the Fibre Directorate's release is given.
    bool verifyStapleAndInvoiceCottonLot(const QString& tenantId, CottonGinneryExportLot& record,
                                         bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Aircraft C-check orders, newest first; empty when nothing is stored or it cannot be read.
    std::vector<AircraftMroCcheckOrder> getAircraftMroCcheckOrders(const QString& tenantId) const;
    SharedRecords<AircraftMroCcheckOrder> sharedAircraftMroCcheckOrders(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the man-hours (at least one) at the rate plus
    // spares and hangar, once the release to service is signed and the engineer's licence is given.
    bool verifyKcaaLaeAndBillMroOrder(const QString& tenantId, AircraftMroCcheckOrder& record,
                                      bool enforceComplianceGate, const QString& paymentMethod,
                                      FinancialDocument* outDocument, QString* error);
    // Cryogenic ISO-tank orders, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CryogenicGasIsoTankOrder> getCryogenicGasIsoTankOrders(const QString& tenantId) const;
    SharedRecords<CryogenicGasIsoTankOrder> sharedCryogenicGasIsoTankOrders(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the tonnes (at least one) at the rate plus the
    // tank lease and valve test, once the relief valve and EPRA's sign-off are given.
    bool verifyPrvAndBillCryogenicTank(const QString& tenantId, CryogenicGasIsoTankOrder& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);
    // Bottled water filling batches, newest first; empty when nothing is stored or it cannot be
    // read. Numbered "BTL-WTR" in a count of their own, beside the micro-plant batches.
    std::vector<BottledWaterFillingBatch> getBottledWaterFillingBatches(const QString& tenantId) const;
    SharedRecords<BottledWaterFillingBatch> sharedBottledWaterFillingBatches(const QString& tenantId) const;
    // An unpaid invoice for the cases (at least one) at the price plus the palletizing and stamp
    // fee, once the coliform count is not above 0 and the batch lab certificate is given.
    bool verifyMicrobialZeroAndInvoiceWater(const QString& tenantId, BottledWaterFillingBatch& record,
                                            bool enforceComplianceGate, FinancialDocument* outDocument,
                                            QString* error);
    // Stage rigging orders, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ConcertStageRiggingOrder> getConcertStageRiggingOrders(const QString& tenantId) const;
    SharedRecords<ConcertStageRiggingOrder> sharedConcertStageRiggingOrders(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the show days (at least one) at the
    // rate plus the generator and crew, once the load test is signed and the safety certificate given.
    bool certifyLoadAndBillStageRigging(const QString& tenantId, ConcertStageRiggingOrder& record,
                                        bool enforceComplianceGate, const QString& paymentMethod,
                                        FinancialDocument* outDocument, QString* error);
    // Herd vaccination jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<LivestockVetVaccinationJob> getLivestockVetVaccinationJobs(const QString& tenantId) const;
    SharedRecords<LivestockVetVaccinationJob> sharedLivestockVetVaccinationJobs(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "M-Pesa") for the head (at least one) at the fee plus the
    // callout, once the vial batch is verified cold and the vet's licence reference given.
    bool verifyKvbAndBillLivestockVet(const QString& tenantId, LivestockVetVaccinationJob& record,
                                      bool enforceComplianceGate, const QString& paymentMethod,
                                      FinancialDocument* outDocument, QString* error);
    // Borehole projects, newest first; empty when nothing is stored or it cannot be read.
    std::vector<BoreholeDrillingProject> getBoreholeDrillingProjects(const QString& tenantId) const;
    SharedRecords<BoreholeDrillingProject> sharedBoreholeDrillingProjects(const QString& tenantId) const;
    // An unpaid invoice for the drilled metres (at least ten) at the rate plus the survey and pump
    // test, once the permit and yield log are confirmed and the permit number given.
    bool verifyWraAndInvoiceBorehole(const QString& tenantId, BoreholeDrillingProject& record,
                                     bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Carbon offset batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CarbonCreditMrvBatch> getCarbonCreditMrvBatches(const QString& tenantId) const;
    SharedRecords<CarbonCreditMrvBatch> sharedCarbonCreditMrvBatches(const QString& tenantId) const;
    // An unpaid invoice for the verified tonnes (at least one) at the price plus the MRV fee, once
    // the verification is done and the registry serial given.
    bool verifyMrvAndInvoiceCarbonOffsets(const QString& tenantId, CarbonCreditMrvBatch& record,
                                          bool enforceComplianceGate, FinancialDocument* outDocument,
                                          QString* error);
    // Boiler lagging projects, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ThermalBoilerLaggingProject> getThermalBoilerLaggingProjects(const QString& tenantId) const;
    SharedRecords<ThermalBoilerLaggingProject> sharedThermalBoilerLaggingProjects(const QString& tenantId) const;
    // An unpaid invoice for the square metres (at least one) at the rate plus the hydro test, once
    // the pressure-vessel certificate is confirmed and its reference given.
    bool certifyDoshAndInvoiceBoilerLagging(const QString& tenantId, ThermalBoilerLaggingProject& record,
                                            bool enforceComplianceGate, FinancialDocument* outDocument,
                                            QString* error);
    // Contract pharmaceutical batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<PharmaGmpContractBatch> getPharmaGmpContractBatches(const QString& tenantId) const;
    SharedRecords<PharmaGmpContractBatch> sharedPharmaGmpContractBatches(const QString& tenantId) const;
    // An unpaid invoice for the packs (at least a hundred) at the contract price plus the assay and
    // release fee, once the qualified person signed the release and its reference is given.
    bool verifyQpAndInvoicePharmaGmp(const QString& tenantId, PharmaGmpContractBatch& record,
                                     bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Heavy crane hire jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<HeavyCraneRiggingJob> getHeavyCraneRiggingJobs(const QString& tenantId) const;
    SharedRecords<HeavyCraneRiggingJob> sharedHeavyCraneRiggingJobs(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the boom hours (at least one) at the rate plus
    // mobilisation, once the lifting-gear certificate and lift plan are signed and referenced.
    bool verifyDoshLiftAndBillCrane(const QString& tenantId, HeavyCraneRiggingJob& record, bool enforceComplianceGate,
                                    const QString& paymentMethod, FinancialDocument* outDocument, QString* error);
    // Auction tea lots, newest first; empty when nothing is stored or it cannot be read.
    std::vector<TeaFactoryAuctionLot> getTeaFactoryAuctionLots(const QString& tenantId) const;
    SharedRecords<TeaFactoryAuctionLot> sharedTeaFactoryAuctionLots(const QString& tenantId) const;
    // An unpaid invoice for the kilograms (at least ten) at the auction price plus warehousing, once
    // the fired moisture is at most 3.5 % and the cup grade is given.
    bool verifyMoistureAndInvoiceTeaLot(const QString& tenantId, TeaFactoryAuctionLot& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // PCR laboratory batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<PathologyPcrLabBatch> getPathologyPcrLabBatches(const QString& tenantId) const;
    SharedRecords<PathologyPcrLabBatch> sharedPathologyPcrLabBatches(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "M-Pesa") for the samples tested (at least one) at the fee plus
    // reagents, once the quality-control run passed and the pathologist signed.
    bool verifyIso15189AndBillPcrBatch(const QString& tenantId, PathologyPcrLabBatch& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);
    // Sprinkler commissioning jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<FireSprinklerCommissionJob> getFireSprinklerCommissionJobs(const QString& tenantId) const;
    SharedRecords<FireSprinklerCommissionJob> sharedFireSprinklerCommissionJobs(const QString& tenantId) const;
    // An unpaid invoice for the zones (at least one) at the fee plus the pump and test fee, once the
    // hydrostatic test reached at least 14.0 bar and the fire marshal's certificate is given.
    bool verifyHydrostaticAndInvoiceSprinkler(const QString& tenantId, FireSprinklerCommissionJob& record,
                                              bool enforceComplianceGate, FinancialDocument* outDocument,
                                              QString* error);
    // Security operations retainers, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CyberSocPentestRetainer> getCyberSocPentestRetainers(const QString& tenantId) const;
    SharedRecords<CyberSocPentestRetainer> sharedCyberSocPentestRetainers(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the endpoints (at least one) at the fee plus
    // the red-team fee, once the rules of engagement are signed and no critical finding is open.
    bool verifyRoeAndBillCyberSoc(const QString& tenantId, CyberSocPentestRetainer& record, bool enforceComplianceGate,
                                  const QString& paymentMethod, FinancialDocument* outDocument, QString* error);
    // Dredging and piling jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<MarineDredgingPilingJob> getMarineDredgingPilingJobs(const QString& tenantId) const;
    SharedRecords<MarineDredgingPilingJob> sharedMarineDredgingPilingJobs(const QString& tenantId) const;
    // An unpaid invoice for the cubic metres (at least one) at the rate plus mobilisation, once the
    // channel reaches at least 14.0 m below chart datum under the hydrographer's sign-off.
    bool verifyBathymetryAndInvoiceDredging(const QString& tenantId, MarineDredgingPilingJob& record,
                                            bool enforceComplianceGate, FinancialDocument* outDocument,
                                            QString* error);
    // Cold-chain flower export lots, newest first; empty when nothing is stored or it cannot be read.
    std::vector<FlowerColdChainExportLot> getFlowerColdChainExportLots(const QString& tenantId) const;
    SharedRecords<FlowerColdChainExportLot> sharedFlowerColdChainExportLots(const QString& tenantId) const;
    // An unpaid invoice for the cartons (at least one) at the FOB price plus pre-cooling, once the
    // core temperature is at most 4.0 C and the phytosanitary certificate is given.
    bool verifyColdChainAndInvoiceFlowerLot(const QString& tenantId, FlowerColdChainExportLot& record,
                                            bool enforceComplianceGate, FinancialDocument* outDocument,
                                            QString* error);
    // Prosthetics and orthotics cases, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ProstheticsOrthoticsCase> getProstheticsOrthoticsCases(const QString& tenantId) const;
    SharedRecords<ProstheticsOrthoticsCase> sharedProstheticsOrthoticsCases(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "M-Pesa") for the devices (at least one) at the fee plus
    // the fitting, once the fit trial passed and the prosthetist's sign-off is given.
    bool approveFitAndBillOrthotics(const QString& tenantId, ProstheticsOrthoticsCase& record,
                                    bool enforceComplianceGate, const QString& paymentMethod,
                                    FinancialDocument* outDocument, QString* error);
    // Safari itinerary bookings, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SafariTourItineraryBooking> getSafariTourItineraryBookings(const QString& tenantId) const;
    SharedRecords<SafariTourItineraryBooking> sharedSafariTourItineraryBookings(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the travellers (at least one) at the
    // package plus the conservancy fee, once the bond is valid and its clearance reference given.
    bool clearKatoAndBillSafariTour(const QString& tenantId, SafariTourItineraryBooking& record,
                                    bool enforceComplianceGate, const QString& paymentMethod,
                                    FinancialDocument* outDocument, QString* error);
    // Galvanizing batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<HotDipGalvanizingBatch> getHotDipGalvanizingBatches(const QString& tenantId) const;
    SharedRecords<HotDipGalvanizingBatch> sharedHotDipGalvanizingBatches(const QString& tenantId) const;
    // An unpaid invoice for the tonnes (at least half a tonne) at the rate plus pickling, once the
    // coating measures at least 85.0 um and the gauge certificate is given.
    bool verifyMicronsAndInvoiceGalvanizing(const QString& tenantId, HotDipGalvanizingBatch& record,
                                            bool enforceComplianceGate, FinancialDocument* outDocument,
                                            QString* error);
    // Honey export batches, newest first; empty when nothing is stored or it cannot be read. (The
    // bottled honey batches are getApiaryHoneyBatches.)
    std::vector<ApiaryHoneyExportBatch> getApiaryHoneyExtractionBatches(const QString& tenantId) const;
    SharedRecords<ApiaryHoneyExportBatch> sharedApiaryHoneyExtractionBatches(const QString& tenantId) const;
    // An unpaid invoice for the kilograms (at least one) at the price plus the lab fee, once the
    // moisture is at most 20.0 % and the antibiotic-free certificate is given.
    bool verifyMoistureAndInvoiceHoney(const QString& tenantId, ApiaryHoneyExportBatch& record,
                                       bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Forensic litigation engagements, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ForensicLitigationEngagement> getForensicLitigationEngagements(const QString& tenantId) const;
    SharedRecords<ForensicLitigationEngagement> sharedForensicLitigationEngagements(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the hours (at least one) at the rate
    // plus the court fee, once the engagement is signed and the affidavit's filing reference given.
    bool fileAffidavitAndBillForensic(const QString& tenantId, ForensicLitigationEngagement& record,
                                      bool enforceComplianceGate, const QString& paymentMethod,
                                      FinancialDocument* outDocument, QString* error);
    // Dry-dock jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<YachtSlipwayDryDockJob> getYachtSlipwayDryDockJobs(const QString& tenantId) const;
    SharedRecords<YachtSlipwayDryDockJob> sharedYachtSlipwayDryDockJobs(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the whole days (at least one) at the
    // rate plus antifouling, once the hull survey is signed and the seaworthiness reference given.
    bool certifyKmaAndBillDryDock(const QString& tenantId, YachtSlipwayDryDockJob& record,
                                  bool enforceComplianceGate, const QString& paymentMethod,
                                  FinancialDocument* outDocument, QString* error);

    // Wind turbine service jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<WindTurbineMaintenanceJob> getWindTurbineMaintenanceJobs(const QString& tenantId) const;
    SharedRecords<WindTurbineMaintenanceJob> sharedWindTurbineMaintenanceJobs(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the turbines (at least one) at the rate plus
    // the rope-access fee, once the safety sign-off and torque log are in hand and the lead
    // technician's certificate is given.
    bool verifyGwoTorqueAndBillTurbine(const QString& tenantId, WindTurbineMaintenanceJob& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);
    // Subsea wavelength leases, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SubseaCableWavelengthLease> getSubseaCableWavelengthLeases(const QString& tenantId) const;
    SharedRecords<SubseaCableWavelengthLease> sharedSubseaCableWavelengthLeases(const QString& tenantId) const;
    // An unpaid invoice for the wavelengths (at least one) at the monthly rate plus the cross-connect,
    // once the fibre loss is at most 0.22 dB/km and the landing-station clearance is given.
    bool verifyOtdrAndInvoiceSubseaLease(const QString& tenantId, SubseaCableWavelengthLease& record,
                                         bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Geothermal wellhead jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<GeothermalWellheadServiceJob> getGeothermalWellheadJobs(const QString& tenantId) const;
    SharedRecords<GeothermalWellheadServiceJob> sharedGeothermalWellheadJobs(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the wellheads (at least one) at the rate plus
    // descaling, once the steam pressure is at least 12.0 bar and the engineer's reference is given.
    bool verifySteamPressureAndBillGeo(const QString& tenantId, GeothermalWellheadServiceJob& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);
    // Sugar dispatch batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SugarMillCrushingBatch> getSugarMillCrushingBatches(const QString& tenantId) const;
    SharedRecords<SugarMillCrushingBatch> sharedSugarMillCrushingBatches(const QString& tenantId) const;
    // An unpaid invoice for the bags (at least one) at the mill-gate price plus the lab and levy fee,
    // once the pol is at least 11.5 % and the laboratory certificate is given.
    bool verifyPolSucroseAndInvoiceSugar(const QString& tenantId, SugarMillCrushingBatch& record,
                                         bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Isotope dose orders, newest first; empty when nothing is stored or it cannot be read.
    std::vector<NuclearMedicineDoseOrder> getNuclearMedicineDoseOrders(const QString& tenantId) const;
    SharedRecords<NuclearMedicineDoseOrder> sharedNuclearMedicineDoseOrders(const QString& tenantId) const;
    // A paid receipt (by M-Pesa unless told) for the doses (at least one) at the fee plus the
    // cyclotron and physicist fee, once the assay is signed off and the physicist's reference given.
    bool verifyKnraAssayAndBillIsotope(const QString& tenantId, NuclearMedicineDoseOrder& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);
    // Locomotive overhaul jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<RailwayLocomotiveOverhaulJob> getRailwayLocomotiveJobs(const QString& tenantId) const;
    SharedRecords<RailwayLocomotiveOverhaulJob> sharedRailwayLocomotiveJobs(const QString& tenantId) const;
    // An unpaid invoice for the axles (at least one) at the rate plus the NDT and wheel-turning fee,
    // once the zero-flaw report is signed off and the sign-off reference is given.
    bool verifyUltrasonicAndInvoiceLoco(const QString& tenantId, RailwayLocomotiveOverhaulJob& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
