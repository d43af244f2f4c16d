/*
 * One call of read() opens the archive, gathers the shared strings and sheet names, then turns
 * each worksheet file into a labelled table. Each part gets its own XlsxPartReader, fed by the
 * archive with pieces as they are unpacked. The limits are counted in the one ZipArchiveReader all
 * parts share, so a refusal at any part ends the whole read. Once the archive is open, each way
 * out passes through finish(), which keeps the counters and the tables in step with the outcome.
 */
#include "services/quickbooks/XlsxWorkbookReader.h"

#include "services/quickbooks/XlsxPartReader.h"
#include "services/quickbooks/ZipArchiveReader.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace zuvenika {

namespace {

// The number of a worksheet file ("sheet12.xml" is 12), 0 when its name holds none that fits.
int worksheetNumber(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("sheet([0-9]+)\\.xml"),
                                            QRegularExpression::CaseInsensitiveOption);
    bool ok = false;
    const int n = pattern.match(name).captured(1).toInt(&ok);
    // A name without digits, or with a number too large for int, gives 0 and so sorts before
    // sheet1.
    return ok ? n : 0;
}

// The worksheet files in sheet-number order, equal numbers by name.
QStringList worksheetFiles(const QMap<QString, ZipListedEntry>& entries)
{
    QList<std::pair<int, QString>> numbered;
    for (const QString& name : entries.keys())
        if (name.startsWith(QLatin1String("xl/worksheets/sheet"), Qt::CaseInsensitive)
            && name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
            numbered.append({worksheetNumber(name), name});
    // The map yields names in text order, with "sheet10.xml" before "sheet2.xml"; sorting by the
    // number first puts 2 before 10.
    std::sort(numbered.begin(), numbered.end());
    QStringList files;
    for (const auto& [number, name] : std::as_const(numbered))
        files.append(name);
    return files;
}

// The first entry (in name order) whose name is `wanted` in any letter case.
const ZipListedEntry* entryNamed(const QMap<QString, ZipListedEntry>& entries, QLatin1String wanted)
{
    // The keys keep the archive's own letter case, so an exact lookup would miss
    // "xl/SharedStrings.xml". The pointer returned leads into the map and holds as long as the map
    // is unchanged.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        if (it.key().compare(wanted, Qt::CaseInsensitive) == 0)
            return &it.value();
    return nullptr;
}

// A worksheet file's own name without its folders and from its first dot on: "sheet3".
QString worksheetBaseName(const QString& file)
{
    const QString name = file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
    return name.left(name.indexOf(QLatin1Char('.')));
}

// Reads one part through its reader; false when the archive was refused on the way.
bool readPart(ZipArchiveReader& archive, const ZipListedEntry* entry, XlsxPartReader& part)
{
    // A null entry counts as success and leaves the part empty: a workbook without shared strings
    // or sheet names is still read.
    return !entry || archive.read(*entry, [&part](QByteArrayView piece) { part.feed(piece); });
}

} // namespace

XlsxWorkbookReader::XlsxWorkbookReader(const ZipReadLimits& readLimits)
    : limits(readLimits)
{
}

XlsxWorkbookReader::Outcome XlsxWorkbookReader::read(const QByteArray& bytes, const QString& sourceName)
{
    tables.clear();
    unpacked = 0;
    peakHeld = 0;
    if (bytes.size() < 22)
        return Outcome::Invalid;
    ZipArchiveReader archive(bytes, limits);
    // The counters are copied here because the archive is local to this call. Tables gathered
    // before a refusal are dropped.
    const auto finish = [&](Outcome outcome) {
        unpacked = archive.unpackedBytes();
        peakHeld = archive.peakHeldBytes();
        if (outcome != Outcome::Read)
            tables.clear();
        return outcome;
    };
    // Refusal is tested before emptiness: a refused archive has its entry list cleared and would
    // otherwise be reported as Invalid.
    if (archive.refused())
        return finish(Outcome::Refused);
    const QMap<QString, ZipListedEntry>& entries = archive.entries();
    if (entries.isEmpty())
        return finish(Outcome::Invalid);

    XlsxPartReader strings(XlsxPartReader::Part::SharedStrings);
    XlsxPartReader workbook(XlsxPartReader::Part::Workbook);
    if (!readPart(archive, entryNamed(entries, QLatin1String("xl/sharedStrings.xml")), strings)
        || !readPart(archive, entryNamed(entries, QLatin1String("xl/workbook.xml")), workbook))
        return finish(Outcome::Refused);
    // Taken once and kept outside the loop, since each worksheet reader holds only a pointer to
    // this list.
    const QStringList sharedStrings = strings.takeTexts();
    const QStringList sheetNames = workbook.takeTexts();

    const QStringList files = worksheetFiles(entries);
    for (qsizetype i = 0; i < files.size(); ++i) {
        XlsxPartReader sheet(XlsxPartReader::Part::Worksheet, &sharedStrings);
        if (!readPart(archive, &entries.constFind(files.at(i)).value(), sheet))
            return finish(Outcome::Refused);
        QList<QStringList> rows = sheet.takeRows();
        if (rows.isEmpty())
            continue;
        // Names are paired with files by position, and i also counts files without rows, so
        // skipping one does not shift the names after it. With two names and three files, the
        // third of "books.xlsx" is labelled "books.xlsx sheet3".
        const QString label =
            i < sheetNames.size() ? sheetNames.at(i) : sourceName + QLatin1Char(' ') + worksheetBaseName(files.at(i));
        tables.append(XlsxSheetTable{label, std::move(rows)});
    }
    return finish(Outcome::Read);
}

} // namespace zuvenika
