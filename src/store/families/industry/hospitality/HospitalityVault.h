#pragma once

#include "store/families/industry/SectorFace.h"
#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// The store's face for the hospitality, events and retail families, each family's members together,
// kept by the rules of the sector faces in store/VaultDatabase.h.
class HospitalityVault : private SectorFace
{
    using SectorFace::SectorFace;

public:
    // Banquet event orders.
    std::vector<BanquetEventOrderRecord> getBanquetEventOrders(const QString& tenantId) const;
    // Books an event (number "EVT-BEO-", at least one guest, the date 14 days on when none is given,
    // status "booked"): one "unpaid" invoice of its catering and package lines with the deposit
    // (held within the total) paid on it, copied to invoiceOut as stored.
    bool bookBanquetEventOrder(const QString& tenantId, BanquetEventOrderRecord& order, const QString& paymentMethod,
                               FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);
    // Pays the balance above 0.005 on the order's invoice and completes it.
    bool settleBanquetEventBalance(const QString& tenantId, const QString& beoId, const QString& paymentMethod,
                                   QString* error = nullptr);

    // Car park barrier tickets.
    std::vector<CarParkBarrierTicket> getCarParkBarrierTickets(const QString& tenantId) const;
    // Receipts an exit at its mode's fee (number "PRK-TKT-", status "exited_paid"; copied to
    // outDocument).
    bool settleCarParkBarrierExit(const QString& tenantId, CarParkBarrierTicket& ticket, const QString& paymentMethod,
                                  FinancialDocument* outDocument = nullptr, QString* error = nullptr);

    // The car-wash bay tickets.
    std::vector<CarWashBayQueueTicket> getCarWashBayTickets(const QString& tenantId) const;
    // The same tickets shared with the store's cache, for a board that shows a few of them.
    SharedRecords<CarWashBayQueueTicket> sharedCarWashBayTickets(const QString& tenantId) const;
    // Queues a vehicle in a bay (number "CAR-WSH-", plate trimmed and in upper case, "Motorist
    // (PLATE)" for a blank customer, status "in_bay").
    bool intakeCarWashBayTicket(const QString& tenantId, CarWashBayQueueTicket& ticket, QString* error = nullptr);
    // Completes a ticket: its receipt of one "wash" line (copied to receiptOut) and the washer's
    // commission above 0.01 as a bill paid in cash (copied to billOut). One commit; false with the
    // reason, a completed ticket refused.
    bool completeCarWashBayCheckout(const QString& tenantId, const QString& ticketId, const QString& paymentMethod,
                                    FinancialDocument* receiptOut = nullptr, ExpenseBill* billOut = nullptr,
                                    QString* error = nullptr);

    // Carpet and rug cleaning tickets.
    std::vector<CarpetRugCleaningTicket> getCarpetRugCleaningTickets(const QString& tenantId) const;
    SharedRecords<CarpetRugCleaningTicket> sharedCarpetRugCleaningTickets(const QString& tenantId) const;
    // A paid receipt for the area (at least one square foot) at the rate plus the stain treatment,
    // once the pre-wash inspection is signed.
    bool intakeVerifyAndBillCarpetRug(const QString& tenantId, CarpetRugCleaningTicket& record,
                                      bool enforceComplianceGate, const QString& paymentMethod,
                                      FinancialDocument* outDocument, QString* error);

