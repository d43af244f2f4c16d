// The point-of-sale sale commit: one transaction that numbers and stores the sale, lowers stock
// (items, variants, bill-of-materials components), marks serial units sold, queues the sync
// entries, drops the cart draft and links the customer with the new loyalty balance.
#include "store/VaultCore.h"

#include "core/Clock.h"
#include "core/Rounding.h"
#include "store/sales/CartLine.h"
#include "store/customers/Customer.h"
#include "store/customers/CustomerRows.h"
#include "store/documents/DocumentRows.h"
#include "store/common/FieldContexts.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItemJson.h"
#include "store/common/JsonFields.h"
#include "store/common/OperationHelpers.h"
#include "store/sales/PosCartItem.h"
#include "store/sales/PosSaleSettlement.h"
#include "store/common/StatementGuard.h"
#include "store/stock/StockRows.h"
#include "store/common/TransactionGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zuvenika {

namespace {

// Turns a cart into a committed sale. completePosSale refuses a cart that cannot be sold, reads
// the payment and loyalty terms from the document's metadata, then runs SaleCommit inside one
// writer. There, run stamps the sale first, because the serial, stock and component rows carry its
// id, number or time; it then works line by line, fixes the totals, stores the document and links
// the customer, and settle adds the side records last. The steps share the sale, its metadata and
// the points earned, and a step that returns false makes the whole writer fail. The caller's
// document is replaced only after the commit.
QString expiryAfter(int months)
{
    // Zero or negative months mean no warranty and give an empty date. A month without the same
    // day ends on its last one: one month from 31 January is 28 or 29 February.
    return months >= 1 ? Clock::today().addMonths(months).toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// Why a cart cannot be sold at all; empty when it can.
QString cartRefusal(const std::vector<PosCartItem>& cart)
{
    if (cart.empty())
        return QStringLiteral("The cart is empty; nothing was sold.");
    for (size_t i = 0; i < cart.size(); ++i) {
        const double q = cart[i].qty;
        // The finite test is needed beside the comparison: NaN compares false with everything and
        // would pass as a quantity. The limit itself is refused too, so 0.0001 does not sell and
        // 0.001 does.
        if (!std::isfinite(q) || q <= 0.0001)
            return QStringLiteral("Line %1 (%2) has a quantity that is not above zero; nothing was sold.")
                .arg(i + 1)
                .arg(cartLineDisplayName(cart[i]));
    }
    return QString();
}

DocumentLineItem saleLineOf(const PosCartItem& line)
{
    const InventoryItem& item = line.item;
    DocumentLineItem dl;
    dl.item_id = item.id;
    dl.variant_id = line.variant_id;
    dl.name = cartLineDocumentDescription(line);
    dl.unit = item.unit;
    dl.quantity = line.qty;
    dl.unit_price = cartLineUnitPrice(line);
    dl.discount_percent = line.discount_percent;
    // An item that is not taxable is stored with rate 0, even when a rate is still set on it.
    dl.tax_rate = item.is_taxable ? item.tax_rate : 0.0;
    dl.serial_numbers = line.serial_numbers;
    dl.warranty_months = item.warranty_months;
    // This date follows the item's own months. When the item has none, sellSerials can still give
    // a unit a date from the months it was registered with.
    dl.warranty_expires_at = expiryAfter(item.warranty_months);
    return dl;
}

} // namespace

// The steps of one sale, run inside its transaction; the statements are prepared once for all lines.
struct VaultCore::SaleCommit
{
    // The payment and loyalty figures of one sale. termsOf has already forced the amounts to zero
    // or more and the spend per point to at least 1, so the later steps do not test them again.
    struct Terms
    {
        bool onCredit = false;
        double amountPaid = 0;
        double loyaltyDiscount = 0;
        double promoDiscount = 0;
        int pointsRedeemed = 0;
        double spendPerPoint = 100;
    };

