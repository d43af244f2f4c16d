// External outwork: jobs sent to outside specialists for a customer. When the work comes back the
// order is ready for collection and the specialist's charge is owed on a supplier bill; the customer
// is charged later, when the order is loaded into a sale.
#include "store/families/FamilyBills.h"
#include "store/families/FamilyOperations.h"
#include "store/families/suppliers/ExternalOutworkOrder.h"
#include "store/ledger/ExpenseBill.h"

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(ExternalOutworkOrder, ZUVENIKA_EXTERNAL_OUTWORK_ORDER);

using OutworkOrders = FamilyList<ExternalOutworkOrder>;

// The specialist's charge, owed on a supplier bill due in two weeks.
FamilyBills::Spec outworkBill(const ExternalOutworkOrder& o)
{
    return {.recordType = QStringLiteral("bill"),
            .vendorName = o.specialist_vendor_name,
            .accountCode = QStringLiteral("5000"),
            .accountName = QStringLiteral("Sub-Contracted Lab / Outwork Cost"),
            .paymentMethod = QStringLiteral("M-Pesa"),
            .currency = o.currency,
            .amount = o.vendor_cost,
            .dueInDays = 14,
            .notes = QStringLiteral("External Outwork %1 (%2 — Client: %3)")
                         .arg(o.outwork_number, o.item_or_work_description, o.customer_name)};
}

// Only an order out with the specialist comes back.
const FamilySpec<ExternalOutworkOrder> kExternalOutworkOrders{
    .family = FamilyRegistry::externalOutworkOrders,
    .blank = {{.member = &ExternalOutworkOrder::expected_return_date, .spaces = false, .days = 3}},
    .require = {{.texts = {&ExternalOutworkOrder::customer_name, &ExternalOutworkOrder::specialist_vendor_name,
                           &ExternalOutworkOrder::item_or_work_description}}},
    .guard = {.member = &ExternalOutworkOrder::status, .only = "sent_out"},
};

ZUVENIKA_FAMILY_GET(VaultCore::getExternalOutworkOrders, kExternalOutworkOrders);

bool VaultCore::upsertExternalOutworkOrder(const QString& tenantId, ExternalOutworkOrder& order)
{
    return OutworkOrders::create(*this, kExternalOutworkOrders, tenantId, order, nullptr,
                                 {.place = OutworkOrders::Place::Put});
}

bool VaultCore::receiveOutworkAndPostVendorBill(const QString& tenantId, const QString& outworkId, ExpenseBill* out)
{
    const auto receive = [&](OutworkOrders&, ExternalOutworkOrder& o) {
        o.status = QStringLiteral("returned_ready");
        o.returned_at = nowIsoUtc();
        return true;
    };
    const FamilyBill<ExternalOutworkOrder> owed{
        .spec = outworkBill, .above = 0.005, .number = &ExternalOutworkOrder::bill_ref_number, .out = out};
    return OutworkOrders::update(*this, kExternalOutworkOrders, tenantId, outworkId, nullptr, nullptr,
                                 {.step = receive, .document = owed});
}

} // namespace zuvenika
