// Opening the radiology register over 10,000 scan orders, half of them released and the others
// each with its bare release button (built, first refill, the first screen of rows described with
// their buttons, shown modal and closed at once) against the orders getter on the same warm list,
// the two in turn in every round. Rows and their buttons are made only as they come into view,
// over the store's shared records, so the register may cost little more than reading its list.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"
#include "RegisterOpening.h"

#include "pages/inventory/industry/health/DiagnosticRadiologyRegister.h"

#include "store/families/industry/health/HealthVault.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kRadiologyBenchOrders = 10000;

DiagnosticRadiologyOrder benchScan(int i)
{
    DiagnosticRadiologyOrder o;
    o.id = QStringLiteral("scan-%1").arg(i);
    o.scan_order_number = QStringLiteral("RAD-IMG-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    o.patient_and_modality = QStringLiteral("Patient %1 \u00B7 %2").arg(i % 900).arg(
        i % 3 ? QStringLiteral("MRI Lumbar Spine w/ Contrast") : QStringLiteral("CT Head"));
    o.scan_base_fee = 24000 + i % 10 * 500;
    o.contrast_media_consumable_fee = i % 3 ? 4500 : 0;
    o.report_released = i % 2 == 0;
    if (o.report_released)
        o.radiologist_sign_off_ref = QStringLiteral("Dr. J. Doe \u00B7 KMPDC-R-%1").arg(i % 40);
    o.copay_receipt_doc = QStringLiteral("RCP-%1").arg(i + 1);
    o.insurer_claim_invoice_doc = QStringLiteral("INV-%1").arg(i + 1);
    o.status = o.report_released ? QStringLiteral("report_released") : QStringLiteral("scan_billed_pending_report");
    o.created_at = QStringLiteral("2026-12-29T08:00:00Z");
    return o;
}

} // namespace

int zuvenika_bench_radiology_register_fill_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return IndustryDialogBench::openedAgainstGetter<DiagnosticRadiologyOrder>(
        QStringLiteral("radiology_register_fill"), kDiagnosticRadiologyOrders, kRadiologyBenchOrders, &benchScan,
        &HealthVault::getDiagnosticRadiologyOrders,
        [](VaultDatabase* store, QWidget* page) { runRecordRegister(kDiagnosticRadiologyRegister, store, page); },
        "the register did not open over its orders",
        "radiology register opened over %d orders, half released: %.2f ms (median; the first %.2f ms); "
        "getDiagnosticRadiologyOrders: %.3f ms\n",
        "radiology_register_fill_vs_getter");
}
