#include "services/reports/ReportDigest.h"

#include "services/reports/TypesetDocument.h"
#include "store/engine/Sha256Stream.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace zuvenika {

namespace {

// Writes the seal's bytes into one growing buffer, or, given a hash, into a small buffer of its own
// handed to the hash whenever it fills: a report of 100,000 rows then never holds its ten megabytes
// at once, and sealing takes no large block from the heap (only a cell longer than the buffer
// grows one).
class SealWriter
{
public:
    SealWriter()
        : grown(kPrefix.toByteArray())
    {
        buf = grown.data();
        cap = grown.size();
        used = cap;
    }
    explicit SealWriter(Sha256Stream* hash)
        : hash(hash)
    {
        buf = chunk;
        cap = kHashedChunk;
        used = kPrefix.size();
        std::memcpy(buf, kPrefix.data(), size_t(used));
    }
    SealWriter(const SealWriter&) = delete;
    SealWriter& operator=(const SealWriter&) = delete;
    // Its UTF-8 length, then the bytes. A large report seals hundreds of thousands of cells, most
    // of them plain ASCII, which is written straight into room made once for the cell.
    SealWriter& text(const QString& value)
    {
        const qsizetype n = value.size();
        char* const start = room(kNumberRoom + 2 + n);
        char* out = start;
        out = writeNumber(out, n);
        *out++ = ':';
        const QChar* in = value.constData();
        for (qsizetype i = 0; i < n; ++i) {
            if (in[i].unicode() >= 0x80) {
                // Not ASCII: the length written is not the UTF-8 one; written again as UTF-8.
                const QByteArray utf8 = value.toUtf8();
                out = writeNumber(start, utf8.size());
                *out++ = ':';
                used = out - buf;
                std::memcpy(room(utf8.size() + 1), utf8.constData(), size_t(utf8.size()));
                used += utf8.size();
                buf[used++] = ';';
                return *this;
            }
            out[i] = char(in[i].unicode());
        }
        out += n;
        *out++ = ';';
        used = out - buf;
        return *this;
    }
    // A whole number as number() writes it.
    SealWriter& integer(int value)
    {
        char* out = writeNumber(room(kNumberRoom + 1), value);
        *out++ = ';';
        used = out - buf;
        return *this;
    }
    SealWriter& number(double value)
    {
        const QByteArray digits = QByteArray::number(value, 'g', 17);
        char* out = room(digits.size() + 1);
        std::memcpy(out, digits.constData(), size_t(digits.size()));
        out += digits.size();
        *out++ = ';';
        used = out - buf;
        return *this;
    }
    SealWriter& count(qsizetype value)
    {
        char* out = room(kNumberRoom + 2);
        *out++ = '#';
        out = writeNumber(out, value);
        *out++ = ';';
        used = out - buf;
        return *this;
    }
    // The whole bytes; only without a hash.
    QByteArray take()
    {
        grown.truncate(used);
        return std::move(grown);
    }
    // What is still in the buffer, handed to the hash.
    void flush()
    {
        if (hash && used > 0)
            hash->add(QByteArrayView(buf, used));
        used = 0;
    }

private:
    static constexpr qsizetype kNumberRoom = 24;
    static constexpr qsizetype kHashedChunk = 16 * 1024;
    static constexpr QByteArrayView kPrefix = "zuvenika-report-seal/1;";

    // At least `n` bytes free after what is written: the buffer handed to the hash when there is
    // one, else grown by doubling.
    char* room(qsizetype n)
    {
        if (used + n > cap) {
            if (hash)
                flush();
            if (used + n > cap) {
                const bool wasChunk = buf == chunk;
                grown.resize(std::max(used + n, 2 * cap));
                if (wasChunk)
                    std::memcpy(grown.data(), chunk, size_t(used));
                buf = grown.data();
                cap = grown.size();
            }
        }
        return buf + used;
    }
    // Decimal digits, as QByteArray::number writes them.
    static char* writeNumber(char* out, qint64 value)
    {
        return std::to_chars(out, out + kNumberRoom, value).ptr;
    }

    Sha256Stream* hash = nullptr;
    QByteArray grown;
    char* buf = nullptr;
    qsizetype cap = 0;
    qsizetype used = 0;
    char chunk[kHashedChunk];
};

// A long table's cells lie scattered over the heap, each list and text a block of its own, and are
// read once, in order: asking for them a few rows ahead lets the reads overlap instead of waiting
// on each in turn. Only a hint: nothing is read that the seal would not read anyway.
void prefetchRowsAhead(const QList<ReportTableRow>& rows, qsizetype j)
{
    constexpr qsizetype kListsAhead = 8;
    constexpr qsizetype kTextsAhead = 4;
    if (j + kListsAhead < rows.size())
        __builtin_prefetch(rows.at(j + kListsAhead).cells.constData());
    if (j + kTextsAhead < rows.size())
        for (const QString& cell : rows.at(j + kTextsAhead).cells)
            __builtin_prefetch(cell.constData());
}

void writeSeal(SealWriter& w, const TypesetDocument& d)
{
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
        const qsizetype rows = t.rows.size();
        for (qsizetype j = 0; j < rows; ++j) {
            prefetchRowsAhead(t.rows, j);
            const ReportTableRow& r = t.rows.at(j);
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
}

} // namespace

QByteArray ReportDigest::serialised(const TypesetDocument& document)
{
    SealWriter w;
    writeSeal(w, document);
    return w.take();
}

QString ReportDigest::of(const TypesetDocument& document)
{
    Sha256Stream hash;
    SealWriter w(&hash);
    writeSeal(w, document);
    w.flush();
    return hash.hex().left(24).toUpper();
}

} // namespace zuvenika
