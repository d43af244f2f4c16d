// Reading the chosen files, within the import limit, and telling each file's format from its name
// and its text.
#include "services/quickbooks/QuickBooksImporter.h"

#include "BuildConfig.h"
#include "services/quickbooks/ImportTextDecoder.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>

namespace zuvenika {

namespace {

enum class FileRead { Read, CannotOpen, TooLarge, NotAFile };

// A named pipe would hold the open until something writes to it, a device never ends: only a
// regular file (or a link to one) is read.
bool isRegularFile(const QString& path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// The file's bytes, never more than the limit and one byte of it: a longer file, or a device that
// never ends, is too large, and what was read of it is let go.
FileRead readBounded(const QString& path, qint64 limit, QByteArray& bytes)
{
    if (QFileInfo::exists(path) && !isRegularFile(path))
        return FileRead::NotAFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return FileRead::CannotOpen;
    const qint64 most = limit + 1;
    const qint64 size = file.isSequential() ? 0 : file.size();
    if (size > limit)
        return FileRead::TooLarge;
    // A file's own size is room enough; a device's size is not known, so the room grows as it gives.
    qint64 room = size > 0 ? size + 1 : std::min<qint64>(most, 1 << 20);
    bytes.resize(room);
    qint64 have = 0;
    for (;;) {
        if (have == room) {
            if (room >= most)
                break;
            room = std::min(most, room * 2);
            bytes.resize(room);
        }
        const qint64 got = file.read(bytes.data() + have, room - have);
        if (got <= 0)
            break;
        have += got;
    }
    if (have > limit) {
        bytes = QByteArray();
        return FileRead::TooLarge;
    }
    bytes.truncate(have);
    bytes.squeeze();
    return FileRead::Read;
}

bool startsWithIn(QStringView text, std::initializer_list<QLatin1String> prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(), [&](QLatin1String p) { return text.startsWith(p); });
}

} // namespace

bool QuickBooksImporter::readImportFile(const QString& path, QByteArray* bytes, QString* warning)
{
    const QString name = QFileInfo(path).fileName();
    QByteArray read;
    switch (readBounded(path, build::import::maxFileBytes, read)) {
    case FileRead::Read:
        *bytes = std::move(read);
        return true;
    case FileRead::CannotOpen:
        *warning = QStringLiteral("Could not open file: ") + name;
        return false;
    case FileRead::TooLarge:
        *warning = QStringLiteral("File too large to import: ") + name;
        return false;
    case FileRead::NotAFile:
        *warning = QStringLiteral("Not a file that can be imported (a device or a pipe): ") + name;
        return false;
    }
    return false;
}

QuickBooksImportBatch QuickBooksImporter::parseFiles(const QStringList& files, const QString& currency,
                                                     const QString& accountCode)
{
    return parseFiles(files, currency, accountCode, {});
}

QuickBooksImportBatch QuickBooksImporter::parseFiles(const QStringList& files, const QString& currency,
                                                     const QString& accountCode, const QList<ImportTableChoice>& chosen)
{
    QuickBooksImportBatch batch;
    batch.chosen = chosen;
    for (const QString& path : files) {
        const QString name = QFileInfo(path).fileName();
        QByteArray bytes;
        QString warning;
        if (!readImportFile(path, &bytes, &warning)) {
            // A file that was there is listed with its warning; one that could not be opened is not.
            if (!warning.startsWith(QLatin1String("Could not open file: ")))
                batch.sourceFiles.append(name);
            batch.warnings.append(warning);
            continue;
        }
        batch.sourceFiles.append(name);
        if (bytes.size() >= 4 && bytes.startsWith("PK\x03\x04")) {
            parseExcelXlsxBytes(bytes, name, currency, accountCode, batch);
            continue;
        }
        QString text = ImportTextDecoder::decode(bytes, name, batch.warnings);
        bytes = QByteArray();
        parseContentIntoBatch(text, name, currency, accountCode, batch);
    }
    return batch;
}

void QuickBooksImporter::parseContentIntoBatch(const QString& content, const QString& sourceName,
                                               const QString& currency, const QString& statementAccount,
                                               QuickBooksImportBatch& batch)
{
    const QStringView text = QStringView(content).trimmed();
    if (text.isEmpty())
        return;
    const QString name = sourceName.toLower();
    const auto holds = [&](QLatin1String word) { return text.contains(word, Qt::CaseInsensitive); };
    if (name.endsWith(QLatin1String(".iif"))
        || startsWithIn(text, {QLatin1String("!ACCNT"), QLatin1String("!CUST"), QLatin1String("!VEND"),
                               QLatin1String("!INVITEM"), QLatin1String("!TRNS"), QLatin1String("!HDR")})) {
        parseIifIntoBatch(content, currency, batch);
    } else if (name.endsWith(QLatin1String(".qbo")) || name.endsWith(QLatin1String(".ofx"))
               || holds(QLatin1String("<OFX>")) || holds(QLatin1String("<STMTTRN>"))) {
        parseOfxIntoBatch(content, currency, statementAccount, batch);
    } else if ((name.endsWith(QLatin1String(".xls")) || name.endsWith(QLatin1String(".xml")))
               && (holds(QLatin1String("<Worksheet")) || holds(QLatin1String("<table")))) {
        parseSpreadsheetXmlIntoBatch(content, sourceName, currency, statementAccount, batch);
    } else if (holds(QLatin1String("<Worksheet")) && holds(QLatin1String("<Row"))) {
        parseSpreadsheetXmlIntoBatch(content, sourceName, currency, statementAccount, batch);
    } else if (name.endsWith(QLatin1String(".json")) || text.startsWith(u'{') || text.startsWith(u'[')) {
        parseQboJsonIntoBatch(content, currency, batch);
    } else {
        parseCsvIntoBatch(content, sourceName, currency, statementAccount, batch);
    }
}

} // namespace zuvenika
