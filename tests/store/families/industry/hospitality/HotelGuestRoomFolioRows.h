/*
 * Gathers what the conformance tables need to exercise hotel folios: a way to create one, the
 * defaults to expect and the declarations that must exist. The create step is a lambda that checks
 * a guest in through HospitalityVault and then looks up the deposit receipt, because the check-in
 * itself hands no document back. The four operation pointers go into the name list only; the
 * lambda calls check-in directly. Night audit and checkout are therefore held to their signatures
 * here but not run.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline std::vector<HotelGuestRoomFolio> (VaultDatabase::*const kGetFolios)(const QString&) const =
           &HospitalityVault::getHotelRoomFolios;
// Unlike checkout, this signature has no FinancialDocument parameter, so a caller has to find the
// receipt through the number left on the folio.
inline bool (VaultDatabase::*const kCheckIn)(const QString&, HotelGuestRoomFolio&,
                                             QString*) = &HospitalityVault::checkInHotelGuestFolio;
inline bool (VaultDatabase::*const kNightAudit)(const QString&, const QString&, int, double,
                                                QString*) = &HospitalityVault::postHotelNightAuditOrCharge;
inline bool (VaultDatabase::*const kCheckout)(const QString&, const QString&, const QString&, FinancialDocument*,
                                              QString*) = &HospitalityVault::checkoutHotelGuestFolio;

inline MemberRows hotelGuestRoomFolioRows()
{
    MemberRows m;
    m.families = {
        // A check-in posts a document only for a deposit.
        {"hotel_room_folios_",
         industryFamilyCalling(industry::kHotelFolioPolicy,
                               [](VaultDatabase& db, const QString& tenant, HotelGuestRoomFolio& folio, bool,
                                  FinancialDocument* out, QString* error) {
                                   // A folio without a deposit would leave no receipt to return,
                                   // so zero becomes 1000. The folio is taken by reference, so the
                                   // caller sees the changed amount too; a nonzero deposit is
                                   // kept.
                                   if (folio.deposit_paid == 0)
                                       folio.deposit_paid = 1000;
                                   // The order matters: the lookup reads the tenant and receipt
                                   // number from the folio after check-in has run, and && skips it
                                   // when check-in fails. With a null out the result is that of
                                   // check-in alone; otherwise a receipt that cannot be found also
                                   // counts as failure.
                                   return faceOf<HospitalityVault>(db).checkInHotelGuestFolio(tenant, folio, error)
                                       && (!out || db.findDocumentByNumber(folio.tenant_id, "receipt",
                                                                           folio.deposit_receipt_number, out));
                               })},
    };
    // The deposit default stays 0 here, although the lambda above raises it to 1000 when it
    // creates a folio.
    m.outsideDefaults = {
        {"hotel_room_folios_", "nights_stayed", 1},
        {"hotel_room_folios_", "nightly_room_rate", 6500},
        {"hotel_room_folios_", "room_service_charges", 0},
        {"hotel_room_folios_", "deposit_paid", 0},
        {"hotel_room_folios_", "deposit_receipt_number", ""},
        {"hotel_room_folios_", "status", "checked_in"},
        {"hotel_room_folios_", "currency", "KES"},
    };
    // The cast picks the passesGate that takes this record, since the bare name does not settle
    // which one is meant.
    m.names = named(&HotelGuestRoomFolio::id, &HotelGuestRoomFolio::tenant_id, &HotelGuestRoomFolio::folio_number,
                    &HotelGuestRoomFolio::room_number, &HotelGuestRoomFolio::guest_full_name,
                    &HotelGuestRoomFolio::guest_id_or_passport, &HotelGuestRoomFolio::nights_stayed,
                    &HotelGuestRoomFolio::nightly_room_rate, &HotelGuestRoomFolio::room_service_charges,
                    &HotelGuestRoomFolio::deposit_paid, &HotelGuestRoomFolio::deposit_receipt_number,
                    &HotelGuestRoomFolio::settlement_invoice_number, &HotelGuestRoomFolio::status,
                    &HotelGuestRoomFolio::currency, &HotelGuestRoomFolio::created_at, &hotelGuestRoomFolioFromJson,
                    &hotelGuestRoomFolioToJson, &hotelFolioGross,
                    static_cast<bool (*)(const HotelGuestRoomFolio&)>(&industry::passesGate), kGetFolios, kCheckIn,
                    kNightAudit, kCheckout);
    return m;
}

} // namespace zuvenika::test::conformance
