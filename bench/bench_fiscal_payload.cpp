// Building the fiscal payload and the signed request body of a 1,000-line invoice against a
// 10-line one, in every disclosure mode: the work must grow no faster than the lines.
#include "BenchDocuments.h"
#include "BenchTiming.h"

#include "services/fiscal/FiscalDeviceManager.h"
#include "store/documents/FinancialDocument.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>

using namespace zuvenika;

namespace {

volatile qsizetype signedBytes = 0; // keeps the signature from being optimised away

// Median microseconds for one payload, its body and its signature.
double usPerRequest(const FinancialDocument& doc, const FiscalConfig& config, int calls, qsizetype* bodyBytes)
{
    return bench::medianUsPerCall(9, calls, [&] {
        const QByteArray body =
            FiscalDeviceManager::signingBody(FiscalDeviceManager::buildSanitizedSigningPayload(doc, config, QString()));
        const QString signature = FiscalDeviceManager::requestSignature(body, config.signingKey);
        *bodyBytes = body.size();
        signedBytes = signedBytes + signature.size();
    });
}

} // namespace

int zuvenika_bench_fiscal_payload_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const FinancialDocument small = bench::benchInvoiceWithLines(10);
    const FinancialDocument large = bench::benchInvoiceWithLines(1000);

    double worst = 0;
    for (const char* mode : {"full_itemized", "sku_codes_only", "consolidated_tax_band"}) {
        FiscalConfig config;
        config.environment = QStringLiteral("production");
        config.taxpayerPin = QStringLiteral("P051234567X");
        config.deviceSerial = QStringLiteral("KRAMW0042");
        config.signingKey = QStringLiteral("cmc-key-0042-bench");
        config.itemDisclosureMode = QString::fromLatin1(mode);
        config.shareCustomerName = true;
        qsizetype smallBytes = 0, largeBytes = 0;
        usPerRequest(small, config, 200, &smallBytes); // warm-up
        usPerRequest(large, config, 5, &largeBytes);
        const double smallUs = usPerRequest(small, config, 400, &smallBytes);
        const double largeUs = usPerRequest(large, config, 8, &largeBytes);
        const double ratio = largeUs / smallUs;
        worst = std::max(worst, ratio);
        std::printf("%-22s 10 lines: %8.1f us (%lld bytes); 1000 lines: %9.1f us (%lld bytes); x%.1f\n", mode, smallUs,
                    static_cast<long long>(smallBytes), largeUs, static_cast<long long>(largeBytes), ratio);
    }
    std::printf("ratio fiscal_payload = %.1f (target <= 150)\n", worst);
    return 0;
}
