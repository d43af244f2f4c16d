// Point-of-sale returns: a credit note against a sale, the goods back in stock and the sold serial
// units back on the shelf, in one transaction. What comes back is bounded by what the sale sold,
// earlier returns counted, and is refunded at the price the customer actually paid.
#include "store/VaultCore.h"

#include "store/common/FieldContexts.h"
#include "store/documents/DerivedDocument.h"
#include "store/documents/DocumentLineItem.h"
#include "store/documents/DocumentRows.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/common/JsonFields.h"
#include "store/common/OperationHelpers.h"
#include "store/sales/PosReturnItem.h"
#include "store/sales/ReturnableSaleLine.h"
#include "store/common/StatementGuard.h"
#include "store/stock/StockRows.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zuvenika {

namespace {

QString quantityText(double q)
{
    return QString::number(q, 'g', 10);
}

} // namespace

// The steps of one return, run inside its transaction.
struct VaultCore::ReturnSteps
{
    // Everything one sale sold of one item (and variant): its lines may be several.
    struct SoldGroup
    {
        double sold = 0;
        double paidNet = 0; // what was paid for them before tax, after line and document discounts
        double taxRate = 0;
        QString name;
        QList<QString> serials;
        double returnedBefore = 0;
        double returnedNow = 0;
        QSet<QString> serialsBack; // returned earlier or earlier in this return
        std::optional<double> unitCost; // what one unit cost when sold, when the sale kept it
    };

    VaultCore& store;
    const QString& tenant;
    QString* error;
    FinancialDocument sale;
    QList<SoldGroup> groups;
    QHash<QString, int> groupOfKey;
    QList<int> groupOfLine;
    FinancialDocument note;

    // The sale as stored, not as the caller holds it: it is what the bounds are taken from.
    bool loadSale(const FinancialDocument& saleDocument)
    {
        StatementGuard q(store.db,
                         QLatin1String(DocumentRows::selectColumns())
                             + QLatin1String("WHERE id = ? AND tenant_id = ? LIMIT 1;"));
        if (saleDocument.id.isEmpty() || !q.bindAll(saleDocument.id, tenant).next())
            return failWith(
                error, QStringLiteral("The sale %1 was not found; nothing was returned.").arg(saleDocument.doc_number));
        sale = DocumentRows::fromRow(store, q);
        if (sale.doc_type != QLatin1String("receipt") && sale.doc_type != QLatin1String("invoice"))
            return failWith(error, QStringLiteral("Only receipts and invoices take returns; nothing was returned."));
        if (sale.status == QLatin1String("void"))
            return failWith(error,
                            QStringLiteral("%1 is void; nothing can be returned against it.").arg(sale.doc_number));
        return true;
    }

    // What the sale sold, grouped by item and variant, at the price actually paid: a document-level
    // discount (promotion, loyalty) is shared over the lines in proportion to their value, and a
    // total above the lines never raises a refund.
    void groupSoldLines()
    {
        double linesTotal = 0;
        for (const DocumentLineItem& l : std::as_const(sale.line_items))
            linesTotal += l.net() + l.taxAmount();
        const double share =
            linesTotal > 0.001 && sale.grand_total < linesTotal ? std::max(sale.grand_total, 0.0) / linesTotal : 1.0;
        for (const DocumentLineItem& l : std::as_const(sale.line_items)) {
            const QString key = documentLineKey(l.item_id, l.variant_id, l.name);
            auto it = groupOfKey.find(key);
            if (it == groupOfKey.end()) {
                it = groupOfKey.insert(key, int(groups.size()));
                SoldGroup g;
                g.taxRate = l.tax_rate;
                g.name = l.name;
                g.unitCost = l.unit_cost;
                groups.append(g);
            }
            SoldGroup& g = groups[it.value()];
            g.sold += l.quantity;
            g.paidNet += l.net() * share;
            g.serials += l.serial_numbers;
            groupOfLine.append(it.value());
        }
    }

