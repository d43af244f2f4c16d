// The car-wash bay tickets: a vehicle queued at intake, receipted at checkout with the washer's
// commission paid in cash; read also by the kiosk, the status boards and the LAN workshop board.
#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"
#include "store/families/industry/hospitality/HospitalityOperations.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

using WashTicket = CarWashBayQueueTicket;

ZUVENIKA_RECORD_DEFINE(CarWashBayQueueTicket, ZUVENIKA_CAR_WASH_BAY_QUEUE_TICKET);

// Intake needs a plate and a price above 0.005. The guard matters at checkout: without it a
// completed ticket could be checked out again, giving a second receipt and a second commission.
const FamilySpec<WashTicket> kCarWashBayTickets{
    .family = FamilyRegistry::carWashBayTickets, .initialStatus = kCarWashBayQueueTicketInBay,
    .notFound = "Car wash bay ticket not found.",
    .require = {{.texts = {&WashTicket::vehicle_plate_number}, .above = {{&WashTicket::package_price, 0.005}},
                 .message = "Enter vehicle registration plate and wash/detailing package price."}},
    .guard = {.member = &WashTicket::status, .never = {kCarWashBayQueueTicketCompleted},
              .message = "This vehicle wash bay ticket is already completed."},
    .audit = {.type = "car_wash_bay_intake", .summary = [](const WashTicket& t) {
                  return QStringLiteral("Queued %1 (%2 · %3 · %4 %5)")
                      .arg(t.ticket_number, t.vehicle_plate_number, t.bay_label, t.currency, fixed(t.package_price, 2));
              }}};
// The receipt is priced on the package alone. The washer's commission is a cost to the business
// and does not reduce what the customer is charged.
const Policy<WashTicket> industry::kCarWashPolicy{.spec = kCarWashBayTickets, .party = &WashTicket::vehicle_plate_number,
                                              .amount = {.add = {&WashTicket::package_price}}, .above = 0.005,
                                              .variant = Variant::Receipt, .document = &WashTicket::receipt_doc_number};
ZUVENIKA_FAMILY_GETTERS(HospitalityVault::getCarWashBayTickets, HospitalityVault::sharedCarWashBayTickets,
                        kCarWashBayTickets);

// At 20 percent a 1500 wash earns the washer 300. A percentage of 150 counts as 100 and a negative
// one as 0, so the share stays between nothing and the full price. The price itself is not bounded
// here; intake has already required it to be positive.
double carWashCommission(const WashTicket& t)
{
    return std::clamp(t.washer_commission_percent, 0.0, 100.0) / 100 * t.package_price;
}

// Only queues the vehicle. No document or payment is made until completeCarWashBayCheckout.
bool HospitalityVault::intakeCarWashBayTicket(const QString& tenantId, WashTicket& ticket, QString* error)
{
    const auto normalise = [](FamilyList<WashTicket>&, WashTicket& t) {
        t.vehicle_plate_number = t.vehicle_plate_number.trimmed().toUpper();
        if (t.customer_name.trimmed().isEmpty())
            t.customer_name = QStringLiteral("Motorist (%1)").arg(t.vehicle_plate_number);
        return true;
    };
    return FamilyList<WashTicket>::create(core(), kCarWashBayTickets, tenantId, ticket, error, {.step = normalise});
}

// Runs the receipt, the washer's bill and the change of status as one step of a single update. A
// failure in any of them returns false from the step, so the ticket is not marked completed with
// part of its postings absent.
bool HospitalityVault::completeCarWashBayCheckout(const QString& tenantId, const QString& ticketId,
                                                  const QString& paymentMethod, FinancialDocument* receiptOut,
                                                  ExpenseBill* billOut, QString* error)
{
    FinancialDocument receipt;
    ExpenseBill bill;
    const auto checkout = [&](FamilyList<WashTicket>& list, WashTicket& t) {
        // The accounts are ensured before the receipt and the bill are posted.
        if (!core().ensureDefaultChartOfAccounts(list.tenant()))
            return FamilyFrame::failSaving(error, QStringLiteral("receipt"));
        // Carries the full package price. For a 1500 wash at 20 percent the receipt shows 1500,
        // and the 300 goes on a separate expense bill.
        const Issue doc{
            .method = paymentMethod, .currency = t.currency, .customer = t.customer_name,
            .notes = QStringLiteral("Car Wash & Auto-Bay %1 (%2 · %3)").arg(t.ticket_number, t.vehicle_plate_number,
                                                                             t.bay_label),
            .lines = {FamilyPostings::line(t.vehicle_plate_number + QStringLiteral(" — ") + t.package_title,
                                           QStringLiteral("wash"), 1, t.package_price)},
            .total = t.package_price};
        if (!issue(core(), list.tenant(), doc, &receipt, error))
            return false;
        t.receipt_doc_number = receipt.doc_number;
        const double commission = carWashCommission(t);
        // A share of 0.01 or less books no bill, and the bill then stays as it was constructed.
        // Callers should not take a successful checkout as proof that a commission was paid.
        if (commission > 0.01) {
            // A ticket may have no washer named, so the bill falls back to a general crew name and
            // still has a vendor.
            const QString washer = t.washer_staff_name.trimmed();
            // The washer is paid from the drawer, whatever the customer paid with.
            FamilyBills::Spec spec{
                .vendorName = washer.isEmpty() ? QStringLiteral("Auto-Bay Washer Crew") : washer,
                .paymentMethod = QStringLiteral("Cash"), .currency = t.currency, .amount = commission,
                .notes = QStringLiteral("Washer Commission (%1%) on %2 (%3)")
                             .arg(fixed(t.washer_commission_percent, 0), t.ticket_number, t.vehicle_plate_number)};
            // Marks the spec as a commission, which has to happen before postBill is given it.
            FamilyBills::bookTo(spec, FamilyMoney::Kind::Commission);
            if (!postBill(core(), list.tenant(), spec, "Cash", &bill, error))
                return false;
        }
        // Reached only after the receipt and any commission bill have gone through.
        t.status = QString::fromLatin1(kCarWashBayQueueTicketCompleted);
        return true;
    };
    // Replaces the intake wording for this update. It quotes the receipt number, which checkout
    // has filled in by then.
    const FamilyAudit<WashTicket> audit{.type = "car_wash_bay_completed", .summary = [](const WashTicket& t) {
                                        return QStringLiteral("Completed %1 (%2 · Receipt %3)")
                                            .arg(t.ticket_number, t.vehicle_plate_number, t.receipt_doc_number);
                                    }};
    const bool saved = FamilyList<WashTicket>::update(core(), kCarWashBayTickets, tenantId, ticketId, nullptr, error,
                                                  {.step = checkout, .audit = audit});
    // Both documents depend on the same saved result. The bill is passed on only when the first
    // call returned true.
    return postedOut(saved, receiptOut, receipt) && postedOut(saved, billOut, bill);
}

} // namespace zuvenika