    // Reads the terms leniently: a key that is missing or holds something other than a number
    // gives 0, and a negative figure is raised to 0. No input makes it fail.
    static Terms termsOf(const QString& method, const QJsonObject& meta, const QString& spendSetting)
    {
        Terms terms;
        // Only these two names, in any letter case, make a credit sale; every other payment method
        // is taken as paid in full.
        terms.onCredit = method.compare(QLatin1String("Credit"), Qt::CaseInsensitive) == 0
            || method.compare(QLatin1String("On Credit"), Qt::CaseInsensitive) == 0;
        terms.amountPaid = std::max(meta.value("amount_paid").toDouble(), 0.0);
        terms.loyaltyDiscount = std::max(meta.value("loyalty_discount_amt").toDouble(), 0.0);
        terms.promoDiscount = std::max(meta.value("promo_discount_amt").toDouble(), 0.0);
        terms.pointsRedeemed = std::max(meta.value("points_redeemed").toInt(), 0);
        bool spendOk = false;
        terms.spendPerPoint = spendSetting.toDouble(&spendOk);
        // The negated comparison also catches NaN. A setting of "abc", "0" or "0.5" ends as 1,
        // which keeps the division in settleTotals away from zero.
        if (!spendOk || !(terms.spendPerPoint >= 1))
            terms.spendPerPoint = 1;
        return terms;
    }

    // The sale and metadata are taken by value, so the steps change their own copies and a failed
    // commit leaves the caller's document as it was.
    SaleCommit(VaultCore& store, FinancialDocument sale, QJsonObject meta, const Terms& terms, QString* error)
        : store(store)
        , db(store.db)
        , error(error)
        , terms(terms)
        , meta(std::move(meta))
        , sale(std::move(sale))
        , stock(store)
        , serialFind(db,
                     "SELECT id, status, item_id, sold_doc_number, warranty_months, serial_number "
                     "FROM product_serials WHERE tenant_id = ? "
                     "AND UPPER(TRIM(serial_number)) = UPPER(TRIM(?)) LIMIT 1;")
        , serialSell(db,
                     "UPDATE product_serials SET status = 'sold', warranty_months = ?, "
                     "sold_doc_id = ?, sold_doc_number = ?, customer_name_enc = ?, "
                     "customer_phone_enc = ?, sold_at = ?, warranty_expires_at = ? "
                     "WHERE id = ? AND tenant_id = ?;")
        , serialNew(db,
                    "INSERT INTO product_serials(id, tenant_id, item_id, variant_id, item_name, "
                    "serial_number, status, warranty_months, sold_doc_id, sold_doc_number, "
                    "customer_name_enc, customer_phone_enc, received_at, sold_at, "
                    "warranty_expires_at) VALUES(?, ?, ?, ?, ?, ?, 'sold', ?, ?, ?, ?, ?, ?, ?, ?);")
        , componentRead(db,
                        "SELECT stock_qty, track_inventory FROM inventory_items "
                        "WHERE id = ? AND tenant_id = ? LIMIT 1;")
        , componentWrite(db,
                         "UPDATE inventory_items SET stock_qty = ?, updated_at = ? "
                         "WHERE id = ? AND tenant_id = ?;")
    {
    }

    bool run(const std::vector<PosCartItem>& cart)
    {
        stamp();
        for (const PosCartItem& line : cart) {
            sale.line_items.append(saleLineOf(line));
            // The first failing step ends the loop. What earlier lines wrote is still in the open
            // transaction, and the false result is what gets it undone.
            if (!sellSerials(line) || !lowerComponents(line) || !lowerStock(line))
                return false;
        }
        // The totals come before saleCustomer, which adds the points worked out here to the
        // customer's balance.
        settleTotals(cartTotalsOf(cart, terms.promoDiscount, terms.loyaltyDiscount));
        // Points are earned only by a customer who can be credited with them: a walk-in sale
        // records none.
        Customer customer;
        // The customer is worked out before the document is written, because the points earned
        // belong in the stored metadata. Nothing is saved for the customer yet; that waits for
        // linkCustomer.
        const bool hasCustomer = saleCustomer(&customer);
        if (hasCustomer && pointsEarned >= 1)
            meta.insert("points_earned", pointsEarned);
        sale.metadata = meta.isEmpty() ? QString() : json::compact(meta);
        // The document row has to exist before linkCustomer, which updates the metadata of that
        // row.
        if (!DocumentRows::write(store, sale, DocumentRows::Write::SaleInsert, true, error))
            return false;
        // Deleted within the sale's transaction, so a sale that is refused later, for instance by
        // settle, keeps its cart draft.
        StatementGuard(db, "DELETE FROM secure_kv WHERE k = 'pos_cart_draft';").exec();
        if (hasCustomer)
            linkCustomer(customer);
        return true;
    }

