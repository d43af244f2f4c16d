// Invoicing a dredging job onto 10,000 stored jobs against onto 100: one commit with the invoice and
// the list rewritten whole, so the cost may grow with the list by what encrypting and storing it
// takes, and by nothing per record beyond that.
#include "TemplateFamilyBench.h"
#include "store/families/industry/transport/MarineDredgingPilingJob.h"
#include "store/families/industry/transport/TransportVault.h"

#include <QCoreApplication>

int zuvenika_bench_template_bill_invoice_main(int argc, char** argv)
{
    using namespace zuvenika;
    QCoreApplication app(argc, argv);
    return bench::templatebench::compareBills(
        bench::templatebench::family<MarineDredgingPilingJob, industry::kDredgingPilingPolicy,
                                     &TransportVault::verifyBathymetryAndInvoiceDredging>(),
        "verifyBathymetryAndInvoiceDredging", "template_bill_invoice_10000_vs_100", 40);
}
