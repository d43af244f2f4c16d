// Layaway plans: the goods leave sellable stock when the plan opens and come back if it is
// cancelled; every payment is a paid receipt. Each operation commits whole or changes nothing.
#include "store/families/FamilyOperations.h"
#include "store/families/counter/LayawayRecord.h"
#include "store/items/InventoryItem.h"
#include "store/items/ProductVariant.h"

#include <QHash>

#include <algorithm>

namespace zuvenika {

// Runs instalment plans from reservation to release or cancellation. Opening a plan prices it,
// reserves the goods, posts a receipt for the deposit if there is one, and only then settles the
// status. Each instalment is capped at the balance and may complete the plan. The status ties the
// operations together: the guard lets instalments and cancellation through only while it is
// "active". Payments are kept on the plan as well as posted as receipts.
ZUVENIKA_RECORD_DEFINE(LayawayRecord, ZUVENIKA_LAYAWAY_RECORD);

// A closed plan owes nothing whatever its amounts say, so code that needs the true remainder must
// read it before the status changes. An overpaid plan gives zero, not a negative balance.
double LayawayRecord::balance() const
{
    if (status == QLatin1String("completed") || status == QLatin1String("cancelled"))
        return 0;
    return std::max(0.0, total_amount - amount_paid);
}

ZUVENIKA_RECORD_DEFINE(LayawayPayment, ZUVENIKA_LAYAWAY_PAYMENT);

namespace {

using Plans = FamilyList<LayawayRecord>;

const QString kLayawayActive = QStringLiteral("active");

// The stock-tracked item a line moves, with the variant to name: the line's, when the item is kept
// by variant. False when the line cannot be moved (kept by variant, and no variant of the item is
// named); found says whether there is anything to move.
bool layawayStockOf(const VaultCore& store, const QString& tenant, const DocumentLineItem& line, InventoryItem* item,
                    QString* variantId, bool* found)
{
    *found = false;
    // Cleared first so that an early return cannot leave the variant of an earlier line in the
    // caller's variable.
    variantId->clear();
    if (line.item_id.isEmpty() || !store.findInventoryItem(tenant, line.item_id, item) || !item->track_inventory)
        return true;
    *found = true;
    if (item->variants.isEmpty())
        return true; // a variant id on an item without variants moves the item's own stock
    *variantId = line.variant_id;
    // A line without a variant id fails here, as does one naming a variant the item no longer has.
    return std::any_of(item->variants.begin(), item->variants.end(),
                       [&](const ProductVariant& v) { return !line.variant_id.isEmpty() && v.id == line.variant_id; });
}

// Reserving refuses goods it cannot hold in full (lines of one item or variant added up), so a
// cancellation gives back exactly what was taken. Each line moves through the audited adjustment.
bool moveLayawayGoods(VaultCore& store, const QString& tenant, const QList<DocumentLineItem>& lines, bool reserve)
{
    // The needs are added up over the whole plan, because lines checked one by one could each fit
    // and together exceed the stock.
    QHash<QString, double> wanted;
    for (const DocumentLineItem& line : lines) {
        InventoryItem item;
        QString variant;
        bool found = false;
        // Applies in both directions: a line that cannot be placed also stops a cancellation,
        // before any goods have moved.
        if (!layawayStockOf(store, tenant, line, &item, &variant, &found))
            return false;
        if (!found || !reserve)
            continue;
        // The line break keeps the two ids apart; joined directly, item "a" with variant "bc" and
        // item "ab" with variant "c" would share one total.
        double& need = wanted[item.id + u'\n' + variant];
        need += line.quantity;
        // The item's own quantity is the starting value, replaced by the variant's when the line
        // names one.
        double onHand = item.stock_qty;
        for (const ProductVariant& v : item.variants)
            if (v.id == variant)
                onHand = v.stock_qty;
        // With 5 on hand and two lines of 3 and 4, the first passes at 3 and the second is refused
        // at 7. The tiny margin keeps floating-point error from refusing an exact fit.
        if (onHand + 0.000001 < need)
            return false;
    }
    // A second pass, so that no adjustment starts until every line has been accepted.
    for (const DocumentLineItem& line : lines) {
        InventoryItem item;
        QString variant;
        bool found = false;
        // The result can be ignored because the first pass has already accepted this line; only
        // found still matters.
        layawayStockOf(store, tenant, line, &item, &variant, &found);
        if (found && !store.adjustStock(tenant, item.id, reserve ? -line.quantity : line.quantity, variant))
            return false;
    }
    return true;
}

// Holds what deposits and instalments have in common; each caller adds its own notes and line name
// before posting.
FamilyPostings::Document layawayReceipt(const LayawayRecord& plan, const LayawayPayment& payment)
{
    return {.currency = plan.currency,
            .customerName = plan.customer_name,
            .customerPhone = plan.customer_phone,
            .paymentMethod = payment.method,
            .unit = QStringLiteral("pmt"),
            .amount = payment.amount};
}

// The time comes from the caller so that the payment carries the same stamp as the plan's own
// created or updated time.
LayawayPayment layawayPayment(double amount, const QString& method, const QString& reference, const QString& at)
{
    LayawayPayment p;
    p.id = VaultCore::newUuid();
    p.amount = amount;
    p.method = method.trimmed().isEmpty() ? QStringLiteral("M-Pesa") : method.trimmed();
    p.reference = reference.trimmed();
    p.paid_at = at;
    return p;
}

} // namespace

// Only an active plan takes payments or is cancelled.
const FamilySpec<LayawayRecord> kLayawayPlans{
    .family = FamilyRegistry::layawayPlans,
    .createdNow = true,
    .blank = {{.member = &LayawayRecord::due_date, .spaces = false, .days = 60}},
    .guard = {.member = &LayawayRecord::status, .only = "active"},
};

ZUVENIKA_FAMILY_GET(VaultCore::getLayawayRecords, kLayawayPlans);

bool VaultCore::createLayawayPlan(const QString& tenantId, LayawayRecord& plan, double deposit,
                                  const QString& paymentMethod, const QString& reference)
{
    // Checked before the operation starts, so a plan without goods or a customer name creates
    // nothing.
    if (plan.items.isEmpty() || plan.customer_name.trimmed().isEmpty())
        return false;
    return Plans::create(
        *this, kLayawayPlans, tenantId, plan, nullptr,
        {.step =
             [&](Plans& list, LayawayRecord& p) {
                 // A total set by the caller is kept, which allows an agreed price; otherwise it
                 // is the sum of the lines with tax.
                 if (p.total_amount <= 0.001) {
                     p.total_amount = 0;
                     for (const DocumentLineItem& line : p.items)
                         p.total_amount += line.net() + line.taxAmount();
                 }
                 // Goods are reserved before money is handled, so a shortage ends the step before
                 // a receipt is posted.
                 if (!moveLayawayGoods(*this, list.tenant(), p.items, true))
                     return false;
                 // Whatever payments the caller's record carried are discarded; only the deposit
                 // passed in counts.
                 p.amount_paid = 0;
                 p.payments.clear();
                 if (deposit > 0.005) {
                     // On a total of 1000 a deposit of 1200 is recorded as 1000, and the plan then
                     // opens as completed.
                     const LayawayPayment pay =
                         layawayPayment(std::min(p.total_amount, deposit), paymentMethod, reference, p.created_at);
                     p.payments.append(pay);
                     // Must come before the receipt notes, whose balance is the total less this
                     // amount.
                     p.amount_paid = pay.amount;
                     FamilyPostings::Document spec = layawayReceipt(p, pay);
                     // The balance as the plan stands before its status is settled below.
                     spec.notes = QStringLiteral("Lipa Pole Pole Deposit — %1 (Balance: %2 %3)")
                                      .arg(p.plan_number, p.currency, familyAmount(p.balance()));
                     spec.lineName = QStringLiteral("Lipa Pole Pole Installment Deposit (%1)").arg(p.plan_number);
                     if (!FamilyPostings::document(*this, list.tenant(), spec, nullptr, nullptr))
                         return false;
                 }
                 p.status = p.total_amount <= p.amount_paid + 0.01 ? QStringLiteral("completed") : kLayawayActive;
                 return true;
             },
         .notice = [](const LayawayRecord& p) { return QStringLiteral("Created Lipa Pole Pole ") + p.plan_number; }});
}

bool VaultCore::recordLayawayInstallment(const QString& tenantId, const QString& planId, double amount,
                                         const QString& paymentMethod, const QString& reference,
                                         FinancialDocument* receipt)
{
    if (amount <= 0.005)
        return false;
    FinancialDocument issued;
    const bool saved = Plans::update(
        *this, kLayawayPlans, tenantId, planId, nullptr, nullptr,
        {.step =
             [&](Plans& list, LayawayRecord& p) {
                 // With 300 still owed, a payment of 500 is taken as 300, and both the plan and
                 // the receipt show 300.
                 const double taken = std::min(amount, p.balance());
                 // Refuses a plan with nothing left to pay, which would otherwise get an empty
                 // receipt.
                 if (taken <= 0.005)
                     return false;
                 const LayawayPayment pay = layawayPayment(taken, paymentMethod, reference, nowIsoUtc());
                 p.payments.append(pay);
                 // Raised before the test below, which decides on the plan as it stands with this
                 // payment included.
                 p.amount_paid += taken;
                 p.updated_at = pay.paid_at;
                 FamilyPostings::Document spec = layawayReceipt(p, pay);
                 // Drawn here rather than left to the posting, because a completed plan must store
                 // the same number as its final receipt.
                 spec.number = nextDocumentNumber(list.tenant(), QStringLiteral("receipt"));
                 // The margin lets a plan close on a rounding remainder: 999.995 paid on 1000
                 // completes it.
                 if (p.total_amount <= p.amount_paid + 0.01) {
                     p.status = QStringLiteral("completed");
                     p.completed_doc_number = spec.number;
                     spec.notes =
                         QStringLiteral("Final Lipa Pole Pole Clearance & Goods Release — %1").arg(p.plan_number);
                     spec.lineName =
                         QStringLiteral("Lipa Pole Pole Final Settlement (%1 — Goods Released)").arg(p.plan_number);
                 } else {
                     // The plan is still active at this point, so the balance is the real
                     // remainder: a total of 1000 with 400 paid earlier and 250 now shows 350.
                     spec.notes = QStringLiteral("Lipa Pole Pole Installment — %1 (Remaining: %2 %3)")
                                      .arg(p.plan_number, p.currency, familyAmount(p.balance()));
                     spec.lineName = QStringLiteral("Lipa Pole Pole Installment (%1)").arg(p.plan_number);
                 }
                 return FamilyPostings::document(*this, list.tenant(), spec, &issued, nullptr);
             }});
    return familyOut(saved, receipt, issued);
}

// Because the guard admits only an active plan, goods are not returned twice, nor after a
// completed plan has released them. The payments and the amount paid stay on the record, and this
// step posts no refund.
bool VaultCore::cancelLayawayPlan(const QString& tenantId, const QString& planId)
{
    return Plans::update(*this, kLayawayPlans, tenantId, planId, nullptr, nullptr,
                         {.step =
                              [&](Plans& list, LayawayRecord& p) {
                                  p.status = QStringLiteral("cancelled");
                                  p.updated_at = nowIsoUtc();
                                  // Gives back the quantities on the plan's lines. If a line
                                  // cannot be returned the step fails, and the cancelled status
                                  // set above is not kept either.
                                  return moveLayawayGoods(*this, list.tenant(), p.items, false);
                              }});
}

} // namespace zuvenika
