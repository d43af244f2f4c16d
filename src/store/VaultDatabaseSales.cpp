// The point-of-sale sale commit: one transaction that numbers and stores the sale, lowers stock
// (items, variants, bill-of-materials components), marks serial units sold, queues the sync
// entries, drops the cart draft and links the customer with the new loyalty balance.
#include "store/VaultDatabase.h"
#include "store/FieldContexts.h"

#include "core/Clock.h"
#include "store/CartLine.h"
#include "store/Customer.h"
#include "store/CustomerRows.h"
#include "store/DocumentRows.h"
#include "store/FinancialDocument.h"
#include "store/InventoryItemJson.h"
#include "store/JsonFields.h"
#include "store/PosCartItem.h"
#include "store/StatementGuard.h"
#include "store/TransactionGuard.h"

#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zuvenika {

namespace {


// Turns a cart into a stored sale inside one write transaction, working on a copy of the caller's
// document. The payment terms are read first from the document and its metadata. Each cart line
// then becomes a document line and changes serial units, component stock and item stock, while the
// totals add up. The document is written after the loop, since it needs those totals, and the
// customer is linked last, since that updates the stored document. The caller's document is
// replaced, and signals are sent, only after the commit.
struct SaleTerms
{
    bool onCredit = false;
    // Money handed over so far. It decides between partial and unpaid on a credit sale, and how
    // many points such a sale earns.
    double amountPaid = 0;
    // The money value taken off for loyalty. The points given up for it are held separately in
    // pointsRedeemed, and neither is calculated from the other here.
    double loyaltyDiscount = 0;
    double promoDiscount = 0;
    int pointsRedeemed = 0;
    // Amount of money that earns one point; the stored setting replaces this default before use.
    double spendPerPoint = 100;
};

// Gives no date for fewer than 1 month. A day missing in the target month becomes its last day, so
// January 31 plus 1 month is the last day of February.
QString expiryAfter(int months)
{
    return months >= 1 ? Clock::today().addMonths(months).toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

} // namespace

// On success doc comes back with its ids, number, totals, rebuilt lines and metadata. On failure
// it is untouched and error, if given, holds the reason. The caller's totals and line items are
// not used: both are worked out again from the cart.
bool VaultDatabase::completePosSale(FinancialDocument& doc, const std::vector<PosCartItem>& cart, QString* error)
{
    // Records the reason and returns false, so a failing step can leave with a single return,
    // inside the transaction as well.
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (cart.empty())
        return fail(QStringLiteral("The cart is empty; nothing was sold."));
    // All quantities are checked before the transaction opens. The finite test is needed because a
    // NaN is not below or equal to anything and would pass the second test. A quantity of 0.0001
    // is still refused.
    for (size_t i = 0; i < cart.size(); ++i) {
        const double q = cart[i].qty;
        if (!std::isfinite(q) || q <= 0.0001)
            return fail(QStringLiteral("Line %1 (%2) has a quantity that is not above zero; nothing was sold.")
                            .arg(i + 1)
                            .arg(cartLineDisplayName(cart[i])));
    }

    SaleTerms terms;
    const QString method = doc.payment_method;
    // Any other payment method counts as paid in full and makes a receipt. Case is ignored but
    // surrounding spaces are not.
    terms.onCredit = method.compare(QLatin1String("Credit"), Qt::CaseInsensitive) == 0
        || method.compare(QLatin1String("On Credit"), Qt::CaseInsensitive) == 0;
    QJsonObject meta = json::parseObject(doc.metadata);
    // Missing, non-numeric and negative values all count as 0, so a discount cannot raise the
    // total and a redemption cannot add points.
    terms.amountPaid = std::max(meta.value("amount_paid").toDouble(), 0.0);
    terms.loyaltyDiscount = std::max(meta.value("loyalty_discount_amt").toDouble(), 0.0);
    terms.promoDiscount = std::max(meta.value("promo_discount_amt").toDouble(), 0.0);
    terms.pointsRedeemed = std::max(meta.value("points_redeemed").toInt(), 0);
    bool spendOk = false;
    terms.spendPerPoint = getSecret(QStringLiteral("loyalty_spend_per_point"), QStringLiteral("100")).toDouble(&spendOk);
    // Written as a negated comparison so that NaN is caught too. The value divides the total
    // further down, so it must not reach 0.
    if (!spendOk || !(terms.spendPerPoint >= 1))
        terms.spendPerPoint = 1;

    // The customer step runs inside the sale's transaction under a savepoint of its own: the sale
    // and its customer link commit together, and a customer that cannot be saved leaves the sale
    // committed without the link.
    const auto linkSaleCustomer = [&](FinancialDocument& sale, QJsonObject& meta) {
        // Trimmed before the test, so a sale with only spaces in these fields counts as one
        // without a customer.
        const QString phone = sale.customer_phone.trimmed();
        const QString name = sale.customer_name.trimmed();
        const QString customerId = json::anyToText(meta.value("customer_id")).trimmed();
        if (phone.isEmpty() && name.isEmpty() && customerId.isEmpty())
            return;
        Customer customer;
        // A sale that names a customer id is linked by that id only.
        const bool found = customerId.isEmpty()
            ? findCustomerMatch(sale.tenant_id, sale.customer_phone, sale.customer_name, &customer)
            : findCustomerById(sale.tenant_id, customerId, &customer);
        if (!found) {
            // A phone number alone does not create a customer on a paid sale. A credit sale does
            // create one, named by the phone number, so that the debt has an owner.
            if (name.isEmpty() && !terms.onCredit)
                return;
            // Starts from a blank record, so nothing a failed lookup may have left behind is
            // carried over. The new id also replaces a customer id from the metadata that was not
            // found.
            customer = Customer();
            customer.id = newUuid();
            customer.tenant_id = sale.tenant_id;
            customer.name = name.isEmpty() ? phone : name;
            customer.phone = phone;
            customer.email = sale.customer_email.trimmed();
        }
        // 120 points plus 12 earned minus 50 redeemed gives 82; 10 minus 50 stops at 0. The sum is
        // done in 64 bits and cut to the int range afterwards, so a large balance cannot wrap
        // around.
        const qint64 balance =
            std::max<qint64>(qint64(customer.loyalty_points) + meta.value("points_earned").toInteger() - terms.pointsRedeemed, 0);
        customer.loyalty_points = int(std::min<qint64>(balance, std::numeric_limits<int>::max()));
        // A phone number already on file is kept; the sale only fills an empty one.
        if (customer.phone.isEmpty() && !phone.isEmpty())
            customer.phone = phone;

        TransactionGuard step(db);
        if (!step.usable())
            return;
        // The link is prepared on a copy. If the step fails, the metadata in memory still equals
        // what the document row holds.
        QJsonObject linked = meta;
        linked.insert("customer_id", customer.id);
        linked.insert("customer_points_balance", customer.loyalty_points);
        const QString linkedText = json::compact(linked);
        if (!CustomerRows::write(*this, customer, true, nullptr) || !updateDocumentMetadata(sale.local_uuid, linkedText))
            return; // the guard rolls the step back; the sale stays as written
        if (!step.commit())
            return;
        meta = linked;
        sale.metadata = linkedText;
    };

    // Working on a copy keeps the caller's document unchanged when any step below fails.
    FinancialDocument sale = doc;
    const bool committed = writeTransaction(
        [&] {
            if (sale.id.isEmpty())
                sale.id = newUuid();
            // The customer link later finds the stored document by this id, so it must be set
            // before the document is written.
            if (sale.local_uuid.isEmpty())
                sale.local_uuid = sale.id;
            // Set before the number is drawn, because the number depends on the document type.
            sale.doc_type = terms.onCredit ? QStringLiteral("invoice") : QStringLiteral("receipt");
            // A payment of 0.01 or less counts as none.
            sale.status = !terms.onCredit ? QStringLiteral("paid")
                : terms.amountPaid > 0.01 ? QStringLiteral("partial")
                                          : QStringLiteral("unpaid");
            if (sale.doc_number.isEmpty())
                sale.doc_number = DocumentRows::nextNumber(*this, sale.tenant_id, sale.doc_type);
            sale.created_at = nowIsoUtc();
            sale.updated_at = sale.created_at;
            // The lines are rebuilt from the cart; without this, lines already on the document
            // would be stored twice.
            sale.line_items.clear();
            // These two refer to fields of the sale, so tenant and creation time must not change
            // from here on. All rows touched by the sale share this one time.
            const QString& tenant = sale.tenant_id;
            const QString& at = sale.created_at;

            // The statements are prepared once and used for all lines, which is why each must be
            // reset before it is bound again. Serial numbers are compared without outer spaces and
            // with letters in upper case, so "ab12 " finds "AB12".
            StatementGuard serialFind(db, "SELECT id, status, item_id, sold_doc_number, warranty_months, serial_number "
                                          "FROM product_serials WHERE tenant_id = ? "
                                          "AND UPPER(TRIM(serial_number)) = UPPER(TRIM(?)) LIMIT 1;");
            StatementGuard serialSell(db, "UPDATE product_serials SET status = 'sold', warranty_months = ?, "
                                          "sold_doc_id = ?, sold_doc_number = ?, customer_name_enc = ?, "
                                          "customer_phone_enc = ?, sold_at = ?, warranty_expires_at = ? "
                                          "WHERE id = ? AND tenant_id = ?;");
            StatementGuard serialNew(db, "INSERT INTO product_serials(id, tenant_id, item_id, variant_id, item_name, "
                                         "serial_number, status, warranty_months, sold_doc_id, sold_doc_number, "
                                         "customer_name_enc, customer_phone_enc, received_at, sold_at, "
                                         "warranty_expires_at) VALUES(?, ?, ?, ?, ?, ?, 'sold', ?, ?, ?, ?, ?, ?, ?, ?);");
            StatementGuard componentRead(db, "SELECT stock_qty, track_inventory FROM inventory_items "
                                             "WHERE id = ? AND tenant_id = ? LIMIT 1;");
            StatementGuard componentWrite(db, "UPDATE inventory_items SET stock_qty = ?, updated_at = ? "
                                              "WHERE id = ? AND tenant_id = ?;");
            StatementGuard itemRead(db, "SELECT stock_qty, COALESCE(variants_json, '[]') FROM inventory_items "
                                        "WHERE id = ? AND tenant_id = ? LIMIT 1;");
            StatementGuard itemWrite(db, "UPDATE inventory_items SET stock_qty = ?, variants_json = ?, updated_at = ? "
                                         "WHERE id = ? AND tenant_id = ?;");
            // Reads the database's latest error message, so it has to be called right after the
            // failing statement, before another call replaces it.
            const auto sqlFailed = [&](const QString& what) {
                return fail(QStringLiteral("%1 could not be saved (%2); nothing was sold.")
                                .arg(what, QString::fromUtf8(sqlite3_errmsg(db))));
            };

            double subtotal = 0, tax = 0, lineDiscounts = 0;
            for (const PosCartItem& line : cart) {
                const InventoryItem& item = line.item;
                DocumentLineItem dl;
                dl.item_id = item.id;
                dl.variant_id = line.variant_id;
                dl.name = cartLineDocumentDescription(line);
                dl.unit = item.unit;
                dl.quantity = line.qty;
                dl.unit_price = cartLineUnitPrice(line);
                dl.discount_percent = line.discount_percent;
                // The rate is forced to 0 for an untaxed item, even when the item carries one.
                dl.tax_rate = item.is_taxable ? item.tax_rate : 0.0;
                dl.serial_numbers = line.serial_numbers;
                dl.warranty_months = item.warranty_months;
                dl.warranty_expires_at = expiryAfter(item.warranty_months);
                sale.line_items.append(dl);

                // Serial units: a unit already sold, or registered to another item, is never sold again.
                for (const QString& entry : line.serial_numbers) {
                    const QString serial = entry.trimmed();
                    if (serial.isEmpty())
                        continue;
                    int warranty = item.warranty_months;
                    QString unitId;
                    serialFind.reset();
                    // A serial number entered twice in one cart is caught here as well: the first
                    // pass has already stored it as sold within this transaction, so the second
                    // finds it sold and the whole sale fails.
                    if (serialFind.bindAll(tenant, serial).next()) {
                        if (serialFind.text(1) == QLatin1String("sold"))
                            return fail(QStringLiteral("Serial number %1 was already sold on %2; nothing was sold.")
                                            .arg(serialFind.text(5), serialFind.text(3)));
                        if (serialFind.text(2) != item.id)
                            return fail(QStringLiteral("Serial number %1 is registered to another item; nothing was "
                                                       "sold.")
                                            .arg(serialFind.text(5)));
                        unitId = serialFind.text(0);
                        // The item's warranty has priority; the term stored with the unit is used
                        // only when the item has none. With 0 on the item and 12 on the unit, the
                        // unit gets 12 months.
                        if (warranty < 1)
                            warranty = serialFind.integer(4);
                    }
                    const bool known = !unitId.isEmpty();
                    // The id is settled before encryption because the encrypted customer fields
                    // are tied to it. A serial number not on file is registered and sold in one
                    // step.
                    if (!known)
                        unitId = newUuid();
                    const QString nameEnc = enc(kSerial, unitId, sale.customer_name);
                    const QString phoneEnc = enc(kSerial, unitId, sale.customer_phone);
                    // Empty output for a non-empty name or phone means encryption failed. The sale
                    // stops instead of storing a unit without its buyer.
                    if ((nameEnc.isEmpty() && !sale.customer_name.isEmpty())
                        || (phoneEnc.isEmpty() && !sale.customer_phone.isEmpty()))
                        return fail(QStringLiteral("The sale could not be encrypted; nothing was sold."));
                    const QString expiry = expiryAfter(warranty);
                    bool written;
                    if (known) {
                        serialSell.reset();
                        written = serialSell
                                      .bindAll(warranty, sale.id, sale.doc_number, nameEnc, phoneEnc, at, expiry,
                                               unitId, tenant)
                                      .exec();
                    } else {
                        serialNew.reset();
                        written = serialNew
                                      .bindAll(unitId, tenant, item.id, line.variant_id, cartLineDisplayName(line),
                                               serial, warranty, sale.id, sale.doc_number, nameEnc, phoneEnc, at, at,
                                               expiry)
                                      .exec();
                    }
                    if (!written)
                        return sqlFailed(QStringLiteral("Serial number %1").arg(serial));
                }

                // Bill of materials: counted components go down whether or not the item itself counts stock.
                for (const BomComponent& c : item.bom_components) {
                    // Entries without a component or without a positive quantity are passed over,
                    // NaN included.
                    if (c.component_item_id.trimmed().isEmpty() || !(c.qty_per_unit > 0))
                        continue;
                    componentRead.reset();
                    // A component that is missing or does not count stock is skipped and does not
                    // stop the sale.
                    if (!componentRead.bindAll(c.component_item_id, tenant).next() || componentRead.integer(1) == 0)
                        continue;
                    // With 2 per unit and 3 sold, a stock of 10 drops to 4, and a stock of 5 stops
                    // at 0. The stock is read again for each line, so two lines using the same
                    // component both count.
                    const double left = std::max(componentRead.real(0) - c.qty_per_unit * line.qty, 0.0);
                    componentWrite.reset();
                    if (!componentWrite.bindAll(left, at, c.component_item_id, tenant).exec())
                        return sqlFailed(QStringLiteral("The stock of %1").arg(c.component_name));
                }

                if (item.track_inventory) {
                    // The cart's figure is only a fallback. The stored row is read again because
                    // it may have changed since the item was added, or been lowered by an earlier
                    // line of this sale.
                    double stock = item.stock_qty;
                    QString variantText = QStringLiteral("[]");
                    itemRead.reset();
                    if (itemRead.bindAll(item.id, tenant).next()) {
                        stock = itemRead.real(0);
                        variantText = itemRead.text(1);
                    }
                    QJsonArray payloadVariants;
                    bool variantSold = false;
                    if (!line.variant_id.trimmed().isEmpty() && variantText.trimmed() != QLatin1String("[]")) {
                        bool readable = false;
                        QList<ProductVariant> variants = InventoryItemJson::parseVariants(variantText, &readable);
                        // Unreadable variant text is left as it is; the item's own stock still goes down.
                        if (readable) {
                            // An item with variants takes the sum of its variants as its own
                            // stock. With variants at 3 and 4, selling 2 of the first leaves 1 and
                            // 4, and the item gets 5. Negative variant stocks count as 0 in the
                            // sum.
                            double sum = 0;
                            for (ProductVariant& v : variants) {
                                if (v.id == line.variant_id)
                                    v.stock_qty = std::max(v.stock_qty - line.qty, 0.0);
                                sum += std::max(v.stock_qty, 0.0);
                            }
                            payloadVariants = InventoryItemJson::variantsArray(variants);
                            variantText = InventoryItemJson::compact(payloadVariants);
                            stock = sum;
                            variantSold = true;
                        }
                    }
                    // Reached when the line has no variant, the item stores none, or their text is
                    // unreadable; the variant text is then written back unchanged.
                    if (!variantSold) {
                        stock = std::max(stock - line.qty, 0.0);
                        payloadVariants = QJsonDocument::fromJson(variantText.toUtf8()).array();
                    }
                    itemWrite.reset();
                    if (!itemWrite.bindAll(stock, variantText, at, item.id, tenant).exec())
                        return sqlFailed(QStringLiteral("The stock of %1").arg(item.name));
                    // The sync entry must carry the new stock and not the figure from the cart. It
                    // is queued in the same transaction, so stock and entry are stored together or
                    // not at all.
                    InventoryItem sold = item;
                    sold.stock_qty = stock;
                    if (!enqueueOutboxUnlocked(tenant, QStringLiteral("inventory_item"), item.id, item.id,
                                               QStringLiteral("upsert"),
                                               InventoryItemJson::syncPayload(sold, payloadVariants, false)))
                        return fail(QStringLiteral("The sync entry of %1 could not be queued; nothing was sold.")
                                        .arg(item.name));
                }

                const double net = dl.net();
                subtotal += net;
                tax += dl.taxAmount();
                // Only the discount given on the line itself; the promotion and loyalty amounts
                // are added after the loop.
                lineDiscounts += dl.gross() - net;
            }

            sale.subtotal = subtotal;
            sale.tax_total = tax;
            // The promotion is taken first and loyalty from what is left, each capped so the total
            // cannot go below 0. With 100 plus 10 tax, a promotion of 20 leaves 90; a loyalty
            // discount of 100 is then cut to 90 and the total is 0.
            const double promotion = std::min(terms.promoDiscount, subtotal + tax);
            const double remaining = std::max(subtotal + tax - promotion, 0.0);
            const double loyalty = std::min(terms.loyaltyDiscount, remaining);
            sale.discount_amt = lineDiscounts + promotion + loyalty;
            sale.grand_total = std::max(remaining - loyalty, 0.0);
            // A credit sale earns points only on the money paid so far. At 100 per point, a paid
            // sale of 1250 earns 12 points, while the same sale on credit with 300 paid earns 3.
            const double base =
                terms.onCredit && terms.amountPaid < sale.grand_total ? terms.amountPaid : sale.grand_total;
            const qint64 points = qint64(std::floor(base / terms.spendPerPoint));
            // Added before the metadata is turned into text and before the customer link, which
            // reads the earned points from here.
            if (points >= 1)
                meta.insert("points_earned", points);
            sale.metadata = meta.isEmpty() ? QString() : json::compact(meta);

            if (!DocumentRows::write(*this, sale, DocumentRows::Write::SaleInsert, true, error))
                return false;
            // Deleting the draft within the transaction means that a sale that is rolled back
            // keeps its cart.
            StatementGuard(db, "DELETE FROM secure_kv WHERE k = 'pos_cart_draft';").exec();

            // Comes after the document is written because it updates that row's metadata. It
            // returns nothing, so its outcome cannot fail the sale.
            linkSaleCustomer(sale, meta);
            return true;
        },
        error);
    if (!committed)
        return false;
    // Listeners are told only now, when the sale is committed and doc already carries its final
    // number.
    doc = sale;
    emit dataChanged();
    emit vaultCommitted(QStringLiteral("Sale ") + doc.doc_number + QStringLiteral(" saved"));
    return true;
}

} // namespace zuvenika
