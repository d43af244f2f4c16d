// Goods received against a purchase order: the goods-received note, stock and cost, serial units,
// the order's received state, the supplier and the supplier bill, all in one transaction.
#include "store/VaultCore.h"
#include "store/ledger/BooksCurrency.h"

#include "core/Clock.h"
#include "store/documents/DerivedDocument.h"
#include "store/ledger/ExpenseBill.h"
#include "store/documents/FinancialDocument.h"
#include "store/stock/GrnReceiveLine.h"
#include "store/items/InventoryItem.h"
#include "store/common/JsonFields.h"
#include "store/common/OperationHelpers.h"
#include "store/common/StatementGuard.h"
#include "store/stock/StockRows.h"
#include "store/ledger/Vendor.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// Why a delivery cannot be booked at all; empty when it can.
QString deliveryRefusal(const QString& tenant, const FinancialDocument& purchaseOrder,
                        const QList<GrnReceiveLine>& lines)
{
    if (tenant.trimmed().isEmpty())
        return QStringLiteral("No business is open; nothing was received.");
    if (lines.isEmpty())
        return QStringLiteral("The delivery has no lines; nothing was received.");
    for (int i = 0; i < lines.size(); ++i) {
        const GrnReceiveLine& l = lines.at(i);
        // The finite tests are needed beside the sign tests: NaN < 0 is false, so an unreadable
        // number would pass and then spoil each total and average cost it enters.
        if (!std::isfinite(l.received_qty) || l.received_qty < 0 || !std::isfinite(l.unit_cost) || l.unit_cost < 0
            || !std::isfinite(l.ordered_qty) || !std::isfinite(l.tax_rate))
            return QStringLiteral("Line %1 (%2) has a negative or unreadable quantity or cost; nothing was received.")
                .arg(i + 1)
                .arg(l.name);
    }
    // An order without a tenant id is accepted; updateOrder stamps the current tenant on it when
    // it saves the order back.
    if (!purchaseOrder.tenant_id.isEmpty() && purchaseOrder.tenant_id != tenant)
        return QStringLiteral("The purchase order belongs to another business; nothing was received.");
    return QString();
}

DocumentLineItem receivedLineOf(const GrnReceiveLine& line)
{
    DocumentLineItem dl;
    dl.item_id = line.item_id;
    dl.variant_id = line.variant_id;
    dl.name = line.name;
    dl.unit = line.unit.isEmpty() ? QStringLiteral("pcs") : line.unit;
    dl.quantity = line.received_qty;
    // The buying cost becomes the line's price in the order's currency. The caller passes the line
    // as typed here, and the copy converted to the shop's currency only to receiveStock.
    dl.unit_price = line.unit_cost;
    dl.discount_percent = 0;
    dl.tax_rate = line.tax_rate;
    dl.serial_numbers = QStringList(line.serial_numbers);
    return dl;
}

} // namespace

// The steps of one delivery, run inside its transaction.
struct VaultCore::GoodsReceipt
{
    // The references and the error pointer are borrowed from receivePurchaseOrderGrn, so this
    // object must not outlive that call. grn and bill are filled step by step: stock needs the
    // note's creation time, and the bill needs the note's number, currency and totals.
    VaultCore& store;
    const QString& tenant;
    const FinancialDocument& order;
    QString* error;
    FinancialDocument grn;
    ExpenseBill bill;
    // Items are read once and changed in place, so two lines of one item both count.
    QHash<QString, InventoryItem> touched;
    // Loaded on the first line that has no item id, and used only to find an id by name. The stock
    // and cost worked on come from touched, so it does not matter that this list is not updated
    // along the way.
    QList<InventoryItem> byName;
    bool byNameLoaded = false;
    // The rate the note and its bill are issued at; 0 in the shop's currency.
    double rate = 0;

