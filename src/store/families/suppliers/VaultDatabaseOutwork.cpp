// External outwork: jobs sent to outside specialists for a customer. When the work comes back the
// order is ready for collection and the specialist's charge is owed on a supplier bill; the customer
// is charged later, when the order is loaded into a sale.
#include "core/Clock.h"
#include "store/families/FamilyBills.h"
#include "store/families/FamilyOperations.h"
#include "store/families/suppliers/ExternalOutworkOrder.h"
#include "store/ledger/ExpenseBill.h"

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(ExternalOutworkOrder, externalOutworkOrder, ZUVENIKA_EXTERNAL_OUTWORK_ORDER)

using OutworkOrders = FamilyList<ExternalOutworkOrder>;

// Only an order out with the specialist comes back.
const FamilySpec<ExternalOutworkOrder> kExternalOutworkOrders{
    .family = FamilyRegistry::externalOutworkOrders,
    .require = {{.texts = {&ExternalOutworkOrder::customer_name, &ExternalOutworkOrder::specialist_vendor_name,
                           &ExternalOutworkOrder::item_or_work_description}}},
    .guard = {.member = &ExternalOutworkOrder::status, .only = "sent_out"},
};

ZUVENIKA_FAMILY_GET(ExternalOutworkOrders, kExternalOutworkOrders)

bool VaultDatabase::upsertExternalOutworkOrder(const QString& tenantId, ExternalOutworkOrder& order)
{
    return OutworkOrders::create(*this, kExternalOutworkOrders, tenantId, order, nullptr,
                                 {.step =
                                      [](OutworkOrders&, ExternalOutworkOrder& done) {
                                          if (done.expected_return_date.isEmpty())
                                              done.expected_return_date =
                                                  Clock::today().addDays(3).toString(QStringLiteral("yyyy-MM-dd"));
                                          return true;
                                      },
                                  .place = OutworkOrders::Place::Put});
}

bool VaultDatabase::receiveOutworkAndPostVendorBill(const QString& tenantId, const QString& outworkId, ExpenseBill* out)
{
    ExpenseBill bill;
    bool billed = false;
    const auto receive = [&](OutworkOrders& orders, ExternalOutworkOrder& o) {
        o.status = QStringLiteral("returned_ready");
        o.returned_at = nowIsoUtc();
        if (o.vendor_cost > 0.005) {
            FamilyBills::Spec spec;
            spec.recordType = QStringLiteral("bill");
            spec.vendorName = o.specialist_vendor_name;
            spec.accountCode = QStringLiteral("5000");
            spec.accountName = QStringLiteral("Sub-Contracted Lab / Outwork Cost");
            spec.paymentMethod = QStringLiteral("M-Pesa");
            spec.currency = o.currency;
            spec.amount = o.vendor_cost;
            spec.dueInDays = 14;
            spec.notes = QStringLiteral("External Outwork %1 (%2 — Client: %3)")
                             .arg(o.outwork_number, o.item_or_work_description, o.customer_name);
            if (!FamilyBills::post(*this, orders.tenant(), spec, bill, nullptr))
                return false;
            o.bill_ref_number = bill.ref_number;
            billed = true;
        }
        return true;
    };
    const bool saved =
        OutworkOrders::update(*this, kExternalOutworkOrders, tenantId, outworkId, nullptr, nullptr, {.step = receive});
    if (saved && billed && out)
        *out = bill;
    return saved;
}

} // namespace zuvenika
