#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows hotelGuestRoomFolioRows()
{
    MemberRows m;
    m.families = {
        // A check-in posts a document only for a deposit.
        {"hotel_room_folios_",
         industryFamilyCalling(industry::kHotelFolioPolicy,
                               [](VaultDatabase& db, const QString& tenant, HotelGuestRoomFolio& folio, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (folio.deposit_paid == 0)
                                       folio.deposit_paid = 1000;
                                   return faceOf<HospitalityVault>(db).checkInHotelGuestFolio(tenant, folio, error)
                                       && (!out || db.findDocumentByNumber(folio.tenant_id, "receipt",
                                                                           folio.deposit_receipt_number, out));
                               })},
    };
    m.outsideDefaults = {
        {"hotel_room_folios_", "nights_stayed", 1},
        {"hotel_room_folios_", "nightly_room_rate", 6500},
        {"hotel_room_folios_", "room_service_charges", 0},
        {"hotel_room_folios_", "deposit_paid", 0},
        {"hotel_room_folios_", "deposit_receipt_number", ""},
        {"hotel_room_folios_", "status", "checked_in"},
        {"hotel_room_folios_", "currency", "KES"},
    };
    return m;
}

} // namespace zuvenika::test::conformance