    // Finds the item by id, or by name without regard to case, and gives a pointer into touched,
    // or null when the shop has no such item. A later insert into the hash can move its entries,
    // so finish with the pointer before asking for the next line's item.
    InventoryItem* itemOf(const GrnReceiveLine& line)
    {
        QString id = line.item_id;
        if (id.isEmpty()) {
            if (!byNameLoaded) {
                byName = store.getInventoryItems(tenant, false);
                byNameLoaded = true;
            }
            const auto it = std::find_if(byName.begin(), byName.end(), [&](const InventoryItem& i) {
                return i.name.compare(line.name, Qt::CaseInsensitive) == 0;
            });
            if (it == byName.end())
                return nullptr;
            id = it->id;
        }
        auto cached = touched.find(id);
        if (cached != touched.end())
            return &cached.value();
        InventoryItem item;
        if (!store.findInventoryItem(tenant, id, &item))
            return nullptr;
        return &touched.insert(id, item).value();
    }

    // The line's stock at the weighted-average cost, and its batch and expiry.
    bool receiveStock(const GrnReceiveLine& line)
    {
        InventoryItem* item = itemOf(line);
        if (!item)
            return true; // on the note, but no stock of ours to move
        const QString variantId = line.variant_id.trimmed();
        // The stock of an item with variants is theirs: an unnamed one would be lost.
        if (!item->variants.isEmpty() && variantId.isEmpty())
            return failWith(
                error,
                QStringLiteral("Choose which variant of '%1' was received; nothing was received.").arg(item->name));
        // The average must be worked out before moveStock, while stock_qty still holds the count
        // before this delivery. With 10 on hand at 5.00 and 5 received at 8.00 the cost becomes
        // (50 + 40) / 15 = 6.00. A line without a cost leaves the item's cost alone, and an item
        // without one takes the line's.
        const double qty = line.received_qty;
        const double onHand = std::max(item->stock_qty, 0.0);
        if (line.unit_cost > 0.001 && onHand + qty > 0.0001) {
            const double oldCost = item->cost_price > 0.001 ? item->cost_price : line.unit_cost;
            item->cost_price = (onHand * oldCost + qty * line.unit_cost) / (onHand + qty);
        }
        // A count below 0 counts as none: the delivery adds to what is on hand.
        const StockMoved moved = moveStock(item->stock_qty, item->variants, variantId,
                                           [qty](double before) { return std::max(before, 0.0) + qty; });
        if (moved == StockMoved::NoSuchVariant)
            return failWith(error, QStringLiteral("'%1' has no such variant; nothing was received.").arg(item->name));
        // The variant takes this delivery's cost as it is, while the item above carries the
        // average over its whole stock. The loop compares with the trimmed id, as moveStock does.
        if (moved == StockMoved::Variant && line.unit_cost > 0.001) {
            for (ProductVariant& v : item->variants)
                if (v.id == variantId)
                    v.cost_price = line.unit_cost;
        }
        // Blank values keep what the item had; when several lines of one item name a batch, the
        // last one stays.
        if (!line.batch_number.trimmed().isEmpty())
            item->batch_number = line.batch_number.trimmed();
        if (!line.expiry_date.trimmed().isEmpty())
            item->expiry_date = line.expiry_date.trimmed();
        // The note must already be raised when stock is received, because its creation time stamps
        // the item.
        item->updated_at = grn.created_at;
        return store.upsertInventoryItem(*item, true, error) && registerSerials(*item, line);
    }

    // The register skips numbers it already knows; every other one must be written.
    bool registerSerials(const InventoryItem& item, const GrnReceiveLine& line)
    {
        if (line.serial_numbers.isEmpty())
            return true;
        // Counts the distinct numbers the tenant's register lacks, whichever item holds the
        // others. This has to happen before registerSerialUnits, after which they would all be
        // known.
        QSet<QString> fresh;
        StatementGuard known(store.db,
                             "SELECT 1 FROM product_serials WHERE tenant_id = ? "
                             "AND UPPER(TRIM(serial_number)) = UPPER(TRIM(?)) LIMIT 1;");
        for (const QString& serial : line.serial_numbers) {
            const QString key = serialNumberKey(serial);
            if (key.isEmpty() || fresh.contains(key))
                continue;
            known.reset();
            if (!known.bindAll(tenant, key).next())
                fresh.insert(key);
        }
        // The count returned must match the fresh ones. For A, A, B with B already registered,
        // fresh holds one number, so a result of 1 is right and 0 fails the delivery.
        const int registered = store.registerSerialUnits(tenant, item.id, line.variant_id.trimmed(),
                                                         line.serial_numbers, item.warranty_months, false);
        if (registered != fresh.size())
            return failWith(error,
                            QStringLiteral("The serial numbers of '%1' could not be registered; nothing was "
                                           "received.")
                                .arg(item.name));
        return true;
    }

