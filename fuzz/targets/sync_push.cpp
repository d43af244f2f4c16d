// The cloud's answer to an outbox push: the entries it confirms by their local uuid (or by a count),
// the cloud's own results stored on documents, and the entries left for the next push.
#include "FuzzEntry.h"
#include "FuzzReply.h"
#include "FuzzRuntime.h"
#include "FuzzStore.h"
#include "FuzzSync.h"
#include "Renewed.h"

#include "store/items/Category.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"

using namespace zuvenika;
using namespace zuvenika::fuzz;

namespace {

Renewed<FuzzSync> harness;

// Records with fixed ids, so the seeds can name their outbox entries: "cat-fuzz-1", "cust-fuzz-1"
// and the document "doc-fuzz-1".
void queueChanges(VaultCore& db)
{
    if (db.pendingOutboxCount(FuzzStore::kTenant) > 0)
        return;
    Category category;
    category.id = QStringLiteral("cat-fuzz-1");
    category.tenant_id = FuzzStore::kTenant;
    category.name = QStringLiteral("Vinywaji");
    db.upsertCategory(category, true);
    Customer customer;
    customer.id = QStringLiteral("cust-fuzz-1");
    customer.tenant_id = FuzzStore::kTenant;
    customer.name = QStringLiteral("Amina Wanjiru");
    db.upsertCustomer(customer, true);
    FinancialDocument doc;
    doc.id = QStringLiteral("doc-fuzz-1");
    doc.local_uuid = QStringLiteral("doc-fuzz-1");
    doc.tenant_id = FuzzStore::kTenant;
    doc.doc_type = QStringLiteral("invoice");
    doc.doc_number = QStringLiteral("INV-0001");
    doc.grand_total = 580;
    db.saveDocument(doc, true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSync& h = harness.next();
    queueChanges(h.db());
    h.run(QStringLiteral("/sync/push"), FuzzReply::from(data, size), [&] { h.engine().runPushStep(FuzzStore::kTenant); });
    return 0;
}
