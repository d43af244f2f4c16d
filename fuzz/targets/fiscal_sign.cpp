// The fiscal endpoint's answer to a signing request: the control code, invoice number and QR link
// written onto the stored document, or the refusal reported.
#include "CannedNetwork.h"
#include "FiscalDeviceManagerTestAccess.h"
#include "FuzzEntry.h"
#include "FuzzReply.h"
#include "FuzzRuntime.h"
#include "FuzzStore.h"
#include "Renewed.h"

#include "services/fiscal/FiscalDeviceManager.h"
#include "store/documents/FinancialDocument.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace zuvenika;
using namespace zuvenika::fuzz;

namespace {

struct Harness
{
    FuzzStore store;
    FiscalDeviceManager fiscal{&store.db(), nullptr, nullptr};
    CannedNetwork* network = nullptr; // owned by the fiscal manager
    FinancialDocument doc;

    Harness()
    {
        auto canned = std::make_unique<CannedNetwork>();
        network = canned.get();
        FiscalDeviceManagerTestAccess(fiscal).replaceNetwork(std::move(canned));
        FiscalConfig c;
        c.enabled = true;
        c.environment = QString::fromLatin1(FiscalConfig::kProduction);
        c.taxpayerPin = QStringLiteral("P051234567X");
        c.deviceSerial = QStringLiteral("KRAMW0042");
        c.signingKey = QStringLiteral("cmc-key-0042");
        c.endpointUrl = QStringLiteral("http://127.0.0.1:9/etims-api/saveTrnsSalesOsdc");
        c.triggerMode = QStringLiteral("auto_eligible");
        c.allowPosReceipts = true;
        doc.id = QStringLiteral("doc-fuzz-1");
        doc.tenant_id = FuzzStore::kTenant;
        doc.doc_type = QStringLiteral("invoice");
        doc.doc_number = QStringLiteral("INV-0042");
        doc.subtotal = 500;
        doc.tax_total = 80;
        doc.grand_total = 580;
        if (!fiscal.saveConfig(c) || !store.db().saveDocument(doc, false)) {
            std::fprintf(stderr, "fuzz: the fiscal settings or the document were not stored\n");
            std::abort();
        }
    }
};

Renewed<Harness> harness;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Harness& h = harness.next();
    const FuzzReply reply = FuzzReply::from(data, size);
    h.network->setResponder([reply](const QString&) { return reply; });
    bool called = false;
    // Signed by hand and confirmed again, so a document an earlier input signed is sent once more.
    h.fiscal.signDocument(h.doc, QStringLiteral("A012345678Z"), true, [&called](const FiscalSignResult&) { called = true; },
                          true);
    FuzzRuntime::runUntil([&called] { return called; });
    return 0;
}
