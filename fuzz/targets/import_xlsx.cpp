// A workbook from outside: the input is an .xlsx archive, read into an import batch within the
// reading limits. The reader never fails loudly and never half-reads: at most one warning about the
// archive, and an archive it refused or could not read leaves the batch without a record. Beside
// that, a row whose date it cannot read is left out with a warning of its own, as a text table's.
#include "FuzzEntry.h"

#include "QuickBooksImporterTestAccess.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

using namespace zuvenika;

#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
// A workbook may give 8 MiB of sheet XML before it is refused, and reading that frees far more than
// AddressSanitizer's default quarantine of freed blocks (256 MiB) holds, which then counts against
// the 512 MB this target may use; the live heap of such a read stays under 50 MB. A smaller
// quarantine keeps the limit about the reader's own memory.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=32";
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QuickBooksImportBatch batch;
    QuickBooksImporterTestAccess::parseExcelXlsxBytes(bytes, QStringLiteral("fuzz.xlsx"), QStringLiteral("KES"),
                                                      QStringLiteral("1010"), batch);
    const qsizetype records = batch.ledgerAccounts.size() + batch.customers.size() + batch.vendors.size()
        + batch.inventoryItems.size() + batch.documents.size() + batch.expenseBills.size()
        + batch.journalEntries.size();
    QStringList warnings = batch.warnings;
    // Rows the table readers left out are said so; the archive's own warnings stand alone.
    warnings.removeIf(QuickBooksImporterTestAccess::leftOutWarning);
    if (warnings.size() > 1) {
        std::fprintf(stderr, "fuzz: %lld warnings for one workbook\n", static_cast<long long>(warnings.size()));
        std::abort();
    }
    if (!warnings.isEmpty()) {
        const QString& w = warnings.first();
        const bool known = w == QLatin1String("Invalid or empty Excel .xlsx archive: fuzz.xlsx")
            || w == QLatin1String("Excel .xlsx archive refused (it unpacks to more than an import allows): fuzz.xlsx");
        if (!known || records > 0 || !batch.detectedFormats.isEmpty()) {
            std::fprintf(stderr, "fuzz: \"%s\" with %lld records\n", qPrintable(w), static_cast<long long>(records));
            std::abort();
        }
    }
    if (!batch.sourceFiles.isEmpty()) {
        std::fprintf(stderr, "fuzz: the reader listed a source file\n");
        std::abort();
    }
    return 0;
}