    // A returned line names the item it was sold as, or only the name of the line.
    int groupOf(const QString& itemId, const QString& variantId, const QString& name) const
    {
        if (!itemId.trimmed().isEmpty())
            return groupOfKey.value(documentLineKey(itemId, variantId, name), -1);
        for (int i = 0; i < sale.line_items.size(); ++i)
            if (sale.line_items.at(i).name.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
                return groupOfLine.at(i);
        return -1;
    }

    // Only the credit notes raised against this sale are read whole: the others' metadata tells.
    void countEarlierReturns()
    {
        StatementGuard q(store.db, "SELECT id, metadata_enc, line_items_enc FROM documents WHERE tenant_id = ? "
                                   "AND doc_type = 'credit_note' AND status <> 'void';");
        q.bind(1, tenant);
        while (q.next()) {
            const QString id = q.text(0);
            const QString meta = store.dec(kDoc, id, q.text(1));
            // Most credit notes are against other sales: the text search spares them the parse.
            if (!meta.contains(sale.id)
                || json::stringMember(json::parseObject(meta), QStringLiteral("original_doc_id")) != sale.id)
                continue;
            const QJsonArray lines = QJsonDocument::fromJson(store.dec(kDoc, id, q.text(2)).toUtf8()).array();
            for (const QJsonValue& v : lines) {
                const DocumentLineItem l = documentLineFromJson(v.toObject());
                const int g = groupOf(l.item_id, l.variant_id, l.name);
                if (g < 0)
                    continue;
                groups[g].returnedBefore += l.quantity;
                for (const QString& s : l.serial_numbers)
                    groups[g].serialsBack.insert(serialNumberKey(s));
            }
        }
    }

    // One line of the credit note, bounded by what is left to return of its group.
    bool creditLine(const PosReturnItem& r, DocumentLineItem* out)
    {
        const int gi = groupOf(r.item_id, r.variant_id, r.name);
        if (gi < 0)
            return failWith(
                error, QStringLiteral("'%1' was not sold on %2; nothing was returned.").arg(r.name, sale.doc_number));
        SoldGroup& g = groups[gi];
        const double left = std::max(g.sold - g.returnedBefore - g.returnedNow, 0.0);
        if (!(r.quantity <= left + 0.0001))
            return failWith(error,
                            QStringLiteral("Only %1 of '%2' can still be returned against %3 (%4 sold, "
                                           "%5 returned before); nothing was returned.")
                                .arg(quantityText(left), g.name, sale.doc_number, quantityText(g.sold),
                                     quantityText(g.returnedBefore)));
        g.returnedNow += r.quantity;

        DocumentLineItem& dl = *out;
        dl.item_id = r.item_id;
        dl.variant_id = r.variant_id;
        dl.name = r.name.isEmpty() ? g.name : r.name;
        dl.unit = r.unit.isEmpty() ? QStringLiteral("pcs") : r.unit;
        dl.quantity = r.quantity;
        dl.unit_price = g.sold > 0.0001 ? g.paidNet / g.sold : 0.0;
        dl.discount_percent = 0;
        dl.tax_rate = g.taxRate;
        // The goods come back at what they cost when sold: that is the cost the sale booked.
        dl.unit_cost = g.unitCost;
        return r.serial_numbers.isEmpty() ? takeUnitsStillOut(g, r.quantity, &dl) : takeNamedUnits(g, r, &dl);
    }

    bool takeNamedUnits(SoldGroup& g, const PosReturnItem& r, DocumentLineItem* dl)
    {
        for (const QString& entry : r.serial_numbers) {
            const QString key = serialNumberKey(entry);
            if (key.isEmpty())
                continue;
            const bool onSale = std::any_of(g.serials.begin(), g.serials.end(),
                                            [&](const QString& s) { return serialNumberKey(s) == key; });
            if (!onSale)
                return failWith(error,
                                QStringLiteral("Serial number %1 was not sold on %2; nothing was returned.")
                                    .arg(entry.trimmed(), sale.doc_number));
            if (g.serialsBack.contains(key))
                return failWith(error,
                                QStringLiteral("Serial number %1 was already returned; nothing was returned.")
                                    .arg(entry.trimmed()));
            g.serialsBack.insert(key);
            dl->serial_numbers.append(entry.trimmed());
        }
        // Each unit named goes back on the shelf: more of them than the quantity would put stock
        // back that the item's count never receives.
        if (double(dl->serial_numbers.size()) > std::ceil(r.quantity - 0.0001))
            return failWith(error,
                            QStringLiteral("%1 serial numbers were named for %2 of '%3'; nothing was returned.")
                                .arg(QString::number(dl->serial_numbers.size()), quantityText(r.quantity), dl->name));
        return true;
    }

    // The units still out with the customer, in the order they were sold.
    bool takeUnitsStillOut(SoldGroup& g, double quantity, DocumentLineItem* dl)
    {
        if (g.serials.isEmpty())
            return true;
        const qsizetype wanted = std::max<qsizetype>(std::lround(quantity), 1);
        for (const QString& s : std::as_const(g.serials)) {
            if (dl->serial_numbers.size() >= wanted)
                break;
            const QString key = serialNumberKey(s);
            if (key.isEmpty() || g.serialsBack.contains(key))
                continue;
            g.serialsBack.insert(key);
            dl->serial_numbers.append(s.trimmed());
        }
        return true;
    }

    void settleNote(const QString& method, const QString& why)
    {
        double subtotal = 0;
        double tax = 0;
        for (const DocumentLineItem& dl : std::as_const(note.line_items)) {
            subtotal += dl.quantity * dl.unit_price;
            tax += dl.tax_rate / 100.0 * dl.quantity * dl.unit_price;
        }
        note.subtotal = subtotal;
        note.tax_total = tax;
        note.discount_amt = 0;
        note.grand_total = subtotal + tax;
        // "restocked": the goods went back on the shelf, so the books take their cost off the
        // cost of goods sold.
        QJsonObject meta{{"original_doc_id", sale.id},
                         {"original_doc_number", sale.doc_number},
                         {"refund_method", method},
                         {"return_reason", why},
                         {"restocked", true}};
        const std::optional<QString> customerId =
            json::stringMember(json::parseObject(sale.metadata), QStringLiteral("customer_id"));
        if (customerId && !customerId->isEmpty())
            meta.insert("customer_id", *customerId);
        note.metadata = json::compact(meta);
    }

    // Restock from the rows as they stand now, and the serial units back in stock.
    bool restock()
    {
        StockRows stock(store);
        StatementGuard serialBack(store.db,
                                  "UPDATE product_serials SET status = 'in_stock', sold_doc_id = '', "
                                  "sold_doc_number = '', customer_name_enc = '', customer_phone_enc = '', "
                                  "sold_at = '', warranty_expires_at = '' WHERE tenant_id = ? "
                                  "AND UPPER(TRIM(serial_number)) = UPPER(TRIM(?)) AND sold_doc_id = ?;");
        QList<InventoryItem> allItems;
        bool allLoaded = false;
        for (const DocumentLineItem& line : std::as_const(note.line_items)) {
            QString itemId = line.item_id;
            if (itemId.isEmpty()) {
                if (!allLoaded) {
                    allItems = store.getInventoryItems(tenant, false);
                    allLoaded = true;
                }
                const auto it = std::find_if(allItems.begin(), allItems.end(), [&](const InventoryItem& i) {
                    return i.name.compare(line.name, Qt::CaseInsensitive) == 0;
                });
                if (it != allItems.end())
                    itemId = it->id;
            }
            if (!restockLine(stock, itemId, line))
                return false;
            for (const QString& serial : line.serial_numbers) {
                serialBack.reset();
                if (!serialBack.bindAll(tenant, serial.trimmed(), sale.id).exec())
                    return failWith(error,
                                    QStringLiteral("Serial number %1 could not be put back in stock; nothing "
                                                   "was returned.")
                                        .arg(serial.trimmed()));
            }
        }
        return true;
    }

    bool restockLine(StockRows& stock, const QString& itemId, const DocumentLineItem& line)
    {
        StockRows::Row row = stock.read(tenant, itemId);
        if (!row.found || !row.tracked)
            return true;
        // An item with variants keeps its stock in them: an unnamed one would be lost.
        if (!row.variants.isEmpty() && line.variant_id.trimmed().isEmpty())
            return failWith(error,
                            QStringLiteral("'%1' is kept per variant and the sale names none; nothing was "
                                           "returned.")
                                .arg(row.name));
        const double qty = line.quantity;
        if (row.move(line.variant_id, [qty](double before) { return before + qty; }) == StockMoved::NoSuchVariant)
            return failWith(
                error,
                QStringLiteral("'%1' no longer has the variant that was sold; nothing was returned.").arg(row.name));
        if (row.variantsReadable && row.variants.isEmpty())
            row.variantsText = QStringLiteral("[]");
        const QJsonObject payload{
            {"id", itemId},     {"stock_qty", row.stock},      {"variants", row.variantsJson()},
            {"name", row.name}, {"unit_price", row.unitPrice},
        };
        switch (stock.write(tenant, itemId, row, note.created_at, QStringLiteral("update"), payload)) {
        case StockRows::Written::Done:
            return true;
        case StockRows::Written::RowFailed:
            return failWith(error,
                            QStringLiteral("The stock of '%1' could not be updated (%2); nothing was returned.")
                                .arg(row.name, stock.lastError()));
        case StockRows::Written::QueueFailed:
            break;
        }
        return failWith(
            error, QStringLiteral("The sync entry of '%1' could not be queued; nothing was returned.").arg(row.name));
    }
};

bool VaultCore::processPosReturn(const QString& tenantId, const FinancialDocument& saleDocument,
                                 const QList<PosReturnItem>& returnItems, const QString& refundMethod,
                                 const QString& reason, FinancialDocument* creditNoteOut, QString* error)
{
    if (!std::any_of(returnItems.begin(), returnItems.end(),
                     [](const PosReturnItem& r) { return r.quantity > 0.0001; }))
        return failWith(error, QStringLiteral("No line has a quantity to return; nothing was returned."));
    const QString tenant = tenantOr(tenantId);
    const QString why = reason.trimmed();
    const QString method = refundMethod.trimmed().isEmpty() ? QStringLiteral("Cash") : refundMethod.trimmed();

    ReturnSteps steps{*this, tenant, error, {}, {}, {}, {}, {}};
    QString summary;
    const bool committed = writeAndAnnounce(
        [&] {
            if (!steps.loadSale(saleDocument))
                return false;
            steps.groupSoldLines();
            steps.countEarlierReturns();
            const FinancialDocument& sale = steps.sale;
            FinancialDocument& note = steps.note;
            note = documentRaisedAgainst(*this, tenant, QStringLiteral("credit_note"), sale);
            note.payment_method = method;
            note.notes = why.isEmpty() ? QStringLiteral("POS Return against %1").arg(sale.doc_number)
                                       : QStringLiteral("POS Return against %1 — %2").arg(sale.doc_number, why);
            for (const PosReturnItem& r : returnItems) {
                if (!(r.quantity > 0.0001))
                    continue;
                DocumentLineItem dl;
                if (!steps.creditLine(r, &dl))
                    return false;
                note.line_items.append(dl);
            }
            steps.settleNote(method, why);
            if (!steps.restock() || !saveDocument(note, true, error))
                return false;
            summary = QStringLiteral("Saved ") + note.doc_number;
            const QString audit = QStringLiteral("Issued Credit Note %1 (%2 %3) against %4 — Reason: %5")
                                      .arg(note.doc_number, note.currency, QString::number(note.grand_total, 'f', 2),
                                           sale.doc_number, why.isEmpty() ? QStringLiteral("POS Return") : why);
            return appendSecurityAuditEvent(tenant, QStringLiteral("pos_return"), QStringLiteral("warning"), audit)
                || failWith(error,
                            QStringLiteral("The return could not be written to the audit log; nothing was returned."));
        },
        DataChanged, summary, error);
    if (!committed)
        return false;
    if (creditNoteOut)
        *creditNoteOut = steps.note;
    return true;
}

QList<FinancialDocument> VaultCore::getReturnableSales(const QString& tenantId, int limit) const
{
    QMutexLocker lock(&mutex);
    QList<FinancialDocument> out;
    if (!db || limit <= 0)
        return out;
    // Newest first along the tenant's date index, stopping at the limit: older sales are never read.
    StatementGuard q(db,
                     QLatin1String(DocumentRows::selectColumns())
                         + QLatin1String("WHERE tenant_id = ? AND doc_type IN ('receipt', 'invoice') "
                                         "AND status <> 'void' ORDER BY created_at DESC;"),
                     StatementGuard::Fixed);
    q.bind(1, tenantOr(tenantId));
    while (out.size() < limit && q.next()) {
        FinancialDocument doc = DocumentRows::fromRow(*this, q);
        if (!doc.line_items.isEmpty())
            out.append(std::move(doc));
    }
    return out;
}

QList<ReturnableSaleLine> VaultCore::returnableSaleLines(const QString& tenantId, const FinancialDocument& sale) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return {};
    const QString tenant = tenantOr(tenantId);
    // The return's own steps, reading only: the bounds the wizard offers are the ones it enforces.
    ReturnSteps steps{const_cast<VaultCore&>(*this), tenant, nullptr, {}, {}, {}, {}, {}};
    if (!steps.loadSale(sale))
        return {};
    steps.groupSoldLines();
    steps.countEarlierReturns();
    QList<double> before;
    for (const ReturnSteps::SoldGroup& g : std::as_const(steps.groups))
        before.append(g.returnedBefore);
    QList<ReturnableSaleLine> out;
    for (int i = 0; i < steps.sale.line_items.size(); ++i) {
        const int g = steps.groupOfLine.at(i);
        const ReturnSteps::SoldGroup& group = steps.groups.at(g);
        const double sold = steps.sale.line_items.at(i).quantity;
        const double taken = std::clamp(before[g], 0.0, std::max(sold, 0.0));
        before[g] -= taken;
        ReturnableSaleLine line;
        line.left = std::max(sold - taken, 0.0);
        line.unit_price = group.sold > 0.0001 ? group.paidNet / group.sold : 0.0;
        out.append(line);
    }
    return out;
}

} // namespace zuvenika
