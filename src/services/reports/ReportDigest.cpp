#include "services/reports/ReportDigest.h"

#include "services/reports/TypesetDocument.h"
#include "store/engine/CryptoVault.h"

#include <algorithm>
#include <charconv>

namespace zuvenika {

namespace {

class SealWriter
{
public:
    // Its UTF-8 length, then the bytes. A large report seals hundreds of thousands of cells, most
    // of them plain ASCII, which is written straight in without a copy of its own.
    SealWriter& text(const QString& value)
    {
        const bool ascii = std::all_of(value.begin(), value.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (!ascii) {
            const QByteArray utf8 = value.toUtf8();
            appendNumber(utf8.size());
            bytes += ':';
            bytes += utf8;
            bytes += ';';
            return *this;
        }
        appendNumber(value.size());
        bytes += ':';
        const qsizetype at = bytes.size();
        bytes.resize(at + value.size());
        char* out = bytes.data() + at;
        for (const QChar c : value)
            *out++ = char(c.unicode());
        bytes += ';';
        return *this;
    }
    // A whole number as number() writes it.
    SealWriter& integer(int value)
    {
        appendNumber(value);
        bytes += ';';
        return *this;
    }
    SealWriter& number(double value)
    {
        bytes += QByteArray::number(value, 'g', 17) + ';';
        return *this;
    }
    SealWriter& count(qsizetype value)
    {
        bytes += '#' + QByteArray::number(value) + ';';
        return *this;
    }
    QByteArray bytes = QByteArrayLiteral("zuvenika-report-seal/1;");

private:
    // Decimal digits, as QByteArray::number writes them.
    void appendNumber(qint64 value)
    {
        char digits[24];
        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
        bytes.append(digits, end - digits);
    }
};

} // namespace

QByteArray ReportDigest::serialised(const TypesetDocument& d)
{
    SealWriter w;
    w.text(d.businessName).text(d.logoBase64).text(d.addressLine).text(d.taxId).text(d.taxAuthorityLabel);
    w.text(d.contactLine).text(d.jurisdictionLine).text(d.currency);
    w.text(d.reference).text(d.badgeText).text(d.title).text(d.subtitle).text(d.periodText);
    w.text(d.generatedAt).text(d.preparedBy);
    w.count(d.tiles.size());
    for (const ReportSummaryTile& t : d.tiles)
        w.text(t.caption).text(t.valueText).text(t.note).number(t.positive).number(t.alert);
    w.text(d.chartTitle).count(d.chartSlices.size());
    for (const ReportChartSlice& s : d.chartSlices)
        w.text(s.label).number(s.amount).text(s.amountText).text(s.colorHex);
    w.count(d.tables.size());
    for (const ReportTable& t : d.tables) {
        w.text(t.section).text(t.title).text(t.description).count(t.columns.size());
        for (const ReportTableColumn& c : t.columns)
            w.text(c.title).number(c.weight).number(c.alignment).number(c.monospace);
        w.count(t.rows.size());
        for (const ReportTableRow& r : t.rows) {
            w.count(r.cells.size());
            for (const QString& cell : r.cells)
                w.text(cell);
            w.integer(int(r.style)).integer(r.indent);
        }
    }
    w.count(d.notes.size());
    for (const QString& note : d.notes)
        w.text(note);
    w.text(d.preparerCaption).text(d.preparerName).text(d.reviewerCaption);
    return w.bytes;
}

QString ReportDigest::of(const TypesetDocument& document)
{
    return CryptoVault::sha256Hex(serialised(document)).left(24).toUpper();
}

} // namespace zuvenika
