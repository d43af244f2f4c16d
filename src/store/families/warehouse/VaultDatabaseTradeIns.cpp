// Customer trade-ins: the used item is valued and taken into stock as an item of its own with its
// serial in the register, and the net top-up on the new purchase is receipted. A serial the shop
// once sold comes back as the same unit; one already in stock cannot be traded in.
#include "store/common/StatementGuard.h"
#include "store/families/FamilyOperations.h"
#include "store/families/FamilyStock.h"
#include "store/families/warehouse/CustomerTradeInRecord.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/BooksCurrency.h"
#include "store/sales/SerialUnitRecord.h"

#include <algorithm>
#include <optional>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(CustomerTradeInRecord, ZUVENIKA_CUSTOMER_TRADE_IN_RECORD);

namespace {

using TradeInList = FamilyList<CustomerTradeInRecord>;

// Builds the catalogue item in memory only; the caller stores it. The record must already have its
// trade-in number, which becomes the SKU, and its resale price, which becomes the selling price.
InventoryItem tradeInItem(const CustomerTradeInRecord& r, const QString& tenant)
{
    InventoryItem item;
    item.id = VaultCore::newUuid();
    item.tenant_id = tenant;
    item.sku = r.trade_in_number;
    // The grade goes into the name so that used goods stand apart from new ones: "Drill" in grade
    // B becomes "Drill [B Trade-In]".
    item.name = r.traded_item_name.trimmed() + QStringLiteral(" [") + r.condition_grade + QStringLiteral(" Trade-In]");
    item.unit = QStringLiteral("pcs");
    item.unit_price = r.estimated_resale_price;
    // This is still in the record's currency; the exchange converts it before the item is stored.
    item.cost_price = r.agreed_trade_in_credit;
    item.track_inventory = true;
    // A serial of blanks counts as none, the same test by which the exchange decides whether to
    // use the register.
    item.track_serials = !r.serial_or_imei.trimmed().isEmpty();
    return item;
}

// The paid receipt of what the customer still pays; its one line is untaxed, as are its totals.
FamilyPostings::Document topUpReceipt(const CustomerTradeInRecord& r, double net, const QString& description)
{
    const QString purchase =
        description.trimmed().isEmpty() ? QStringLiteral("Upgrade Purchase") : description.trimmed();
    // The notes carry the whole sum while the amount is only the net: for a purchase of 1000 and a
    // credit of 400 they give both figures, and the receipt is for 600. The texts are filled in by
    // one arg call, so a percent sign in an item name is not taken for a placeholder.
    return {.currency = r.currency,
            .customerName = r.customer_name.trimmed().isEmpty() ? QStringLiteral("Walk-in Trade-In Client")
                                                                : r.customer_name.trimmed(),
            .paymentMethod = r.payment_method,
            .notes = QStringLiteral("Part-Exchange %1: Gross %2 %3 less Trade-In Credit %2 %4 (%5)")
                         .arg(r.trade_in_number, r.currency, familyAmount(r.new_purchase_gross_amount),
                              familyAmount(r.agreed_trade_in_credit), r.traded_item_name),
            .lineName = purchase + QStringLiteral(" (Net after Trade-In ") + r.trade_in_number + u')',
            .unit = QStringLiteral("exch"),
            .amount = net};
}

// For a unit taken back, the text names the item and status it had before the exchange. It relies
// on the copy made at lookup, since the register row has been overwritten by the time this runs.
QString tradeInSummary(const CustomerTradeInRecord& r, const std::optional<SerialUnitRecord>& takenBack)
{
    QString summary = QStringLiteral("Intook Trade-In %1 (%2 \u00b7 Credit %3 %4 \u00b7 SN: %5)")
                          .arg(r.trade_in_number, r.traded_item_name, r.currency,
                               familyAmount(r.agreed_trade_in_credit),
                               r.serial_or_imei.isEmpty() ? QStringLiteral("N/A") : r.serial_or_imei);
    if (takenBack)
        summary += QStringLiteral("; serial unit taken back from %1 (item %2, was %3)")
                       .arg(takenBack->item_name, takenBack->item_id, takenBack->status);
    return summary;
}

} // namespace

const FamilySpec<CustomerTradeInRecord> kCustomerTradeIns{
    .family = FamilyRegistry::customerTradeIns,
    .require = {{.texts = {&CustomerTradeInRecord::traded_item_name},
                 .above = {{&CustomerTradeInRecord::agreed_trade_in_credit, 0}},
                 .message = "Enter traded-in item description and agreed trade-in credit valuation."}},
};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getCustomerTradeIns, VaultCore::sharedCustomerTradeIns, kCustomerTradeIns);