    // Id, type, status, number and time of the sale; its lines are rebuilt from the cart.
    void stamp()
    {
        // An id, local id or number that the document already carries is kept; only empty ones are
        // filled.
        if (sale.id.isEmpty())
            sale.id = newUuid();
        if (sale.local_uuid.isEmpty())
            sale.local_uuid = sale.id;
        sale.doc_type = terms.onCredit ? QStringLiteral("invoice") : QStringLiteral("receipt");
        // On credit, a payment of 0.01 or less still counts as unpaid, while 0.02 makes the sale
        // partial.
        sale.status = !terms.onCredit ? QStringLiteral("paid")
            : terms.amountPaid > 0.01 ? QStringLiteral("partial")
                                      : QStringLiteral("unpaid");
        // The number is drawn for the document type, so the type must be set before this line.
        if (sale.doc_number.isEmpty())
            sale.doc_number = DocumentRows::nextNumber(store, sale.tenant_id, sale.doc_type);
        // This one time is reused for the serial, component and stock rows, so all records of a
        // sale agree on when it happened.
        sale.created_at = nowIsoUtc();
        sale.updated_at = sale.created_at;
        sale.line_items.clear();
    }

    // Serial units: a unit already sold, or registered to another item, is never sold again.
    bool sellSerials(const PosCartItem& line)
    {
        const InventoryItem& item = line.item;
        for (const QString& entry : line.serial_numbers) {
            const QString serial = entry.trimmed();
            if (serial.isEmpty())
                continue;
            // The item's months come first; the months registered with the unit are used only when
            // the item has none.
            int warranty = item.warranty_months;
            QString unitId;
            serialFind.reset();
            if (serialFind.bindAll(sale.tenant_id, serial).next()) {
                // Each unit is marked sold as soon as its turn comes, so a serial entered twice in
                // one cart is found sold on the second pass. The message then names the number of
                // this very sale.
                if (serialFind.text(1) == QLatin1String("sold"))
                    return failWith(error,
                                    QStringLiteral("Serial number %1 was already sold on %2; nothing was sold.")
                                        .arg(serialFind.text(5), serialFind.text(3)));
                if (serialFind.text(2) != item.id)
                    return failWith(error,
                                    QStringLiteral("Serial number %1 is registered to another item; nothing was sold.")
                                        .arg(serialFind.text(5)));
                unitId = serialFind.text(0);
                if (warranty < 1)
                    warranty = serialFind.integer(4);
            }
            // An unregistered serial is not refused. It gets a new row that starts as sold, with
            // the sale's time as both its received and its sold time.
            const bool known = !unitId.isEmpty();
            if (!known)
                unitId = newUuid();
            // The unit's id goes into the encryption call, and the serial reader passes the same
            // id to decrypt. The id must therefore be final before these two lines.
            const QString nameEnc = store.enc(kSerial, unitId, sale.customer_name);
            const QString phoneEnc = store.enc(kSerial, unitId, sale.customer_phone);
            // An empty result for a text that was not empty means the encryption failed. Stopping
            // here keeps a sale from being stored with its customer details silently lost.
            if ((nameEnc.isEmpty() && !sale.customer_name.isEmpty())
                || (phoneEnc.isEmpty() && !sale.customer_phone.isEmpty()))
                return failWith(error, QStringLiteral("The sale could not be encrypted; nothing was sold."));
            const QString expiry = expiryAfter(warranty);
            const QString& at = sale.created_at;
            StatementGuard& write = known ? serialSell : serialNew;
            write.reset();
            // The two statements take their values in different orders: the update ends with the
            // unit id and tenant, the insert begins with them. A changed column list needs the
            // matching change here.
            if (known)
                write.bindAll(warranty, sale.id, sale.doc_number, nameEnc, phoneEnc, at, expiry, unitId,
                              sale.tenant_id);
            else
                write.bindAll(unitId, sale.tenant_id, item.id, line.variant_id, cartLineDisplayName(line), serial,
                              warranty, sale.id, sale.doc_number, nameEnc, phoneEnc, at, at, expiry);
            if (!write.exec())
                return sqlFailed(QStringLiteral("Serial number %1").arg(serial));
        }
        return true;
    }

