// Weighbridge tonnage tickets: each weighing numbered, its net payload receipted at the rate per
// tonne, in one commit.
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/WeighbridgeTonnageTicket.h"

#include <algorithm>

namespace zuvenika {

using WeighTicket = WeighbridgeTonnageTicket;

ZUVENIKA_RECORD_DEFINE(WeighbridgeTonnageTicket, ZUVENIKA_WEIGHBRIDGE_TONNAGE_TICKET);

namespace {

// Shared by the spec's requirements and the payload check further down, so a missing plate, a rate
// of 0 and a tare as heavy as the gross are refused in the same words.
constexpr const char* kEnterWeighing = "Enter tipper plate, ensure Gross > Tare tonnes, and set positive rate/tonne.";

// Takes the net from weighbridgeNetTonnes at full precision, not from the two-decimal text. 28.4 t
// gross less 10.2 t tare at 1450 gives 18.2 × 1450 = 26,390. Receipt total and audit summary both
// call it, so they can't drift apart.
double weighbridgeAmount(const WeighTicket& w)
{
    return w.rate_per_tonne * weighbridgeNetTonnes(w);
}

} // namespace

// The requirements here look at single fields: a plate, and a rate above 0. Gross against tare
// compares two fields, so that test is passed to create as a check instead.
const FamilySpec<WeighTicket> kWeighbridgeTonnageTickets{
    .family = FamilyRegistry::weighbridgeTonnageTickets, .initialStatus = kWeighbridgeTonnageTicketWeighedDispatched,
    .require = {{.texts = {&WeighTicket::tipper_plate_number}, .above = {{&WeighTicket::rate_per_tonne, 0}},
                 .message = kEnterWeighing}},
    .audit = {.type = "weighbridge_ticket_issued", .summary = [](const WeighTicket& w) {
                  return QStringLiteral("Weighed %1 (%2 · Net %3 t · %4 %5)")
                      .arg(w.weigh_ticket_number, w.tipper_plate_number, fixed(weighbridgeNetTonnes(w), 2), w.currency,
                           fixed(weighbridgeAmount(w), 2));
              }}};
const Policy<WeighTicket> industry::kWeighbridgeTicketPolicy{.spec = kWeighbridgeTonnageTickets,
                                                             .party = &WeighTicket::tipper_plate_number,
                                                             .variant = Variant::Receipt,
                                                             .document = &WeighTicket::invoice_or_receipt_number};
ZUVENIKA_FAMILY_GET(ConstructionVault::getWeighbridgeTonnageTickets, kWeighbridgeTonnageTickets);

// A tare above the gross gives 0 rather than a negative payload, which would otherwise turn the
// amount negative. The payload check then refuses that 0.
double weighbridgeNetTonnes(const WeighTicket& w)
{
    return std::max(w.gross_weight_tonnes - w.tare_weight_tonnes, 0.0);
}

bool ConstructionVault::issueWeighbridgeTonnageTicket(const QString& tenantId, WeighTicket& ticket,
                                                      const QString& paymentMethod, FinancialDocument* receiptOut,
                                                      QString* error)
{
    // Half a hundredth of a tonne (5 kg) is the least accepted: a net of 0.004 t is refused, since
    // it would read as 0.00 t on the receipt.
    const auto payload = [error](FamilyList<WeighTicket>&, WeighTicket& w) {
        return weighbridgeNetTonnes(w) > 0.005 || failWith(error, QString::fromUtf8(kEnterWeighing));
    };
    FinancialDocument receipt;
    // Tidies the plate first, because the default buyer name, the notes and the receipt line are
    // all built from it. " kda 001a " becomes "KDA 001A" in each of them.
    const auto weigh = [&](FamilyList<WeighTicket>& list, WeighTicket& w) {
        w.tipper_plate_number = w.tipper_plate_number.trimmed().toUpper();
        // Has to come before the Issue below, which takes its customer from this field; a blank
        // name would otherwise reach the receipt.
        if (w.buyer_or_contractor_name.trimmed().isEmpty())
            w.buyer_or_contractor_name = QStringLiteral("Tipper Buyer (%1)").arg(w.tipper_plate_number);
        const double net = weighbridgeNetTonnes(w);
        Issue doc{.method = paymentMethod, .currency = w.currency, .customer = w.buyer_or_contractor_name,
                  .total = weighbridgeAmount(w)};
        doc.notes = QStringLiteral("Weighbridge %1 (%2 · Gross %3t - Tare %4t = Net %5t %6)")
                        .arg(w.weigh_ticket_number, w.tipper_plate_number, fixed(w.gross_weight_tonnes, 2),
                             fixed(w.tare_weight_tonnes, 2), fixed(net, 2), w.material_grade);
        doc.lines = {FamilyPostings::line(w.tipper_plate_number + QStringLiteral(" — ") + w.material_grade,
                                          QStringLiteral("t"), net, w.rate_per_tonne)};
        // A refused receipt fails the step, and with it the ticket's creation. Only after success
        // does the receipt hold the number that the next line stores on the ticket.
        if (!issue(core(), list.tenant(), doc, &receipt, error))
            return false;
        w.invoice_or_receipt_number = receipt.doc_number;
        return true;
    };
    // The receipt is built in a local and goes to the caller through postedOut, together with the
    // outcome of create.
    return postedOut(FamilyList<WeighTicket>::create(core(), kWeighbridgeTonnageTickets, tenantId, ticket, error,
                                                     {.check = payload, .step = weigh}),
                     receiptOut, receipt);
}

} // namespace zuvenika