    // The order's received state, judged on everything received for each order line so far, this
    // note included.
    bool updateOrder(const QList<GrnReceiveLine>& lines)
    {
        // A delivery without a stored order has no received state to update.
        if (order.id.isEmpty())
            return true;
        QHash<QString, double> ordered;
        // Lines that share an item, variant and name are added up, to compare with receipts summed
        // under the same key. The list also holds lines with nothing received now: one with 3
        // ordered and none ever received keeps the order partial.
        for (const GrnReceiveLine& line : lines)
            ordered[documentLineKey(line.item_id, line.variant_id, line.name)] += line.ordered_qty;
        // Reads the saved notes back, so this delivery counts only because the note is saved
        // before updateOrder runs. With 10 ordered, 4 received earlier and 6 now, the order is
        // full; with 5 now it is partial. The small margin absorbs rounding in the sums.
        const QHash<QString, double> received = store.receivedForPurchaseOrder(tenant, order.id);
        bool full = true;
        for (auto it = ordered.cbegin(); it != ordered.cend(); ++it)
            if (it.value() > received.value(it.key()) + 0.000001)
                full = false;

        FinancialDocument updated = order;
        updated.tenant_id = tenant;
        updated.status = full ? QStringLiteral("paid") : QStringLiteral("partial");
        // New members go into the order's existing metadata, so whatever else it holds is kept.
        QJsonObject meta = json::parseObject(updated.metadata);
        meta.insert("last_grn_number", grn.doc_number);
        meta.insert("received_status", full ? QStringLiteral("received") : QStringLiteral("partial_grn"));
        // What is still to come, at the receipt's costs with their tax: the order's list shows it
        // in place of a balance, as nothing of an order is paid.
        double toReceive = 0;
        for (const GrnReceiveLine& l : lines) {
            const double left = l.ordered_qty - received.value(documentLineKey(l.item_id, l.variant_id, l.name));
            if (left > 0.000001)
                toReceive += left * l.unit_cost * (1.0 + l.tax_rate / 100.0);
        }
        // Rounded to two decimals: 6 still to come at 2.50 with 16 percent tax are stored as
        // 17.40. The cost is the one on the receipt's lines, in the order's currency.
        meta.insert("to_receive_total", std::round(toReceive * 100.0) / 100.0);
        updated.metadata = json::compact(meta);
        return store.saveDocument(updated, true, error);
    }

    // The supplier named by id or by the order's name, made when it is new.
    bool supplier(const QString& vendorId, Vendor* vendor)
    {
        const QString supplierName = order.customer_name.trimmed();
        const QList<Vendor> vendors = store.getVendors(tenant);
        // Blank values are left out of the match, so an order without a supplier name does not
        // pick up a vendor whose name is blank.
        const auto known = std::find_if(vendors.begin(), vendors.end(), [&](const Vendor& v) {
            return (!vendorId.isEmpty() && v.id == vendorId)
                || (!supplierName.isEmpty() && v.name.trimmed().compare(supplierName, Qt::CaseInsensitive) == 0);
        });
        if (known != vendors.end()) {
            *vendor = *known;
            return true;
        }
        // With no match and no name there is nothing to create: the vendor stays blank, the step
        // succeeds and the bill is raised without a vendor id.
        if (supplierName.isEmpty())
            return true;
        vendor->id = newUuid();
        vendor->tenant_id = tenant;
        vendor->name = supplierName;
        vendor->phone = order.customer_phone;
        vendor->email = order.customer_email;
        vendor->payment_terms = QStringLiteral("Net 30");
        vendor->default_expense_code = QStringLiteral("1200");
        // The new supplier is written in the delivery's transaction, so a later step that fails
        // takes it back as well.
        return store.upsertVendor(*vendor, true)
            || failWith(error,
                        QStringLiteral("The supplier %1 could not be saved; nothing was received.").arg(supplierName));
    }

