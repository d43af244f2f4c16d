// The laundry counter's garment tags: a drop-off receipts its deposit, a status change hangs the
// ticket on the rack, and "collected" receipts what is left of the charge, each in one commit.
#include "store/families/industry/hospitality/HospitalityOperations.h"
#include "store/families/industry/hospitality/LaundryGarmentTicket.h"

#include <algorithm>

namespace zuvenika {

using LaundryTag = LaundryGarmentTicket;

ZUVENIKA_RECORD_DEFINE(LaundryGarmentTicket, ZUVENIKA_LAUNDRY_GARMENT_TICKET);

// The intake needs a customer name, a garment summary and a charge above 0.005, so a charge of
// half a cent or less counts as no charge at all.
const FamilySpec<LaundryTag> kLaundryGarmentTickets{
    .family = FamilyRegistry::laundryGarmentTickets, .initialStatus = kLaundryGarmentTicketReceived,
    .notFound = "Laundry garment ticket not found.",
    .blank = {{.member = &LaundryTag::promised_ready_date, .days = 2}},
    .require = {{.texts = {&LaundryTag::customer_name, &LaundryTag::garment_summary}, .above = {{&LaundryTag::total_charge, 0.005}},
                 .message = "Enter customer name, garment items summary, and total cleaning/alteration charge."}},
    .audit = {.type = "laundry_ticket_intaken", .summary = [](const LaundryTag& t) {
                  return QStringLiteral("Intook %1 (%2 · %3 pcs · Total %4 %5)")
                      .arg(t.tag_number, t.customer_name, QString::number(t.piece_count), t.currency,
                           fixed(t.total_charge, 2));
              }}};
// The policy counts the whole charge as the ticket's amount, whatever has been paid down. Its
// document is the ticket's latest receipt, so after a pickup with something to receipt it names
// the pickup's receipt and no longer the deposit's.
const Policy<LaundryTag> industry::kLaundryTicketPolicy{.spec = kLaundryGarmentTickets, .party = &LaundryTag::customer_name,
                                                 .amount = {.add = {&LaundryTag::total_charge}}, .above = 0.005,
                                                 .variant = Variant::Receipt, .document = &LaundryTag::receipt_doc_number};
ZUVENIKA_FAMILY_GET(HospitalityVault::getLaundryGarmentTickets, kLaundryGarmentTickets);

// The intake is put together from a check, a step and a deposit document, handed to
// FamilyList::create in one call. The check and the step both look at the deposit, but only the
// check can refuse it.
bool HospitalityVault::intakeLaundryGarmentTicket(const QString& tenantId, LaundryTag& ticket,
                                                  const QString& paymentMethod, FinancialDocument* receiptOut,
                                                  QString* error)
{
    // A deposit above the charge is refused, not cut: the rest would be in hand and on no record.
    const auto withinCharge = [error](FamilyList<LaundryTag>&, LaundryTag& t) {
        return FamilyMoney::withinOwed(FamilyMoney::Taken::Deposit, t.deposit_paid, t.total_charge, t.currency, error);
    };
    // Mends the counts without refusing: 0 pieces become 1 and a deposit of -50 becomes 0.
    // std::clamp needs an upper bound not below 0.0, which the spec's demand for a charge above
    // 0.005 provides. Alone, this step would cut a deposit of 1500 on a charge of 1200 to 1200 and
    // report success, hence the separate check.
    const auto clamp = [](FamilyList<LaundryTag>&, LaundryTag& t) {
        t.piece_count = std::max(t.piece_count, 1);
        t.deposit_paid = std::clamp(t.deposit_paid, 0.0, t.total_charge);
        return true;
    };
    // The receipt's number goes into receipt_doc_number, and the pickup later finds the deposit
    // again by that number.
    const FamilyDocument<LaundryTag> deposit{
        .amount = [](const LaundryTag& t) { return t.deposit_paid; },
        .customer = [](const LaundryTag& t) { return t.customer_name.trimmed(); },
        .phone = [](const LaundryTag& t) { return t.customer_phone.trimmed(); }, .method = paymentMethod,
        .notes = [](const LaundryTag& t) {
            return QStringLiteral("Laundry Tag %1 Deposit (%2 pcs: %3)")
                .arg(t.tag_number, QString::number(t.piece_count), t.garment_summary);
        },
        .line = [](const LaundryTag& t) { return t.tag_number + QStringLiteral(" — ") + t.garment_summary
                                          + QStringLiteral(" (Drop-Off Deposit)"); },
        .unit = "tag", .number = &LaundryTag::receipt_doc_number, .out = receiptOut,
        .kind = FamilyMoney::Kind::Deposit}; // held for the customer until the pickup applies it
    return FamilyList<LaundryTag>::create(core(), kLaundryGarmentTickets, tenantId, ticket, error,
                                   {.check = withinCharge, .step = clamp, .document = deposit});
}

// Statuses other than "collected" move no money. Collecting a charge of 1000 with 400 held
// receipts a balance of 600 and applies the 400; with all 1000 held, the receipt totals 0, applies
// 1000 and names "Deposit" as its method instead of paymentMethod.
bool HospitalityVault::advanceLaundryTicketStatus(const QString& tenantId, const QString& ticketId,
                                                  const QString& newStatus, const QString& rackSlot,
                                                  const QString& paymentMethod, FinancialDocument* receiptOut,
                                                  QString* error)
{
    // Declared outside the step, which fills it by reference, so that it is still there for
    // postedOut after the update. It stays empty when nothing is receipted.
    FinancialDocument receipt;
    const auto advance = [&](FamilyList<LaundryTag>& list, LaundryTag& t) {
        // A blank slot keeps the one already stored, so a caller that only changes the status need
        // not know the rack position.
        if (!rackSlot.trimmed().isEmpty())
            t.conveyor_rack_slot = rackSlot.trimmed();
        // An empty status means "ready_on_rack"; other text is stored as it comes, without
        // trimming.
        if (newStatus != QLatin1String(kLaundryGarmentTicketCollected)) {
            t.status = newStatus.isEmpty() ? QString::fromLatin1(kLaundryGarmentTicketReadyOnRack) : newStatus;
            return true;
        }
        // A second collection finds nothing left to pay and receipts nothing.
        const double balance = std::max(t.total_charge - t.deposit_paid, 0.0);
        // The deposit held since the drop-off is earned with the pickup; one receipted as revenue
        // before deposits were held is not earned twice.
        FinancialDocument dropOff;
        // This reads the status, the deposit and the receipt number as they stood before the
        // pickup, so it has to run before the assignments below overwrite them. Without a receipt
        // under that number, or without the held key in its metadata, nothing is applied and only
        // the balance is receipted.
        const double applied = t.status != QLatin1String(kLaundryGarmentTicketCollected) && t.deposit_paid > 0.005
                && core().findDocumentByNumber(list.tenant(), QStringLiteral("receipt"), t.receipt_doc_number, &dropOff)
                && dropOff.metadata.contains(QLatin1String(FamilyMoney::kDepositHeldKey))
            ? std::min(t.deposit_paid, t.total_charge)
            : 0.0;
        // Either amount alone calls for a receipt: a fully prepaid ticket has no balance, but its
        // held deposit must still be applied. On a repeated collection both are 0, since the
        // deposit equals the charge and the status is already "collected".
        if (balance > 0.005 || applied > 0.005) {
            // "Counter" is only wording for the receipt's notes; the ticket's own slot stays
            // empty.
            const QString slot = t.conveyor_rack_slot.isEmpty() ? QStringLiteral("Counter") : t.conveyor_rack_slot;
            const Issue doc{
                .method = balance > 0.005 ? paymentMethod : QStringLiteral("Deposit"), // all paid down: from the deposit
                .currency = t.currency, .customer = t.customer_name, .phone = t.customer_phone,
                .notes = QStringLiteral("Laundry Pickup Balance — %1 (Rack %2)").arg(t.tag_number, slot),
                .lines = {FamilyPostings::line(t.tag_number + QStringLiteral(" — ") + t.garment_summary
                                                   + QStringLiteral(" (Pickup Balance)"),
                                               QStringLiteral("tag"), 1, balance)},
                .total = balance,
                .applied = applied};
            // A failed issue leaves here before the receipt number, the deposit and the status are
            // changed, so the ticket is not marked collected without its receipt.
            if (!issue(core(), list.tenant(), doc, &receipt, error))
                return false;
            t.receipt_doc_number = receipt.doc_number;
        }
        // Raising the deposit to the full charge is what brings the balance of a later collection
        // to 0. The original deposit figure is lost here, so anything that needs it must read it
        // earlier.
        t.deposit_paid = t.total_charge;
        t.status = QString::fromLatin1(kLaundryGarmentTicketCollected);
        return true;
    };
    const FamilyAudit<LaundryTag> audit{.type = "laundry_ticket_status", .summary = [](const LaundryTag& t) {
                                     return QStringLiteral("Updated %1 -> %2 (Rack: %3)")
                                         .arg(t.tag_number, t.status,
                                              t.conveyor_rack_slot.isEmpty() ? QStringLiteral("N/A")
                                                                             : t.conveyor_rack_slot);
                                 }};
    return postedOut(FamilyList<LaundryTag>::update(core(), kLaundryGarmentTickets, tenantId, ticketId, nullptr, error,
                                             {.step = advance, .audit = audit}),
                     receiptOut, receipt);
}

} // namespace zuvenika
