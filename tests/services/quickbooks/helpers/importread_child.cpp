// Child process for the import's read limit: reads the paths given with parseFiles and prints
// the batch's source files, its warnings and the process's peak resident memory in KiB before and
// after the read, one per line, so the parent sees how much of a file was held.
//   importread_child <path>...
#include "services/quickbooks/QuickBooksImporter.h"

#include <QCoreApplication>

#include <cstdio>

#include <sys/resource.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList paths = app.arguments().mid(1);
    rusage start{};
    getrusage(RUSAGE_SELF, &start);
    const zuvenika::QuickBooksImportBatch batch =
        zuvenika::QuickBooksImporter::parseFiles(paths, QStringLiteral("KES"), QStringLiteral("1010"));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("files=%s\nwarnings=%s\nrecords=%lld\nstart_kib=%ld\npeak_kib=%ld\n", qPrintable(batch.sourceFiles.join('|')),
                qPrintable(batch.warnings.join('|')),
                static_cast<long long>(batch.customers.size() + batch.ledgerAccounts.size() + batch.documents.size()),
                start.ru_maxrss, usage.ru_maxrss);
    return 0;
}