    // The supplier's unpaid bill for the note, due in 30 days.
    bool raiseBill(const Vendor& vendor, const QString& orderNumber, const QString& reference)
    {
        // Read once, so that the bill date and the due date count from the same day even around
        // midnight.
        const QDate today = Clock::today();
        bill.id = newUuid();
        bill.tenant_id = tenant;
        bill.record_type = QStringLiteral("bill");
        bill.ref_number = store.nextAccountingNumber(tenant, QStringLiteral("BILL"));
        bill.vendor_id = vendor.id;
        bill.vendor_name = vendor.name.isEmpty() ? order.customer_name : vendor.name;
        bill.expense_account_code = QStringLiteral("1200");
        bill.expense_account_name = QStringLiteral("Merchandise Inventory Asset");
        bill.paid_from_account_code = QStringLiteral("2000");
        bill.payment_method = QStringLiteral("Credit");
        bill.status = QStringLiteral("unpaid");
        // Currency and amounts are the note's own, not converted; the rate beside them links them
        // to the shop's currency. The note's totals must therefore be set before this step.
        bill.currency = grn.currency;
        bill.exchange_rate = rate;
        bill.subtotal = grn.subtotal;
        bill.tax_amount = grn.tax_total;
        bill.total_amount = grn.grand_total;
        bill.amount_paid = 0;
        bill.expense_date = today.toString(QStringLiteral("yyyy-MM-dd"));
        bill.due_date = today.addDays(30).toString(QStringLiteral("yyyy-MM-dd"));
        bill.notes = QStringLiteral("GRN %1 from %2%3")
                         .arg(grn.doc_number, orderNumber,
                              reference.isEmpty() ? QString() : QStringLiteral(" (Inv ") + reference + u')');
        return store.upsertExpenseBill(bill, true)
            || failWith(error, QStringLiteral("The supplier bill could not be saved; nothing was received."));
    }
};

QHash<QString, double> VaultCore::receivedForPurchaseOrder(const QString& tenantId, const QString& orderId) const
{
    QHash<QString, double> received;
    // A delivery booked without an order id stores a blank source_lpo_id, so a blank orderId would
    // add up all those unrelated notes.
    if (orderId.isEmpty())
        return received;
    for (const FinancialDocument& note : getDocuments(tenantOr(tenantId), QStringLiteral("grn"))) {
        // Voided notes are passed over, so what they brought counts as not received when the order
        // is next judged. A note without the member does not match either.
        if (note.status == QLatin1String("void")
            || json::stringMember(json::parseObject(note.metadata), QStringLiteral("source_lpo_id")) != orderId)
            continue;
        for (const DocumentLineItem& l : note.line_items)
            received[documentLineKey(l.item_id, l.variant_id, l.name)] += l.quantity;
    }
    return received;
}

