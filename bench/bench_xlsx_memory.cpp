// The memory a workbook of 50 MB costs to read: about 40 MB of deflated pictures an importer never
// reads, and five sheets of 100,000 rows in all. The peak resident memory of reading it, above
// what the process held before, against the peak of building the same tables directly and
// handing them to the tabular import (the same records). Parts are unpacked and parsed piece by
// piece and the pictures are not unpacked at all, so reading should cost little beyond the tables.
// Each phase runs in a child process of its own, its peak (VmHWM) reset just before it.
#include "BenchData.h"
#include "XlsxBench.h"

#include "QuickBooksImporterTestAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kXlsxMemoryRows = 100000;
constexpr qint64 kPictureBytes = 44LL * 1024 * 1024;

// A field of /proc/self/status in bytes.
qint64 statusBytes(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

bool resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

qsizetype recordsOf(const QuickBooksImportBatch& b)
{
    return b.ledgerAccounts.size() + b.customers.size() + b.vendors.size() + b.inventoryItems.size()
        + b.documents.size() + b.expenseBills.size();
}

// One phase, in this (child) process: prints "<peak above the start> <records> <reset worked>".
int runPhase(const QString& phase, const QString& workbookPath)
{
    QByteArray workbook;
    if (phase == QLatin1String("read")) {
        QFile f(workbookPath);
        if (!f.open(QIODevice::ReadOnly))
            return 2;
        workbook = f.readAll();
    }
    const qint64 before = statusBytes("VmRSS:");
    const bool reset = resetPeak();
    QuickBooksImportBatch batch;
    if (phase == QLatin1String("read")) {
        QuickBooksImporterTestAccess::parseExcelXlsxBytes(workbook, QStringLiteral("bench.xlsx"), QStringLiteral("KES"),
                                                          QStringLiteral("1010"), batch);
    } else {
        const QList<XlsxBench::Sheet> sheets = XlsxBench::sheets(kXlsxMemoryRows);
        for (const XlsxBench::Sheet& s : sheets)
            QuickBooksImporterTestAccess::parseTabularRowsIntoBatch(s.rows, s.name + QStringLiteral(" bench.xlsx"),
                                                                    QStringLiteral("KES"), QStringLiteral("1010"),
                                                                    batch, QStringLiteral("Microsoft Excel (.XLSX)"));
    }
    const qint64 peak = statusBytes("VmHWM:");
    std::printf("%lld %lld %d\n", static_cast<long long>(peak - before), static_cast<long long>(recordsOf(batch)),
                reset ? 1 : 0);
    return 0;
}

} // namespace

int zuvenika_bench_xlsx_memory_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--phase"))
        return runPhase(args.at(2), args.at(3));
    const QString dir = BenchData::workDir(QStringLiteral("xlsx_memory"));
    QDir().mkpath(dir);
    const QString workbookPath = QDir(dir).filePath(QStringLiteral("bench.xlsx"));

    {
        const QByteArray workbook = XlsxBench::workbook(XlsxBench::sheets(kXlsxMemoryRows), kPictureBytes);
        QFile f(workbookPath);
        if (!f.open(QIODevice::WriteOnly) || f.write(workbook) != workbook.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(workbookPath));
            return 1;
        }
        std::printf("workbook: %lld bytes, %lld of them pictures\n", static_cast<long long>(workbook.size()),
                    static_cast<long long>(kPictureBytes));
    }
    const auto phase = [&](const QString& name) {
        QProcess child;
        // The benchmarks share one program: the child is told which one it is before its phase.
        child.start(QCoreApplication::applicationFilePath(),
                    {QCoreApplication::arguments().constFirst(), QStringLiteral("--phase"), name, workbookPath});
        child.waitForFinished(600000);
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        if (child.exitCode() != 0 || fields.size() != 3) {
            std::fprintf(stderr, "phase %s failed\n", qPrintable(name));
            return std::pair<double, QByteArray>{0, {}};
        }
        if (fields.at(2) != "1")
            std::printf("(%s: the peak could not be reset; it counts from the child's start)\n", qPrintable(name));
        std::printf("%s: peak %.1f MiB above the start, %s records\n", qPrintable(name),
                    fields.at(0).toDouble() / 1048576.0, fields.at(1).constData());
        return std::pair<double, QByteArray>{fields.at(0).toDouble(), fields.at(1)};
    };
    std::vector<double> ratios;
    for (int round = 0; round < 3; ++round) {
        const auto [read, readRecords] = phase(QStringLiteral("read"));
        const auto [tables, tableRecords] = phase(QStringLiteral("tables"));
        if (readRecords != tableRecords)
            std::fprintf(stderr, "the phases gave different records: %s and %s\n", readRecords.constData(),
                         tableRecords.constData());
        if (tables > 0)
            ratios.push_back(read / tables);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("ratio xlsx_peak_memory_vs_table = %.2f (target <= 1.5)\n",
                ratios.empty() ? 0.0 : ratios[ratios.size() / 2]);
    return 0;
}
