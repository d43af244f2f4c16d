#pragma once

#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"
namespace zuvenika::bench {

// The hotel desks' benchmark folios, as a front desk keeps them: one in four checked out (its
// receipt alone in the action cell), the rest in house with both their buttons; nights, room
// charges and a receipted deposit varying.
inline HotelGuestRoomFolio deskBenchFolio(int i)
{
    HotelGuestRoomFolio r;
    r.id = QStringLiteral("folio-%1").arg(i);
    r.folio_number = QStringLiteral("HTL-FOL-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    r.room_number = QStringLiteral("RM-%1").arg(100 + i % 300);
    r.guest_full_name = QStringLiteral("Guest %1 Njoroge").arg(i);
    r.nights_stayed = 1 + i % 5;
    r.room_service_charges = 350.0 * (i % 4);
    r.deposit_paid = 3000;
    r.deposit_receipt_number = QStringLiteral("RCP-D%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    if (i % 4 == 0) {
        r.status = QStringLiteral("checked_out");
        r.settlement_invoice_number = QStringLiteral("RCP-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    }
    r.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return r;
}

} // namespace zuvenika::bench