// Refuses bad input and settles the rate before anything is written, then books the delivery in
// one writer: stock line by line, the note, the order, the supplier, the bill and the audit event.
// Each step that returns false ends the writer, with its reason in error.
bool VaultCore::receivePurchaseOrderGrn(const QString& tenantId, const FinancialDocument& purchaseOrder,
                                        const QList<GrnReceiveLine>& lines, const QString& vendorId,
                                        const QString& supplierReference, FinancialDocument* grnOut,
                                        ExpenseBill* billOut, QString* error)
{
    const QString tenant = tenantOr(tenantId);
    const QString refusal = deliveryRefusal(tenant, purchaseOrder, lines);
    if (!refusal.isEmpty())
        return failWith(error, refusal);
    const QString reference = supplierReference.trimmed();
    const QString orderNumber =
        purchaseOrder.doc_number.trimmed().isEmpty() ? QStringLiteral("Direct Delivery") : purchaseOrder.doc_number;

    // Goods bought in another currency are stock at their cost in the shop's, at the rate held
    // when they are received, else the one typed on the receiving form (carried on the order);
    // the note and its bill keep that rate too.
    double rate = 1;
    if (!BooksCurrency::rateOrTyped(*this, purchaseOrder.currency, BooksCurrency::storedRate(purchaseOrder), &rate,
                                    error))
        return false;

    // The values go in by position, so they must follow the order of the fields in GoodsReceipt.
    GoodsReceipt steps{*this, tenant, purchaseOrder, error, {}, {}, {}, {}, false};
    // 0 marks the shop's own currency and keeps the rate out of the note's metadata, while the
    // local rate is still the one used to convert costs.
    steps.rate = BooksCurrency::isShopCurrency(*this, purchaseOrder.currency) ? 0 : rate;
    QString summary;
    const bool committed = writeAndAnnounce(
        [&] {
            FinancialDocument& grn = steps.grn;
            grn = documentRaisedAgainst(*this, tenant, QStringLiteral("grn"), purchaseOrder);
            grn.payment_method = QStringLiteral("On Credit");
            grn.notes = QStringLiteral("Goods Received against %1%2")
                            .arg(orderNumber,
                                 reference.isEmpty() ? QString() : QStringLiteral(" • Supplier Inv: ") + reference);
            double subtotal = 0;
            double tax = 0;
            for (const GrnReceiveLine& line : lines) {
                // Lines with nothing received stay off the note and move no stock, but they still
                // reach updateOrder through the full list.
                if (!(line.received_qty > 0.0001))
                    continue;
                grn.line_items.append(receivedLineOf(line));
                subtotal += line.received_qty * line.unit_cost;
                // Both sums stay in the order's currency: 3 received at 10.00 with 16 percent tax
                // add 30.00 to the subtotal and 4.80 to the tax.
                tax += line.tax_rate / 100.0 * line.received_qty * line.unit_cost;
                // Stock is valued in the shop's currency, so a copy carries the converted cost and
                // the note's line keeps the original.
                GrnReceiveLine atShopCost = line;
                atShopCost.unit_cost = BooksCurrency::toBooks(line.unit_cost, rate);
                if (!steps.receiveStock(atShopCost))
                    return false;
            }
            if (grn.line_items.isEmpty())
                return failWith(error, QStringLiteral("No line has a received quantity; nothing was received."));
            grn.subtotal = subtotal;
            grn.tax_total = tax;
            grn.discount_amt = 0;
            grn.grand_total = subtotal + tax;
            // receivedForPurchaseOrder finds the order's notes by source_lpo_id, so this member
            // must be in place before the note is saved.
            QJsonObject meta{{"source_lpo_id", purchaseOrder.id},
                             {"source_lpo_number", purchaseOrder.doc_number},
                             {"supplier_invoice_ref", reference}};
            if (steps.rate > 0)
                meta.insert(QLatin1String(BooksCurrency::kRateKey), steps.rate);
            grn.metadata = json::compact(meta);
            // The note goes first, as updateOrder reads it back from the store.
            if (!saveDocument(grn, true, error) || !steps.updateOrder(lines))
                return false;
            if (!ensureDefaultChartOfAccounts(tenant))
                return failWith(error,
                                QStringLiteral("The chart of accounts could not be prepared; nothing was received."));
            Vendor vendor;
            if (!steps.supplier(vendorId, &vendor) || !steps.raiseBill(vendor, orderNumber, reference))
                return false;
            double units = 0;
            for (const DocumentLineItem& l : grn.line_items)
                units += l.quantity;
            const QString audit = QStringLiteral("Goods receipt %1 against %2: %3 line(s), %4 unit(s), total %5 %6 (bill %7)")
                                      .arg(grn.doc_number, orderNumber)
                                      .arg(grn.line_items.size())
                                      .arg(QString::number(units, 'f', 2), QString::number(grn.grand_total, 'f', 2),
                                           grn.currency, steps.bill.ref_number);
            // The audit event is part of the delivery: if it cannot be written, stock, note and
            // bill are given up too.
            if (!appendSecurityAuditEvent(tenant, QStringLiteral("goods_receipt"), QStringLiteral("info"), audit))
                return failWith(error, QStringLiteral("Could not record the goods receipt in the audit log."));
            summary = QStringLiteral("Saved ") + grn.doc_number;
            return true;
        },
        DataChanged, summary, error);
    if (!committed)
        return false;
    // The results are handed out only after the commit, so on failure the caller's note and bill
    // stay untouched.
    if (grnOut)
        *grnOut = steps.grn;
    if (billOut)
        *billOut = steps.bill;
    return true;
}

} // namespace zuvenika