    // Stage rigging orders.
    std::vector<ConcertStageRiggingOrder> getConcertStageRiggingOrders(const QString& tenantId) const;
    SharedRecords<ConcertStageRiggingOrder> sharedConcertStageRiggingOrders(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the show days (at least one) at the
    // rate plus the generator and crew, once the load test is signed and the safety certificate given.
    bool certifyLoadAndBillStageRigging(const QString& tenantId, ConcertStageRiggingOrder& record,
                                        bool enforceComplianceGate, const QString& paymentMethod,
                                        FinancialDocument* outDocument, QString* error);

    // Event cake orders.
    std::vector<CustomEventCakeOrder> getCustomEventCakeOrders(const QString& tenantId) const;
    SharedRecords<CustomEventCakeOrder> sharedCustomEventCakeOrders(const QString& tenantId) const;
    // A paid receipt for the tiers (at least one) at the price each plus delivery, once the allergen
    // disclosure and the design proof are signed.
    bool confirmAllergenAndBillEventCake(const QString& tenantId, CustomEventCakeOrder& record,
                                         bool enforceComplianceGate, const QString& paymentMethod,
                                         FinancialDocument* outDocument, QString* error);

    // Driving school logbooks.
    std::vector<DrivingPracticalLogbookCard> getDrivingPracticalLogbooks(const QString& tenantId) const;
    // Enrols a learner (number "DRV-LOG-", at least one lesson required, status "in_training"), a
    // deposit above 0.01 receipted (copied to receiptOut).
    bool enrollDrivingLearnerLogbook(const QString& tenantId, DrivingPracticalLogbookCard& card,
                                     const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                     QString* error = nullptr);
    // Logs lessons (never beyond the requirement), receipts a payment above 0.01 up to the balance
    // (copied to receiptOut) and, when asked, clears the learner for the exam once every lesson is
    // logged and at most 0.01 is owed. A clearance refused names what is missing and keeps the
    // lessons and payment of the same call with its warning event.
    bool logPracticalLessonsOrClearExam(const QString& tenantId, const QString& logbookId, int lessons, double payment,
                                        bool clearForExam, const QString& paymentMethod,
                                        FinancialDocument* receiptOut = nullptr, QString* error = nullptr);

    // Event ticketing campaigns.
    std::vector<EventTicketingCampaignLedger> getEventTicketingCampaigns(const QString& tenantId) const;
    // Opens a campaign (number "EVT-TKT-", status "selling_open"); nothing is posted.
    bool createEventTicketingCampaign(const QString& tenantId, EventTicketingCampaignLedger& campaign,
                                      QString* error = nullptr);
    // Sells tickets within the venue's ceiling, counts scans up to the tickets sold and, when
    // settling, receipts the commission (at most 50 %, copied to receiptOut) and closes the
    // campaign.
    bool sellAndRedeemEventTicketsOrSettlePromoter(const QString& tenantId, const QString& campaignId, int vipTickets,
                                                   int regularTickets, int qrScans, bool settle,
                                                   const QString& paymentMethod,
                                                   FinancialDocument* receiptOut = nullptr, QString* error = nullptr);

    // Funeral parlour cases.
    std::vector<FuneralParlourCaseRecord> getFuneralParlourCases(const QString& tenantId) const;
    // Admits a case (number "MRT-CAS-", at least one preservation day, status "in_parlour"); nothing
    // is posted.
    bool intakeFuneralParlourCase(const QString& tenantId, FuneralParlourCaseRecord& record, QString* error = nullptr);
    // Receipts a contribution above 0.01 up to the balance (copied to receiptOut) and, with release,
    // releases the body once at most 0.01 is owed. A release still owed is refused with the balance,
    // keeping a contribution of the same call with its warning event. One commit; a released case refused.
    bool recordFuneralContributionOrRelease(const QString& tenantId, const QString& caseId, double amount, bool release,
                                            const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                            QString* error = nullptr);

    // Golf tee bookings.
    std::vector<GolfCountryClubTeeBooking> getGolfClubTeeBookings(const QString& tenantId) const;
    SharedRecords<GolfCountryClubTeeBooking> sharedGolfClubTeeBookings(const QString& tenantId) const;
    // A paid receipt for the players (at least one) at the green fee plus the caddie and buggy
    // charge, once the handicap card is verified.
    bool checkInAndBillGolfTeeTime(const QString& tenantId, GolfCountryClubTeeBooking& record,
                                   bool enforceComplianceGate, const QString& paymentMethod,
                                   FinancialDocument* outDocument, QString* error);

    // Gym and co-working passes.
    std::vector<GymCoworkAccessPass> getGymCoworkAccessPasses(const QString& tenantId) const;
    // Sells a pass (number "GYM-ACC-", expiry 30 days on when blank, status "active") with a receipt
    // of the fee and the locker deposit (copied to receiptOut).
    bool enrollGymCoworkAccessPass(const QString& tenantId, GymCoworkAccessPass& pass, const QString& paymentMethod,
                                   FinancialDocument* receiptOut = nullptr, QString* error = nullptr);
    // Freezes (days, not keepActive), extends (days, keepActive) or unfreezes (no days, keepActive)
    // the pass, marks it expired when its expiry is before the check date, and answers whether it
    // passes the turnstile then. A change is stored and audited whichever way the gate decides.
    bool freezeExtendOrCheckGymTurnstile(const QString& tenantId, const QString& passId, int days, bool keepActive,
                                         const QDate& checkDate, QString* error = nullptr);

    // The hotel's room folios.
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

    // Laundry garment tags.
    std::vector<LaundryGarmentTicket> getLaundryGarmentTickets(const QString& tenantId) const;
    // Takes garments in (number "LND-TAG-", at least one piece, ready two days on when no date is
    // given, status "received"), the deposit held within the charge and receipted above 0.005
    // (copied to receiptOut).
    bool intakeLaundryGarmentTicket(const QString& tenantId, LaundryGarmentTicket& ticket,
                                    const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                    QString* error = nullptr);
    // Moves a tag on: "collected" exactly receipts the balance above 0.005 (its number replacing the
    // deposit's, copied to receiptOut) and marks the charge paid; any other text is stored as the
    // status, an empty one as "ready_on_rack". A rack slot given (trimmed) replaces the stored one.
    bool advanceLaundryTicketStatus(const QString& tenantId, const QString& ticketId, const QString& newStatus,
                                    const QString& rackSlot, const QString& paymentMethod,
                                    FinancialDocument* receiptOut = nullptr, QString* error = nullptr);

    // Music studio sessions.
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

    // Pet boarding stays.
    std::vector<PetBoardingKennelStay> getPetBoardingKennelStays(const QString& tenantId) const;
    SharedRecords<PetBoardingKennelStay> sharedPetBoardingKennelStays(const QString& tenantId) const;
    // A paid receipt for the nights (at least one) at the nightly rate plus grooming, once the
    // vaccination clearance is verified.
    bool checkInAndBillPetBoarding(const QString& tenantId, PetBoardingKennelStay& record, bool enforceComplianceGate,
                                   const QString& paymentMethod, FinancialDocument* outDocument, QString* error);

    // Lodge folios.
    std::vector<SafariLodgeGuestFolio> getSafariLodgeFolios(const QString& tenantId) const;
    SharedRecords<SafariLodgeGuestFolio> sharedSafariLodgeFolios(const QString& tenantId) const;
    // A paid receipt of the stay, the park levy and the extras, each on its line.
    bool settleSafariLodgeFolio(const QString& tenantId, SafariLodgeGuestFolio& record, const QString& paymentMethod,
                                FinancialDocument* outDocument, QString* error);

    // School booklist quotes.
    std::vector<SchoolBooklistBundleQuote> getSchoolBooklistQuotes(const QString& tenantId) const;
    // The same quotes shared with the store's cache, for a desk that shows a screen of them.
    SharedRecords<SchoolBooklistBundleQuote> sharedSchoolBooklistQuotes(const QString& tenantId) const;
    // Quotes a bundle (number "BKL-TRM-", "Walk-in Parent / Guardian" for a blank buyer, status
    // "quoted"); nothing is posted.
    bool createSchoolBooklistQuote(const QString& tenantId, SchoolBooklistBundleQuote& quote, QString* error = nullptr);
    // Converts a quote into a paid receipt of its payable amount (copied to receiptOut). One commit;
    // false with the reason, a converted quote refused.
    bool convertSchoolBooklistToSale(const QString& tenantId, const QString& quoteId, const QString& paymentMethod,
                                     FinancialDocument* receiptOut = nullptr, QString* error = nullptr);

    // Student hostel allocations.
    std::vector<StudentHostelRoomAllocation> getStudentHostelAllocations(const QString& tenantId) const;
    // Allocates a bed (number "HST-RM-", status "allocated_active") with an "unpaid" invoice of the
    // semester's rent and utilities (copied to invoiceOut) and a receipt of the caution deposit, held
    // for the student, paid the way given.
    bool allocateHostelBedAndBillSemester(const QString& tenantId, StudentHostelRoomAllocation& allocation,
                                          const QString& paymentMethod, FinancialDocument* invoiceOut = nullptr,
                                          QString* error = nullptr);
    // Clears a room on the warden's sign-off (refused blank before anything is read): a damage
    // deduction above 0.01 receipted against the caution held (copied to receiptOut), the rest of the
    // caution paid back on a credit note; cleared once.
    bool clearHostelRoomAndSettleCaution(const QString& tenantId, const QString& allocationId,
                                         const QString& wardenSignOff, double damageDeduction,
                                         const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                         QString* error = nullptr);

    // Studio gear rentals.
    std::vector<StudioGearRentalCheckout> getStudioGearRentals(const QString& tenantId) const;
    // Checks a kit out (number "STU-GER-", status "checked_out") with a receipt of the booked days,
    // at least one, at the daily rate and of the deposit, held for the client, by the method given,
    // else "M-Pesa" (copied to receiptOut).
    bool checkOutStudioGearKit(const QString& tenantId, StudioGearRentalCheckout& rental, const QString& paymentMethod,
                               FinancialDocument* receiptOut = nullptr, QString* error = nullptr);
    // Returns a kit once, receipting late days at 125 % of the daily rate and the damage above 0.01
    // against the deposit held (copied to receiptOut), else "CLEAN-REFUND", and paying back the rest
    // of the deposit on a credit note.
    bool returnStudioGearAndSettleCharges(const QString& tenantId, const QString& rentalId, int lateReturnDays,
                                          double damageDeduction, const QString& paymentMethod,
                                          FinancialDocument* receiptOut = nullptr, QString* error = nullptr);

    // Tailoring fitting cards.
    std::vector<TailoringMeasurementFittingCard> getTailoringFittingCards(const QString& tenantId) const;
    // Opens a card (number "TLR-FIT-", the fitting 7 days on when no date is given, status
    // "cutting_sewing"); a deposit above 0.005 is receipted by the method given ("M-Pesa" when
    // none), held for the client until the collection (its number in deposit_receipt_number).
    bool createTailoringFittingCard(const QString& tenantId, TailoringMeasurementFittingCard& card,
                                    const QString& paymentMethod, QString* error = nullptr);
    bool createTailoringFittingCard(const QString& tenantId, TailoringMeasurementFittingCard& card,
                                    QString* error = nullptr)
    {
        return createTailoringFittingCard(tenantId, card, QString(), error);
    }
    // "collected" exactly receipts the agreed price less the deposit receipted (copied to
    // receiptOut), the deposit earned with it, and closes the card; any other stage is stored
    // trimmed, a blank one as "ready_for_fitting". A collected card is refused.
    bool advanceOrCollectTailoringCard(const QString& tenantId, const QString& cardId, const QString& newStatus,
                                       const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                       QString* error = nullptr);
};

} // namespace zuvenika