    // Bill of materials: counted components go down whether or not the item itself counts stock.
    bool lowerComponents(const PosCartItem& line)
    {
        for (const BomComponent& c : line.item.bom_components) {
            // Written as a negation so that a NaN amount is skipped along with zero and negative
            // ones.
            if (c.component_item_id.trimmed().isEmpty() || !(c.qty_per_unit > 0))
                continue;
            componentRead.reset();
            // A component that no longer exists or does not count stock is passed over; it does
            // not stop the sale.
            if (!componentRead.bindAll(c.component_item_id, sale.tenant_id).next() || componentRead.integer(1) == 0)
                continue;
            // With 5 in stock, 2 per unit and 3 sold, 5 - 6 is held at 0. The row is read again
            // for each use, so a component shared by two cart lines drops by both amounts.
            const double left = std::max(componentRead.real(0) - c.qty_per_unit * line.qty, 0.0);
            componentWrite.reset();
            if (!componentWrite.bindAll(left, sale.created_at, c.component_item_id, sale.tenant_id).exec())
                return sqlFailed(QStringLiteral("The stock of %1").arg(c.component_name));
        }
        return true;
    }

    // The item's stock goes down by what was sold, from the row as it stands now: a sale beyond the
    // count leaves it below 0 by the units sold that the count did not hold, so the stock and the
    // books' stock account stay one figure until a count or a delivery sets it. A variant's count
    // stops at 0, as the item's total counts each variant at no less than 0.
    bool lowerStock(const PosCartItem& line)
    {
        const InventoryItem& item = line.item;
        if (!item.track_inventory)
            return true;
        StockRows::Row row = stock.read(sale.tenant_id, item.id);
        // Without a stored row, the count carried by the cart's copy of the item is the starting
        // point.
        if (!row.found)
            row.stock = item.stock_qty;
        const double qty = line.qty;
        // A variant id counts only if the stored row has variants; otherwise the item's own rule
        // applies. Selling 5 from a count of 2 leaves an item at -3 but a variant at 0.
        const bool ofVariant = !line.variant_id.trimmed().isEmpty() && !row.variants.isEmpty();
        row.move(line.variant_id,
                 [qty, ofVariant](double before) { return ofVariant ? std::max(before - qty, 0.0) : before - qty; });
        // The sync payload is built from a copy with the new count, since the cart's item still
        // holds the count from before the sale.
        InventoryItem sold = item;
        sold.stock_qty = row.stock;
        // The outcomes are kept apart because only a failed row has a database error worth
        // quoting; a failed queue entry gets its own message below.
        switch (stock.write(sale.tenant_id, item.id, row, sale.created_at, QStringLiteral("upsert"),
                            InventoryItemJson::syncPayload(sold, row.variantsJson(), false))) {
        case StockRows::Written::Done:
            return true;
        case StockRows::Written::RowFailed:
            return sqlFailed(QStringLiteral("The stock of %1").arg(item.name));
        case StockRows::Written::QueueFailed:
            break;
        }
        return failWith(error,
                        QStringLiteral("The sync entry of %1 could not be queued; nothing was sold.").arg(item.name));
    }

    // The totals as the sale screen showed them (the same cart-line amounts, in cents); points are
    // earned on what is paid.
    void settleTotals(const CartTotals& totals)
    {
        sale.subtotal = totals.subtotal;
        sale.tax_total = totals.tax;
        sale.discount_amt = totals.allDiscounts;
        sale.grand_total = totals.grandTotal;
        // A credit sale earns on the money received, up to the total. With a total of 250 and 100
        // per point, 120 paid gives 1.2, so 1 point; 300 paid counts as 250 and gives 2.
        const double base = terms.onCredit && terms.amountPaid < sale.grand_total ? terms.amountPaid : sale.grand_total;
        pointsEarned = std::max<qint64>(qint64(std::floor(base / terms.spendPerPoint)), 0);
    }

