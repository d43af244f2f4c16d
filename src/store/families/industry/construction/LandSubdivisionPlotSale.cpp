// Land plot sales: opened with a receipt of the booking deposit, paid by instalments up to the
// price, and transferred once paid in full and surveyed, with an "unpaid" invoice of the transfer
// charges; an instalment and the transfer that follows it commit together or not at all.
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/LandSubdivisionPlotSale.h"

#include <algorithm>

namespace zuvenika {

using PlotSale = LandSubdivisionPlotSale;

ZUVENIKA_RECORD_DEFINE(LandSubdivisionPlotSale, ZUVENIKA_LAND_SUBDIVISION_PLOT_SALE);

// Both operations below work through this spec. A new sale needs the buyer, the plot reference and
// a price above 0.01, and starts as paying instalments. The opening audit is worded here, while
// later changes write their own entry in the update step.
const FamilySpec<PlotSale> kLandPlotSales{
    .family = FamilyRegistry::landPlotSales, .initialStatus = kLandSubdivisionPlotSalePayingInstallments,
    .notFound = "Land plot sale record not found.",
    .require = {{.texts = {&PlotSale::buyer_full_name_and_id, &PlotSale::project_and_plot_beacon_ref},
                 .above = {{&PlotSale::agreed_plot_price, 0.01}},
                 .message = "Enter buyer name/ID, subdivision plot reference, and agreed plot price."}},
    .audit = {.type = "land_plot_sale_opened", .summary = [](const PlotSale& s) {
                  return QStringLiteral("Opened %1 (%2 · %3)")
                      .arg(s.plot_sale_number, s.buyer_full_name_and_id, s.project_and_plot_beacon_ref);
              }}};
// No amount or gate is set because the operations below work out both themselves. receiptPlotMoney
// reads the fallback method and the money kind from here. The spec has to stay defined above this
// line, since objects in one source file are initialised in order.
const Policy<PlotSale> industry::kLandPlotSalePolicy{.spec = kLandPlotSales, .party = &PlotSale::buyer_full_name_and_id,
                                                     .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer",
                                                     .document = &PlotSale::last_receipt_doc,
                                                     .money = FamilyMoney::Kind::Goods};
ZUVENIKA_FAMILY_GETTERS(ConstructionVault::getLandPlotSales, ConstructionVault::sharedLandPlotSales, kLandPlotSales);

// What is owed never goes below zero, and a negative paid amount counts as nothing paid. With
// 850,000 agreed and 350,000 paid it is 500,000; with 900,000 paid it is 0.
double landPlotBalance(const PlotSale& s)
{
    return std::max(s.agreed_plot_price - std::max(s.amount_paid_to_date, 0.0), 0.0);
}

// A price of 0.01 or less gives 0, which also avoids dividing by zero. For 350,000 paid of 850,000
// the result is about 41.18, printed as 41.2 in the deposit notes.
double landPlotPaidPercent(const PlotSale& s)
{
    return s.agreed_plot_price > 0.01 ? std::min(std::max(s.amount_paid_to_date, 0.0) / s.agreed_plot_price * 100, 100.0)
                                      : 0;
}

namespace {

// A receipt of money paid on the plot, its number kept as the sale's latest.
bool receiptPlotMoney(VaultCore& store, const QString& tenant, PlotSale& s, Issue doc, const QString& line,
                      const char* unit, double amount, FinancialDocument* receipt, QString* error)
{
    doc.fallback = kLandPlotSalePolicy.fallbackMethod, doc.currency = s.currency;
    doc.kind = kLandPlotSalePolicy.money; // the plot itself; its deed transfer fee is a service
    doc.customer = s.buyer_full_name_and_id, doc.total = amount;
    // One line of quantity 1 carries the whole sum, so the line and the total set above agree.
    doc.lines = {FamilyPostings::line(line, QString::fromUtf8(unit), 1, amount)};
    // The receipt pointer must not be null, as its number is read straight after issuing. The
    // sale's latest receipt number changes only when issuing succeeds.
    if (!issue(store, tenant, doc, receipt, error))
        return false;
    s.last_receipt_doc = receipt->doc_number;
    return true;
}

} // namespace

// Creates the sale through two callbacks: withinPrice judges the deposit and open receipts it. The
// receipt is built in a local, which postedOut takes together with the result of the create and
// the caller's receiptOut.
bool ConstructionVault::openLandPlotSaleAndReceiptDeposit(const QString& tenantId, PlotSale& sale,
                                                          const QString& paymentMethod, FinancialDocument* receiptOut,
                                                          QString* error)
{
    FinancialDocument receipt;
    const auto open = [&](FamilyList<PlotSale>& list, PlotSale& s) {
        // A negative deposit becomes 0. std::clamp is undefined when its upper bound is below its
        // lower one, so this leans on the minimum price that kLandPlotSales requires.
        s.amount_paid_to_date = std::clamp(s.amount_paid_to_date, 0.0, s.agreed_plot_price);
        // A deposit of 0.01 or less is a success without a receipt; otherwise the step succeeds
        // only if the receipt does.
        return !(s.amount_paid_to_date > 0.01)
            || receiptPlotMoney(core(), list.tenant(), s,
                                {.method = paymentMethod,
                                 .notes = QStringLiteral("Land Plot Booking Deposit %1 (%2 · %3% Paid)")
                                              .arg(s.plot_sale_number, s.project_and_plot_beacon_ref,
                                                   fixed(landPlotPaidPercent(s), 1)),
                                 .failure = QStringLiteral("Failed to issue land plot deposit receipt.")},
                                QStringLiteral("%1 — Land Plot Booking Deposit (%2)")
                                    .arg(s.plot_sale_number, s.project_and_plot_beacon_ref),
                                "plot", s.amount_paid_to_date, &receipt, error);
    };
    // A deposit above the price is refused, not cut: the rest would be in hand and on no record.
    const auto withinPrice = [error](FamilyList<PlotSale>&, PlotSale& s) {
        return FamilyMoney::withinOwed(FamilyMoney::Taken::Deposit, s.amount_paid_to_date, s.agreed_plot_price,
                                       s.currency, error);
    };
    return postedOut(FamilyList<PlotSale>::create(core(), kLandPlotSales, tenantId, sale, error,
                                                  {.check = withinPrice, .step = open}),
                     receiptOut, receipt);
}

// One call can take an instalment, transfer the title, or do both. The step tests everything
// first, then receipts the money, then transfers and invoices the charges, and audits last. With
// 500,000 owed, paying 500,000 and asking for the transfer in the same call passes the balance
// gate.
bool ConstructionVault::recordPlotInstallmentOrTransferTitleDeed(const QString& tenantId, const QString& saleId,
                                                                 double amount, const QString& surveyorBeaconRef,
                                                                 const QString& titleDeedNumber, bool transferTitle,
                                                                 const QString& paymentMethod, FinancialDocument* out,
                                                                 QString* error)
{
    FinancialDocument receipt, invoice;
    const auto pay = [&](FamilyList<PlotSale>& list, PlotSale& s) {
        // More than is owed is refused, not cut: the rest would be in hand and on no record.
        if (amount > 0.01
            && !FamilyMoney::withinOwed(FamilyMoney::Taken::Payment, amount, landPlotBalance(s), s.currency, error))
            return false;
        // A zero or negative amount counts as no instalment, which is how a transfer is requested
        // on a plot already paid up.
        const double instalment = std::max(amount, 0.0);
        // The gate looks at the balance as it will be after this instalment, before the record
        // changes. That lets the last payment and the transfer share a call, and a refusal here
        // comes before a receipt is issued.
        const double left = std::max(landPlotBalance(s) - instalment, 0.0);
        // A cent left is paid up: the balance is a difference of amounts, never exactly 0.01.
        if (transferTitle && left > 0.01 + 1e-6)
            return failWith(error, QStringLiteral("Land Title-Deed Gate Blocked: Plot balance %1 %2 remains unpaid "
                                                  "(100% completion required).")
                                       .arg(s.currency, fixed(left, 0)));
        // Trimming first means a reference made only of spaces counts as missing.
        if (transferTitle && (surveyorBeaconRef.trimmed().isEmpty() || titleDeedNumber.trimmed().isEmpty()))
            return failWith(error, QStringLiteral("Land Title-Deed Gate Blocked: Licensed surveyor beacon reference & "
                                                  "title deed number are mandatory."));
        if (instalment > 0.01) {
            const QString what = QStringLiteral("(%1)").arg(s.project_and_plot_beacon_ref);
            if (!receiptPlotMoney(core(), list.tenant(), s,
                                  {.method = paymentMethod,
                                   .notes = QStringLiteral("Land Plot Installment %1 ").arg(s.plot_sale_number) + what,
                                   .failure = QStringLiteral("Failed to issue land plot installment receipt.")},
                                  s.plot_sale_number + QStringLiteral(" — Plot Purchase Installment ") + what, "inst",
                                  instalment, &receipt, error))
                return false;
            // The paid total grows only after the receipt has been issued. Moving this above the
            // balance check would count the instalment twice.
            s.amount_paid_to_date += instalment;
        }
        if (transferTitle) {
            // Both references are stored before the invoice is built, because its notes and line
            // read them back from the record.
            s.surveyor_beacon_ref = surveyorBeaconRef.trimmed();
            s.title_deed_number = titleDeedNumber.trimmed();
            // This marker stays when there are no charges to invoice, that is when the fee is 0.01
            // or less. Otherwise the invoice number replaces it below.
            s.transfer_invoice_doc = QStringLiteral("DEED-CLEARED");
            s.status = QString::fromLatin1(kLandSubdivisionPlotSaleTitleTransferredCleared);
            if (s.stamp_duty_and_transfer_fee > 0.01) {
                Issue doc{.variant = Variant::Invoice, .currency = s.currency, .customer = s.buyer_full_name_and_id,
                          .notes = LabelledText::fill(
                              QStringLiteral("Title Deed Transfer & Stamp Duty %1 (Deed %2 · Beacon %3)"),
                              {s.plot_sale_number, s.title_deed_number, s.surveyor_beacon_ref}),
                          .total = s.stamp_duty_and_transfer_fee,
                          .failure = QStringLiteral("Failed to issue stamp duty & title transfer invoice.")};
                doc.lines = {FamilyPostings::line(QStringLiteral("%1 — Stamp Duty, Consent & Title Transfer (%2)")
                                                      .arg(s.plot_sale_number, s.title_deed_number),
                                                  QStringLiteral("deed"), 1, s.stamp_duty_and_transfer_fee)};
                // By now the status and any instalment are already set on the record. Returning
                // false fails the whole step, so the transfer cannot stand without its invoice.
                if (!issue(core(), list.tenant(), doc, &invoice, error))
                    return false;
                s.transfer_invoice_doc = invoice.doc_number;
            }
        }
        // Written last so that the text shows the new paid total and status. A call that both pays
        // and transfers is logged once, as a transfer. The audit's result is the step's result, so
        // a failed entry fails the update too.
        return FamilyPostings::audit(core(), list.tenant(),
                                     QLatin1String(transferTitle ? "land_plot_title_transferred" : "land_plot_installment_paid"),
                                     QStringLiteral("info"),
                                     QStringLiteral("Updated %1 (Paid %2 · Status %3)")
                                         .arg(s.plot_sale_number, fixed(s.amount_paid_to_date, 0), s.status),
                                     error);
    };
    // The repeat rule refuses a sale whose title has already gone over, which keeps the charges
    // from being invoiced twice. A transfer hands back the invoice, even if an instalment was paid
    // in the same call; that receipt can still be found through last_receipt_doc.
    return postedOut(FamilyList<PlotSale>::update(core(), kLandPlotSales, tenantId, saleId, nullptr, error,
                                                  {.step = pay,
                                                   .repeat = {&PlotSale::status,
                                                              kLandSubdivisionPlotSaleTitleTransferredCleared,
                                                              "Plot sale %1 title deed has already been transferred."}}),
                     out, transferTitle ? invoice : receipt);
}

} // namespace zuvenika
