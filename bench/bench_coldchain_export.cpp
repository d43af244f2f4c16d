// The cold-chain register's HACCP export (the logs read, the register laid out as an A4 PDF and
// written whole to a temporary file) over 10,000 logs against 100, in turn in every round. The
// register is one table row a log, so its cost follows the logs and the pages they fill; a text
// built by copying itself at every row, or a layout pass a row, would make it quadratic.
#include "BenchStore.h"
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"

#include "pages/inventory/industry/warehouse/ColdChainComplianceExport.h"
#include "store/VaultFaces.h"
#include "store/families/industry/warehouse/ColdChainTempLog.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

ColdChainTempLog benchColdChainLog(int i)
{
    static const char* units[] = {"Pharmacy Vaccine Fridge #1 (+2..+8\u00B0C)", "Dairy / Fresh Milk Cooler (+1..+4\u00B0C)",
                                  "Butchery Blast Freezer (-22..-18\u00B0C)"};
    static const double bands[][2] = {{2, 8}, {1, 4}, {-22, -18}};
    ColdChainTempLog l;
    l.id = QStringLiteral("cold-log-%1").arg(i);
    l.log_number = QStringLiteral("COLD-LOG-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    l.unit_name = QString::fromUtf8(units[i % 3]);
    l.min_allowed_temp_c = bands[i % 3][0];
    l.max_allowed_temp_c = bands[i % 3][1];
    // Every seventh reading an excursion, with what was done about it.
    l.recorded_temp_c = bands[i % 3][0] + (i % 7 == 0 ? -1.5 : 1.2);
    l.inspector_name = QStringLiteral("Neema Achieng");
    if (i % 7 == 0)
        l.corrective_action = QStringLiteral("Stock moved to the back-up unit; door seal checked");
    l.recorded_at = QStringLiteral("2026-12-%1T%2:15:00.000Z").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(i % 24, 2, 10,
                                                                                                           QLatin1Char('0'));
    return l;
}

BenchStore storeWithLogs(int n)
{
    auto store = OperationsBench::freshStore(QStringLiteral("coldchain_export_%1").arg(n));
    if (!store
        || !IndustryDialogBench::seed<ColdChainTempLog>(*store, kColdChainTempLogs, QString(), n, &benchColdChainLog)
        || faceOf<WarehouseVault>(*store).getColdChainTempLogs(QString()).size() != std::size_t(n))
        return nullptr;
    return store;
}

// What the export button runs once its file is chosen: -1 when the file was not written.
double exportMs(VaultDatabase& store, const QString& path)
{
    bool written = false;
    const double ms = msOf([&] {
        written = writeColdChainCompliancePdf(path, store.tenantConfig().name,
                                              store.getColdChainTempLogs(store.currentTenantId()));
    });
    return written && QFileInfo(path).size() > 0 ? ms : -1;
}

} // namespace

int zuvenika_bench_coldchain_export_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    auto small = storeWithLogs(100);
    auto large = storeWithLogs(10000);
    if (!dir.isValid() || !small || !large) {
        std::printf("setup failed\n");
        return 1;
    }
    const QString smallPath = dir.filePath(QStringLiteral("haccp-100.pdf"));
    const QString largePath = dir.filePath(QStringLiteral("haccp-10000.pdf"));
    if (exportMs(*small, smallPath) < 0) { // warm-up: the fonts, the printer set-up
        std::printf("the PDF could not be written to %s\n", qPrintable(smallPath));
        return 1;
    }
    // The two in turn in every round, so that both meet the same load of the machine.
    std::vector<double> onSmall, onLarge;
    for (int round = 0; round < 5; ++round) {
        onSmall.push_back(exportMs(*small, smallPath));
        onLarge.push_back(exportMs(*large, largePath));
        if (onSmall.back() < 0 || onLarge.back() < 0) {
            std::printf("the PDF could not be written\n");
            return 1;
        }
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("HACCP export: %.1f ms for 100 logs (%.0f KB); %.1f ms for 10,000 logs (%.1f MB)\n", smallMs,
                QFileInfo(smallPath).size() / 1e3, largeMs, QFileInfo(largePath).size() / 1e6);
    std::printf("ratio coldchain_export_10000_vs_100 = %.2f (target <= 150)\n", largeMs / smallMs);
    return 0;
}
