// VaultDatabase members: the industry families on their policy records (store/families/industry/).
// Those billed once their compliance gate is met: each operation checks the main party and the amount, then, when
// enforceComplianceGate is set, the family's gate; it numbers and fills the record, issues its
// document (copied to outDocument), writes its audit event and keeps the record first, all in one
// commit, or changes nothing and answers false with the reason in error. The record is completed
// in place on success only. An empty tenant id means the current tenant.
// Included inside the class by store/VaultDatabase.h (in its public part); not a header of its own.

    // Quarry blasts, newest first; empty when nothing is stored or it cannot be read.
    std::vector<QuarryBlastingOperationJob> getQuarryBlastingOperationJobs(const QString& tenantId) const;
    // An unpaid invoice for the emulsion (at least 10 kg) and the fee, once the peak vibration is
    // at most 12 mm/s and a blaster permit is given.
    bool verifySeismoAndInvoiceQuarryBlast(const QString& tenantId, QuarryBlastingOperationJob& record,
                                           bool enforceComplianceGate, FinancialDocument* outDocument,
                                           QString* error);
    // Hearing-aid orders, newest first; empty when nothing is stored or it cannot be read.
    std::vector<AudiologyHearingAidOrder> getAudiologyHearingAidOrders(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "M-Pesa") for the aids and the fee, once the audiogram is
    // signed and the audiologist's reference given.
    bool verifyAudiogramAndBillHearingAid(const QString& tenantId, AudiologyHearingAidOrder& record,
                                          bool enforceComplianceGate, const QString& paymentMethod,
                                          FinancialDocument* outDocument, QString* error);
    // Satellite link jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<VsatSatelliteBackhaulJob> getVsatSatelliteBackhaulJobs(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the terminals and the fee, once the
    // RF link margin reaches 6 dB and the frequency licence is given.
    bool verifyRfMarginAndBillVsat(const QString& tenantId, VsatSatelliteBackhaulJob& record,
                                   bool enforceComplianceGate, const QString& paymentMethod,
                                   FinancialDocument* outDocument, QString* error);
    // Ready-mix batch tickets, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ReadyMixConcreteBatchTicket> getReadyMixConcreteTickets(const QString& tenantId) const;
    // An unpaid invoice for the volume at its rate and the pump (its own line above 0.01), once the
    // site, volume and rate are given and the slump is within 50 to 150 mm; the gate always applies.
    bool dispatchReadyMixBatchWithSlumpGate(const QString& tenantId, ReadyMixConcreteBatchTicket& ticket,
                                            FinancialDocument* invoice, QString* error);

    // The hotel's room folios, newest first; empty when nothing is stored or it cannot be read.
    std::vector<HotelGuestRoomFolio> getHotelRoomFolios(const QString& tenantId) const;
    // Opens a folio "checked_in" (room, guest and a tariff above 0.005 required; at least one night),
    // with a paid "M-Pesa" receipt for a deposit above 0.005 (its number in deposit_receipt_number)
    // and the audit event "hotel_folio_checkin", in one commit; the folio is completed in place.
    bool checkInHotelGuestFolio(const QString& tenantId, HotelGuestRoomFolio& folio, QString* error = nullptr);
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
    // An unpaid invoice for the swaps (at least one) at the fee per swap, once the pack's state of
    // health is at least 70 %.
    bool verifySohAndInvoiceBatterySwap(const QString& tenantId, EvBatterySwapStationLog& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Land survey jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<LandSurveyDeedPlanJob> getLandSurveyDeedJobs(const QString& tenantId) const;
    // An unpaid invoice for the acres (at least 0.1) at the fee per acre plus the deed-plan fee, once
    // the beacons are verified and the surveyor's ISK sign-off is given.
    bool certifyBeaconsAndInvoiceSurvey(const QString& tenantId, LandSurveyDeedPlanJob& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Cold storage tickets, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ColdStoragePalletBillingLog> getColdStoragePalletLogs(const QString& tenantId) const;
    // An unpaid invoice for the pallet-days (each count at least 1) and the blast-freeze fee, once
    // the core temperature is at most -18.0 °C.
    bool verifyCoreTempAndBillColdStorage(const QString& tenantId, ColdStoragePalletBillingLog& record,
                                          bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Calibration jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<MetrologyCalibrationCertJob> getMetrologyCalibrationJobs(const QString& tenantId) const;
    // An unpaid invoice for the instruments (at least one) at the fee each, once they passed
    // tolerance and the traceability reference is given.
    bool certifyIso17025AndInvoice(const QString& tenantId, MetrologyCalibrationCertJob& record,
                                   bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Seedling batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SeedlingNurseryTrayBatch> getSeedlingNurseryBatches(const QString& tenantId) const;
    // An unpaid invoice for the trays (at least one) at the price each, once the batch passed its
    // disease-free check and the KEPHIS certificate is given.
    bool certifyPhytoAndInvoiceSeedlings(const QString& tenantId, SeedlingNurseryTrayBatch& record,
                                         bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Fire safety service jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<FireSafetyServiceCertJob> getFireSafetyServiceJobs(const QString& tenantId) const;
    // An unpaid invoice for the cylinders (at least one) at the fee each, once they passed the
    // hydrostatic test and the county fire certificate is given.
    bool certifyFireSafetyAndInvoice(const QString& tenantId, FireSafetyServiceCertJob& record,
                                     bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Grain silo lots, newest first; empty when nothing is stored or it cannot be read.
    std::vector<GrainSiloConditioningLot> getGrainSiloConditioningLots(const QString& tenantId) const;
    // An unpaid invoice for the tons (at least half a ton) at the rate per ton, once the lab reads
    // aflatoxin at most 10.0 ppb and moisture at most 13.5 %.
    bool verifyLabAndBillGrainSiloLot(const QString& tenantId, GrainSiloConditioningLot& record,
                                      bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Carpet and rug cleaning tickets, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CarpetRugCleaningTicket> getCarpetRugCleaningTickets(const QString& tenantId) const;
    // A paid receipt for the area (at least one square foot) at the rate plus the stain treatment,
    // once the pre-wash inspection is signed.
    bool intakeVerifyAndBillCarpetRug(const QString& tenantId, CarpetRugCleaningTicket& record,
                                      bool enforceComplianceGate, const QString& paymentMethod,
                                      FinancialDocument* outDocument, QString* error);
    // Golf tee bookings, newest first; empty when nothing is stored or it cannot be read.
    std::vector<GolfCountryClubTeeBooking> getGolfClubTeeBookings(const QString& tenantId) const;
    // A paid receipt for the players (at least one) at the green fee plus the caddie and buggy
    // charge, once the handicap card is verified.
    bool checkInAndBillGolfTeeTime(const QString& tenantId, GolfCountryClubTeeBooking& record,
                                   bool enforceComplianceGate, const QString& paymentMethod,
                                   FinancialDocument* outDocument, QString* error);
    // Pet boarding stays, newest first; empty when nothing is stored or it cannot be read.
    std::vector<PetBoardingKennelStay> getPetBoardingKennelStays(const QString& tenantId) const;
    // A paid receipt for the nights (at least one) at the nightly rate plus grooming, once the
    // vaccination clearance is verified.
    bool checkInAndBillPetBoarding(const QString& tenantId, PetBoardingKennelStay& record, bool enforceComplianceGate,
                                   const QString& paymentMethod, FinancialDocument* outDocument, QString* error);
    // Music studio sessions, newest first; empty when nothing is stored or it cannot be read.
    std::vector<MusicStudioSessionBooking> getMusicStudioSessions(const QString& tenantId) const;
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
    // A paid receipt for the area (at least half a square metre) at the rate plus the LED bill of
    // materials, once wind load and electrical safety are signed off.
    bool certifyAndBillSignageOrder(const QString& tenantId, SignageLedFabOrder& record, bool enforceComplianceGate,
                                    const QString& paymentMethod, FinancialDocument* outDocument, QString* error);
    // Pump and HVAC commissioning jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<HvacPumpCommissioningJob> getHvacPumpCommissionings(const QString& tenantId) const;
    // A paid receipt for the labour and the consumables, once the load test passed and the EBK
    // engineer signed off.
    bool verifyLoadTestAndBillCommissioning(const QString& tenantId, HvacPumpCommissioningJob& record,
                                            bool enforceComplianceGate, const QString& paymentMethod,
                                            FinancialDocument* outDocument, QString* error);
    // Lift maintenance contracts, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ElevatorLiftAmcContract> getElevatorLiftAmcContracts(const QString& tenantId) const;
    // A paid receipt of one line, the units (at least one) at the monthly retainer, once the safety
    // brakes and interlocks passed and the DOSH certificate is given.
    bool inspectDoshAndBillLiftAmc(const QString& tenantId, ElevatorLiftAmcContract& record, bool enforceComplianceGate,
                                   const QString& paymentMethod, FinancialDocument* outDocument, QString* error);
    // Drone spray missions, newest first; empty when nothing is stored or it cannot be read.
    std::vector<AgriDroneSprayMission> getAgriDroneSprayMissions(const QString& tenantId) const;
    // A paid receipt for the acres (at least one) at the rate plus the handling fee, once the
    // airspace is cleared and the KCAA pilot licence is given.
    bool verifyRpaAndBillDroneMission(const QString& tenantId, AgriDroneSprayMission& record,
                                      bool enforceComplianceGate, const QString& paymentMethod,
                                      FinancialDocument* outDocument, QString* error);
