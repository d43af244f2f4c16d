#pragma once

#include "services/quickbooks/XlsxSheetTable.h"
#include "services/quickbooks/ZipReadLimits.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace zuvenika {

// Reads an .xlsx workbook held in memory into one table per worksheet: the shared strings and the
// sheet names first, then every worksheet file in sheet-number order, each part unpacked and
// parsed piece by piece. Only those parts are unpacked. A workbook that would unpack past the
// limits is refused whole: no table of it is given.
class XlsxWorkbookReader
{
public:
    enum class Outcome {
        Read,    // the worksheets that hold a non-empty row are in sheets()
        Invalid, // no archive, or one without a single stored or deflated entry
        Refused, // past the limits; sheets() is empty
    };

    explicit XlsxWorkbookReader(const ZipReadLimits& limits = {});

    // sourceName names the file in the labels of worksheets the workbook gives no name.
    Outcome read(const QByteArray& bytes, const QString& sourceName);

    const QList<XlsxSheetTable>& sheets() const { return tables; }
    QList<XlsxSheetTable> takeSheets() { return std::move(tables); }
    // What the archive gave and the most its reader held at once, for the last read.
    qint64 unpackedBytes() const { return unpacked; }
    qint64 peakHeldBytes() const { return peakHeld; }

private:
    ZipReadLimits limits;
    QList<XlsxSheetTable> tables;
    qint64 unpacked = 0;
    qint64 peakHeld = 0;
};

} // namespace zuvenika
