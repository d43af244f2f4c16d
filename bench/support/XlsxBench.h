#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zuvenika::bench {

// The workbooks the reading benchmarks read: five sheets (accounts, customers, suppliers, items,
// transactions) of realistic rows, their texts in the shared strings and their numbers as plain
// values, each part deflated as a spreadsheet program writes it.
class XlsxBench
{
public:
    struct Sheet
    {
        QString name;
        QList<QStringList> rows; // the header row first
    };

    // `rows` data rows in all, spread over the five sheets; the same call always gives the same rows.
    static QList<Sheet> sheets(int rows);
    // The workbook of those sheets. pictureBytes of incompressible picture entries (deflated, never
    // read by an importer) may be added, and every entry may claim to unpack to claimedSize bytes.
    static QByteArray workbook(const QList<Sheet>& sheets, qint64 pictureBytes = 0, quint32 claimedSize = 0);

    // The three hostile archives of about `packedBytes` each: a worksheet of zeros, a worksheet of
    // rows without references, and an honest workbook whose entries claim 2,000,000,000 bytes.
    static QByteArray zeroBomb(qint64 packedBytes);
    static QByteArray rowBomb(qint64 packedBytes);
};

} // namespace zuvenika::bench
