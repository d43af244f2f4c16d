// Stand-in for the file reading, until it is built (the class comment says what it does
// meanwhile). Every call is recorded in PlaceholderCalls.
#include "services/quickbooks/QuickBooksImporter.h"

#include "services/placeholders/PlaceholderCalls.h"

#include <QFile>
#include <QFileInfo>

namespace zuvenika {

QuickBooksImportBatch QuickBooksImporter::parseFiles(const QStringList& files, const QString& currency,
                                                     const QString& accountCode)
{
    PlaceholderCalls::record(QStringLiteral("QuickBooksImporter::parseFiles(%1, %2, %3)")
                                 .arg(files.join(QLatin1Char(';')), currency, accountCode));
    QuickBooksImportBatch batch;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            batch.warnings << QStringLiteral("Could not open file: ") + QFileInfo(path).fileName();
        else
            batch.sourceFiles << QFileInfo(path).fileName();
    }
    return batch;
}

} // namespace zuvenika
