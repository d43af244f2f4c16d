// Banquet event orders: a booking invoices the event (an "unpaid" invoice of a catering line and
// the package) and pays the deposit on it; a settlement pays the balance on the same invoice. Each
// call commits whole: an invoice or a payment that cannot be saved takes it all back.
#include "store/families/industry/hospitality/BanquetEventOrderRecord.h"
#include "store/families/industry/hospitality/HospitalityOperations.h"

#include <algorithm>

namespace zuvenika {

using BanquetOrder = BanquetEventOrderRecord;

ZUVENIKA_RECORD_DEFINE(BanquetEventOrderRecord, ZUVENIKA_BANQUET_EVENT_ORDER_RECORD);

// What a new order must carry: a client and an event title, both of them. An event date left blank
// is set 14 days ahead. The audit entry here belongs to the booking; settlement brings its own.
const FamilySpec<BanquetOrder> kBanquetEventOrders{
    .family = FamilyRegistry::banquetEventOrders, .initialStatus = kBanquetEventOrderRecordBooked,
    .notFound = "Banquet Event Order not found.",
    .blank = {{.member = &BanquetOrder::event_date, .days = 14}},
    .require = {{.texts = {&BanquetOrder::client_or_org_name, &BanquetOrder::event_title},
                 .message = "Enter event client/organization name and banquet/conference title."}},
    .audit = {.type = "banquet_beo_booked", .summary = [](const BanquetOrder& o) {
                  return QStringLiteral("Booked %1 (%2 · %3 PAX · Total %4 %5)")
                      .arg(o.beo_number, o.event_title, QString::number(o.pax_headcount), o.currency,
                           fixed(banquetEventTotal(o), 2));
              }}};
// The one price formula for banquets. banquetEventTotal reads this amount, so the booking, the
// settlement and the audit summary cannot drift apart.
const Policy<BanquetOrder> industry::kBanquetOrderPolicy{
    .spec = kBanquetEventOrders, .party = &BanquetOrder::client_or_org_name,
    .amount = {.count = &BanquetOrder::pax_headcount, .rate = &BanquetOrder::rate_per_plate_or_pax, .fee = &BanquetOrder::venue_av_decor_addons},
    .above = 0.005, .document = &BanquetOrder::invoice_doc_number};
ZUVENIKA_FAMILY_GET(HospitalityVault::getBanquetEventOrders, kBanquetEventOrders);

// Worked out afresh from the order's fields at each call, as no total is stored. 100 guests at
// 1800 with a 20000 package come to 200000. Changing the headcount, rate or package of a booked
// order would therefore change the balance that settlement asks for.
double banquetEventTotal(const BanquetOrder& o)
{
    return amountOf(kBanquetOrderPolicy.amount, o);
}

bool HospitalityVault::bookBanquetEventOrder(const QString& tenantId, BanquetOrder& order, const QString& paymentMethod,
                                             FinancialDocument* invoiceOut, QString* error)
{
    // Declared outside the steps because book fills it while the order is being created and
    // postedOut passes it on afterwards.
    FinancialDocument invoice;
    // A deposit above the event is refused, not cut: the rest would be in hand and on no record.
    const auto priced = [error](FamilyList<BanquetOrder>&, BanquetOrder& o) {
        // The total is tested first, so an event priced at nothing gets its own message and never
        // reaches the deposit check. Anything up to 0.005, half a cent, counts as nothing.
        return (banquetEventTotal(o) > 0.005
                || failWith(error,
                            QStringLiteral("Banquet event total (PAX x Rate + Add-ons) must be greater than zero.")))
            && FamilyMoney::withinOwed(FamilyMoney::Taken::Deposit, o.deposit_paid, banquetEventTotal(o), o.currency,
                                       error);
    };
    // The order of work matters: settle the figures, issue the invoice, copy its id and number to
    // the order, then pay the deposit on it. The payment needs an invoice that exists, and
    // settlement later finds that invoice through the stored id.
    const auto book = [&](FamilyList<BanquetOrder>& list, BanquetOrder& o) {
        // The price bills at least one guest, so the stored headcount is raised to match. An order
        // for 0 guests becomes 1 PAX, and the invoice line then agrees with the total.
        o.pax_headcount = std::max(o.pax_headcount, 1);
        const double total = banquetEventTotal(o);
        // A negative deposit becomes 0. std::clamp requires an upper bound not below the lower
        // one, which holds because priced has demanded a total above 0.005.
        o.deposit_paid = std::clamp(o.deposit_paid, 0.0, total);
        Issue doc{.variant = Variant::Invoice, .currency = o.currency, .customer = o.client_or_org_name.trimmed(),
                  .phone = o.client_phone.trimmed(), .total = total};
        doc.notes = QStringLiteral("BEO %1 — %2 @ %3 on %4 (%5 PAX)")
                        .arg(o.beo_number, o.event_title, o.hall_or_venue_name, o.event_date,
                             QString::number(o.pax_headcount));
        doc.lines = {FamilyPostings::line(o.event_title + QStringLiteral(" — Banquet Catering (")
                                              + QString::number(o.pax_headcount) + QStringLiteral(" PAX)"),
                                          QStringLiteral("PAX"), o.pax_headcount, o.rate_per_plate_or_pax)};
        // Mirrors the price formula, where a package that is not positive adds nothing. With a
        // 20000 package the two lines, 180000 and 20000, add up to the invoice total of 200000.
        if (o.venue_av_decor_addons > 0.005)
            doc.lines.append(FamilyPostings::line(o.hall_or_venue_name + QStringLiteral(" — Hall Hire, AV & Decor Package"),
                                                  QStringLiteral("pkg"), 1, o.venue_av_decor_addons));
        if (!issue(core(), list.tenant(), doc, &invoice, error))
            return false;
        o.invoice_id = invoice.id;
        o.invoice_doc_number = invoice.doc_number;
        // The invoice is read again after the payment because the copy in hand was taken before
        // it; the caller should receive the document as it stands with the deposit on it.
        return payInvoice(core(), list.tenant(), invoice, o.deposit_paid, paymentMethod, "M-Pesa", o.beo_number, error)
            && core().findDocument(list.tenant(), invoice.id, &invoice);
    };
    return postedOut(FamilyList<BanquetOrder>::create(core(), kBanquetEventOrders, tenantId, order, error,
                                                      {.check = priced, .step = book}),
                     invoiceOut, invoice);
}

// Closes a booked order by paying what the deposit left open. No second invoice is issued: the
// payment goes on the one made at booking.
bool HospitalityVault::settleBanquetEventBalance(const QString& tenantId, const QString& beoId,
                                                 const QString& paymentMethod, QString* error)
{
    // A settled order is refused: it was paid once.
    const auto settle = [&](FamilyList<BanquetOrder>& list, BanquetOrder& o) {
        const double total = banquetEventTotal(o);
        // A total of 200000 with 50000 deposited leaves 150000. The balance has to be taken before
        // deposit_paid is overwritten below, or it would come out as 0.
        const double balance = std::max(total - o.deposit_paid, 0.0);
        FinancialDocument invoice;
        // An event that the deposit already covers, to within 0.005, is closed without a further
        // payment.
        if (balance > 0.005 && !o.invoice_id.isEmpty()) {
            invoice.id = o.invoice_id;
            if (!payInvoice(core(), list.tenant(), invoice, balance, paymentMethod, "M-Pesa", o.beo_number, error))
                return false;
        }
        // From here on the field means the whole event paid, not the deposit alone. It is set
        // after the payment has succeeded, together with the status.
        o.deposit_paid = total;
        o.status = QString::fromLatin1(kBanquetEventOrderRecordCompleted);
        return true;
    };
    const FamilyAudit<BanquetOrder> audit{.type = "banquet_beo_completed", .summary = [](const BanquetOrder& o) {
                                       return QStringLiteral("Completed & Settled Banquet BEO %1 (%2)")
                                           .arg(o.beo_number, o.client_or_org_name);
                                   }};
    return FamilyList<BanquetOrder>::update(
        core(), kBanquetEventOrders, tenantId, beoId, nullptr, error,
        {.step = settle, .audit = audit,
         .repeat = {&BanquetOrder::status, kBanquetEventOrderRecordCompleted,
                    "This banquet event order is already settled."}});
}

} // namespace zuvenika