    // The customer step runs under a savepoint of its own: the sale and its customer link commit
    // together, and a customer that cannot be saved leaves the sale committed without the link.
    void linkCustomer(Customer customer)
    {
        TransactionGuard step(db);
        if (!step.usable())
            return;
        // The link is built on a copy, so that meta and the sale's metadata text still match the
        // stored row if the step is rolled back.
        QJsonObject linked = meta;
        linked.insert("customer_id", customer.id);
        linked.insert("customer_points_balance", customer.loyalty_points);
        const QString linkedText = json::compact(linked);
        // No error target is passed: the sale goes through even when the customer does not, so no
        // message may be left behind.
        if (!CustomerRows::write(store, customer, true, nullptr)
            || !store.updateDocumentMetadata(sale.local_uuid, linkedText))
            return; // the guard rolls the step back; the sale stays as written
        if (!step.commit())
            return;
        // Taken over only after the step's commit, because completePosSale hands this metadata
        // back to the caller.
        meta = linked;
        sale.metadata = linkedText;
    }

    // The customer the sale names, found or new, with the loyalty balance after this sale.
    bool saleCustomer(Customer* customer)
    {
        const QString phone = sale.customer_phone.trimmed();
        const QString name = sale.customer_name.trimmed();
        const QString customerId = json::anyToText(meta.value("customer_id")).trimmed();
        // With no phone, name or id this is a walk-in sale, and run then records no points.
        if (phone.isEmpty() && name.isEmpty() && customerId.isEmpty())
            return false;
        // A sale that names a customer id is linked by that id only.
        const bool found = customerId.isEmpty()
            ? store.findCustomerMatch(sale.tenant_id, sale.customer_phone, sale.customer_name, customer)
            : store.findCustomerById(sale.tenant_id, customerId, customer);
        // An id that matches nobody also arrives here; a customer created for it gets a fresh id,
        // not the one the sale named.
        if (!found) {
            // A phone alone does not create a customer for a paid sale. A credit sale does create
            // one, with the phone standing in for the name.
            if (name.isEmpty() && !terms.onCredit)
                return false;
            *customer = Customer();
            customer->id = newUuid();
            customer->tenant_id = sale.tenant_id;
            customer->name = name.isEmpty() ? phone : name;
            customer->phone = phone;
            customer->email = sale.customer_email.trimmed();
        }
        // Summed in 64 bits so that a large balance cannot overflow before it is limited to the
        // int range. A balance of 40 with 3 earned and 50 redeemed would be -7 and becomes 0.
        const qint64 balance = std::max<qint64>(
            qint64(customer->loyalty_points) + std::max<qint64>(pointsEarned, 0) - terms.pointsRedeemed, 0);
        customer->loyalty_points = int(std::min<qint64>(balance, std::numeric_limits<int>::max()));
        // A phone already on file is kept; the sale only fills an empty one.
        if (customer->phone.isEmpty() && !phone.isEmpty())
            customer->phone = phone;
        return true;
    }