// Carries out the whole exchange as the step of creating the record: serial check, new item with
// one unit in stock, register, receipt, audit entry. Any part that fails returns false from the
// step with its error text.
bool VaultCore::recordCustomerTradeInExchange(const QString& tenantId, CustomerTradeInRecord& record,
                                              const QString& purchaseDescription, FinancialDocument* outDocument,
                                              QString* error)
{
    // Declared outside the step because it is handed on after the step has ended. It stays blank
    // when the customer has nothing left to pay.
    FinancialDocument receipt;
    const QString serial = record.serial_or_imei.trimmed();
    const auto exchange = [&](TradeInList& list, CustomerTradeInRecord& done) {
        const QString& tenant = list.tenant();
        // One unit per serial: a unit sold earlier is taken back, one in stock cannot come in again.
        std::optional<SerialUnitRecord> held;
        // Without a serial the lookup is skipped, so any number of items without one can be traded
        // in.
        if (SerialUnitRecord unit; !serial.isEmpty() && findSerialUnit(tenant, serial, &unit)) {
            if (unit.status == QLatin1String("in_stock"))
                return failWith(error, QStringLiteral("Serial %1 is already in stock.").arg(serial));
            // Any status other than "in_stock" leads here. The copy keeps the row's id for the
            // update below and the old item and status for the audit text.
            held = unit;
        }
        // With no resale price given, the credit is marked up by a quarter: a credit of 400 gives
        // a price of 500. This has to precede the building of the item, which copies the price.
        if (done.estimated_resale_price <= 0)
            done.estimated_resale_price = done.agreed_trade_in_credit * 1.25;
        InventoryItem item = tradeInItem(done, tenant); // costed at the credit, kept in the shop's currency
        // Only the item's cost is converted. The record keeps its credit in the currency agreed
        // with the customer, and the net below is reckoned in that currency. The conversion comes
        // first so that the single unit enters stock at the converted cost.
        if (!BooksCurrency::costInBooks(*this, done.currency, &item.cost_price, error)
            || !FamilyStock::createWithStock(*this, tenant, item, 1, error))
            return false;
        done.created_inventory_item_id = item.id;
        // The existing row is pointed at the new item instead of adding a second row for the same
        // serial. Its sale, customer and warranty expiry are cleared, so the unit no longer
        // appears as sold to its earlier buyer.
        if (held) {
            StatementGuard back(db,
                                "UPDATE product_serials SET item_id = ?, variant_id = '', item_name = ?, "
                                "status = 'in_stock', warranty_months = 3, sold_doc_id = '', "
                                "sold_doc_number = '', customer_name_enc = '', customer_phone_enc = '', "
                                "received_at = ?, sold_at = '', warranty_expires_at = '' "
                                "WHERE id = ? AND tenant_id = ?;");
            // The values are bound in the order of the placeholders: item, name and time received
            // for the SET part, then the row's id and the tenant for the WHERE part.
            if (!back.bindAll(item.id, item.name, nowIsoUtc(), held->id, tenant).exec())
                return FamilyFrame::failSaving(error, QStringLiteral("register"));
        } else if (!serial.isEmpty() && registerSerialUnits(tenant, item.id, QString(), {serial}, 3, false) != 1) {
            // One serial was passed, so any count but 1 means that it did not get into the
            // register, and the exchange fails instead of leaving a serial-tracked item without
            // its unit.
            return FamilyFrame::failSaving(error, QStringLiteral("register"));
        }

        // Nothing is paid out for a credit above the new purchase.
        const double net = std::max(done.new_purchase_gross_amount - done.agreed_trade_in_credit, 0.0);
        // A purchase of 1000 against a credit of 400 leaves 600 to receipt. One of 300 against the
        // same credit gives 0, so there is no receipt and the record's receipt number is not set.
        if (net > 0.005) {
            if (!FamilyPostings::document(*this, tenant, topUpReceipt(done, net, purchaseDescription), &receipt,
                                          error))
                return false;
            done.receipt_doc_number = receipt.doc_number;
        }
        // The audit entry is written inside the step because its text needs the unit taken back,
        // which is known only here.
        return FamilyPostings::audit(*this, tenant, QStringLiteral("customer_trade_in"), QStringLiteral("info"),
                                     tradeInSummary(done, held), error);
    };
    return familyPosted(TradeInList::create(*this, kCustomerTradeIns, tenantId, record, error, {.step = exchange}),
                        outDocument, receipt);
}

} // namespace zuvenika
