// Car park barrier exits: the fee of the ticket's mode receipted as the barrier opens, in one commit.
#include "store/families/industry/hospitality/CarParkBarrierTicket.h"
#include "store/families/industry/hospitality/HospitalityOperations.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

using ParkingTicket = CarParkBarrierTicket;

ZUVENIKA_RECORD_DEFINE(CarParkBarrierTicket, ZUVENIKA_CAR_PARK_BARRIER_TICKET);

namespace {

// Shared by two refusals, a missing plate and a fee that comes to nothing, so the wording has to
// fit both.
constexpr const char* kEnterExit = "Enter vehicle plate number and valid parking tariff.";

} // namespace

// A ticket is recorded at the exit, not at the entry, so it starts in its final status and no
// later step moves it on.
const FamilySpec<ParkingTicket> kCarParkBarrierTickets{
    .family = FamilyRegistry::carParkBarrierTickets, .initialStatus = kCarParkBarrierTicketExitedPaid,
    .require = {{.texts = {&ParkingTicket::vehicle_plate_number}, .message = kEnterExit}},
    .audit = {.type = "car_park_exit_settled", .summary = [](const ParkingTicket& p) {
                  return QStringLiteral("Exited %1 (%2 · %3 %4)")
                      .arg(p.ticket_number, p.vehicle_plate_number, p.currency, fixed(carParkBarrierFee(p), 0));
              }}};
// No amount is given here, since the fee depends on the ticket's mode and a single formula cannot
// express that; carParkBarrierFee works it out instead.
const Policy<ParkingTicket> industry::kCarParkExitPolicy{.spec = kCarParkBarrierTickets,
                                                         .party = &ParkingTicket::vehicle_plate_number,
                                                         .variant = Variant::Receipt,
                                                         .document = &ParkingTicket::receipt_doc_number};
ZUVENIKA_FAMILY_GET(HospitalityVault::getCarParkBarrierTickets, kCarParkBarrierTickets);

// 3.5 hours are billed as 4, exactly 4 stay 4, and 0.25, zero or a negative stay is billed as 1.
double carParkBilledHours(const ParkingTicket& p)
{
    return std::ceil(std::max(p.hours_parked, 1.0));
}

// The mode is compared exactly, case included. A blank or unknown mode falls through to the hourly
// tariff: 3.5 hours at 100 cost 400.
double carParkBarrierFee(const ParkingTicket& p)
{
    if (p.ticket_mode == QLatin1String("lost_ticket_penalty"))
        return std::max(p.lost_ticket_penalty_fee, 0.0);
    if (p.ticket_mode == QLatin1String("monthly_season_pass"))
        return std::max(p.season_pass_monthly_fee, 0.0);
    return carParkBilledHours(p) * std::max(p.hourly_rate, 0.0);
}

bool HospitalityVault::settleCarParkBarrierExit(const QString& tenantId, ParkingTicket& ticket,
                                                const QString& paymentMethod, FinancialDocument* outDocument,
                                                QString* error)
{
    const auto tariffed = [error](FamilyList<ParkingTicket>&, ParkingTicket& p) {
        // The fee tested is that of the chosen mode alone. A lost ticket with a penalty of 0 is
        // refused even when an hourly rate is filled in.
        return carParkBarrierFee(p) > 0.01 || failWith(error, QString::fromUtf8(kEnterExit));
    };
    FinancialDocument receipt;
    const auto settle = [&](FamilyList<ParkingTicket>& list, ParkingTicket& p) {
        // Taken once, so that the receipt's single line and its total carry the same figure.
        const double fee = carParkBarrierFee(p);
        // The plate is tidied for the receipt's customer only; the record and the notes keep it as
        // it was entered.
        Issue doc{.method = paymentMethod, .currency = p.currency, .customer = p.vehicle_plate_number.trimmed().toUpper(),
                  .total = fee, .failure = QStringLiteral("Failed to issue parking barrier receipt.")};
        doc.notes = QStringLiteral("Car Park Barrier Exit %1 (%2 · %3)")
                        .arg(p.ticket_number, p.vehicle_plate_number, p.ticket_mode);
        doc.lines = {FamilyPostings::line(
            QStringLiteral("%1 — Parking Barrier Tariff (%2)").arg(p.ticket_number, p.ticket_mode),
            QStringLiteral("tkt"), 1, fee)};
        if (!issue(core(), list.tenant(), doc, &receipt, error))
            return false;
        // Set inside the step, so the receipt number is stored with the ticket itself.
        p.receipt_doc_number = receipt.doc_number;
        return true;
    };
    return postedOut(FamilyList<ParkingTicket>::create(core(), kCarParkBarrierTickets, tenantId, ticket, error,
                                                       {.check = tariffed, .step = settle}),
                     outDocument, receipt);
}

} // namespace zuvenika