    // The side records of the sale, each a nested writer that joins this transaction: a refusal
    // of any of them leaves nothing of the sale.
    bool settle(const PosSaleSettlement& side)
    {
        const QString& tenant = sale.tenant_id;
        // Needs the total and number that run has set. A total of 0.001 or less leaves the wallet
        // untouched.
        if (!side.walletCustomerId.isEmpty() && sale.grand_total > 0.001) {
            QString why;
            if (!store.deductCustomerWalletForSale(tenant, side.walletCustomerId, sale.grand_total, sale.doc_number,
                                                   &why))
                return failWith(error, QStringLiteral("The customer's wallet could not be drawn down: %1 Nothing was "
                                                      "sold.")
                                           .arg(why.isEmpty() ? QStringLiteral("the wallet refused the amount.") : why));
        }
        if (!side.voucherCode.isEmpty() && side.voucherDiscount > 0.005) {
            double given = 0;
            if (!store.redeemPromoOrGiftVoucher(tenant, side.voucherCode, side.voucherBase, &given, nullptr, true))
                return failWith(error, QStringLiteral("Voucher %1 could not be redeemed; nothing was sold.")
                                           .arg(side.voucherCode));
            // The voucher cannot give more than the base it applies to: 30 given on a base of 25
            // counts as 25. The result is rounded to cents before it is compared.
            const double applied = roundHalfAwayFromZero(std::min(given, std::max(side.voucherBase, 0.0)), 2);
            // The totals were built on the discount shown on screen, so a voucher that now gives
            // another amount must stop the sale. Half a cent of difference is tolerated for
            // floating-point noise.
            if (std::fabs(applied - side.voucherDiscount) > 0.005)
                return failWith(error, QStringLiteral("Voucher %1 now gives %2 instead of the %3 shown; nothing was "
                                                      "sold. Apply the voucher again.")
                                           .arg(side.voucherCode, QString::number(applied, 'f', 2),
                                                QString::number(side.voucherDiscount, 'f', 2)));
        }
        if (!side.hospitalityTabId.isEmpty()
            && !store.clearHospitalityTabLines(tenant, side.hospitalityTabId, side.hospitalityTabLines))
            return failWith(error, QStringLiteral("The tab of %1 could not be settled; nothing was sold.")
                                       .arg(side.hospitalityTabLabel.isEmpty() ? QStringLiteral("the table")
                                                                               : side.hospitalityTabLabel));
        // The error target is handed on, so the booking step supplies its own message where the
        // others are worded here.
        if (!store.completeBookingsOfSale(sale.tenant_id, side.bookingIds, error))
            return false;
        // An empty summary means that no credit approval belongs to this sale. The sale number is
        // added to the text so that the audit entry can be traced to the sale.
        if (!side.creditApprovalSummary.isEmpty()
            && !store.appendSecurityAuditEvent(tenant, QStringLiteral("credit_limit_override"),
                                               QStringLiteral("warning"),
                                               side.creditApprovalSummary + QStringLiteral(" (") + sale.doc_number
                                                   + u')',
                                               side.creditApprovedBy))
            return failWith(error, QStringLiteral("The credit approval could not be recorded; nothing was sold."));
        return true;
    }

    // Call this straight after the failing statement: SQLite keeps only the latest error of a
    // connection, and another call on it could replace the text.
    bool sqlFailed(const QString& what)
    {
        return failWith(error,
                        QStringLiteral("%1 could not be saved (%2); nothing was sold.")
                            .arg(what, QString::fromUtf8(sqlite3_errmsg(db))));
    }

    VaultCore& store;
    // Members are initialised in the order they are declared, and the statements below are
    // prepared on this handle, so it must stay above them.
    sqlite3* db;
    QString* error;
    const Terms terms;
    // The working form of the metadata; sale.metadata is its text. Whoever changes one must renew
    // the other, as run and linkCustomer do.
    QJsonObject meta;
    // Set by settleTotals and read by saleCustomer and run; until then it is 0.
    qint64 pointsEarned = 0;
    FinancialDocument sale;
    StockRows stock;
    StatementGuard serialFind;
    StatementGuard serialSell;
    StatementGuard serialNew;
    StatementGuard componentRead;
    StatementGuard componentWrite;
};

// Returns true only when the whole sale is committed. On false, doc is unchanged and can be
// submitted again.
bool VaultCore::completePosSale(FinancialDocument& doc, const std::vector<PosCartItem>& cart, QString* error,
                                const PosSaleSettlement* settlement)
{
    const QString refusal = cartRefusal(cart);
    if (!refusal.isEmpty())
        return failWith(error, refusal);
    const QJsonObject meta = json::parseObject(doc.metadata);
    const SaleCommit::Terms terms = SaleCommit::termsOf(
        doc.payment_method, meta, getSecret(QStringLiteral("loyalty_spend_per_point"), QStringLiteral("100")));
    FinancialDocument sale;
    QString summary;
    const bool committed = writeAndAnnounce(
        [&] {
            SaleCommit steps(*this, doc, meta, terms, error);
            // The side records follow run because they use the final total and the document
            // number. Without a settlement, run alone decides.
            if (!steps.run(cart) || (settlement && !steps.settle(*settlement)))
                return false;
            // The steps object ends with this writer, so the finished sale is copied out for use
            // after the commit.
            sale = steps.sale;
            summary = QStringLiteral("Sale ") + sale.doc_number + QStringLiteral(" saved");
            return true;
        },
        DataChanged, summary, error);
    if (!committed)
        return false;
    // Only now does the caller see the new id, number, totals and metadata, so a number drawn by a
    // failed attempt does not stay on its document.
    doc = sale;
    return true;
}

} // namespace zuvenika
