/*
 * Converts inventory items to CSV bytes and back. Reading takes the bytes line by line: each is
 * decoded, cut into fields, turned into an item and checked for a repeated SKU. A line that fails
 * a step is added to the refused list with its reason, and reading goes on with the next one. A
 * line that passes adds one entry to each of the three result lists, so the same index in them
 * means the same line. The column order in the writer, the header and the field reader has to stay
 * the same.
 */
#include "pages/inventory/ProductCsv.h"

#include "store/VaultCore.h"
#include "store/items/InventoryItemJson.h"
#include "store/items/ProductVariant.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QHash>
#include <QStringDecoder>

#include <cmath>

namespace zuvenika {

namespace {

// Text is quoted whether it needs it or not, so commas in it need no special case: 5" pipe becomes
// "5"" pipe".
QString quotedCsvText(const QString& text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

// A number field as written (the C locale's point, no grouping); false when it holds no number.
bool csvNumber(const QString& field, double* value)
{
    bool ok = false;
    const double v = field.toDouble(&ok);
    // "inf" and "nan" convert successfully, so the ok flag alone would let them in as stock or
    // prices. On failure *value keeps what it had.
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

// Lines under this header also pass the field reader, since it treats the tenth field as optional.
constexpr const char* kNineFieldHeader =
    "sku,barcode,name,unit,stock_qty,low_stock_threshold,unit_price,cost_price,tax_rate";

} // namespace

QString ProductCsv::number(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QByteArray ProductCsv::write(const QList<InventoryItem>& items)
{
    QString out = QLatin1String(kHeader) + QLatin1Char('\n');
    for (const InventoryItem& it : items) {
        // The positions here are the indices readFields() uses, from 0 for the SKU to 9 for the
        // variants.
        out += QStringList{quotedCsvText(it.sku), quotedCsvText(it.barcode), quotedCsvText(it.name),
                           quotedCsvText(it.unit), number(it.stock_qty), number(it.low_stock_threshold),
                           number(it.unit_price), number(it.cost_price), number(it.tax_rate),
                           quotedCsvText(InventoryItemJson::compact(InventoryItemJson::variantsArray(it.variants)))}
                   .join(QLatin1Char(','));
        out += QLatin1Char('\n');
    }
    return out.toUtf8();
}

bool ProductCsv::hasOwnHeader(const QByteArray& bytes)
{
    // Without a line feed the whole content is taken as the first line.
    QByteArray first = bytes.left(bytes.indexOf('\n') < 0 ? bytes.size() : bytes.indexOf('\n'));
    if (first.startsWith("\xEF\xBB\xBF"))
        first.remove(0, 3);
    // Trimming also removes the carriage return left by Windows line ends, which would otherwise
    // make the comparison fail.
    const QByteArray header = first.trimmed().toLower();
    return header == kHeader || header == kNineFieldHeader;
}

// A field with no comma after it is the last. So "a," gives two fields, "a" and an empty one, and
// an empty line gives one empty field.
QStringList ProductCsv::splitLine(const QString& line, bool* unclosed)
{
    if (unclosed)
        *unclosed = false;
    QStringList fields;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (true) {
        // Skips spaces only to find an opening quote; an unquoted field is still read from i.
        qsizetype start = i;
        while (start < n && line[start].isSpace())
            ++start;
        if (start < n && line[start] == QLatin1Char('"')) {
            QString value;
            qsizetype k = start + 1;
            bool closed = false;
            while (k < n) {
                if (line[k] != QLatin1Char('"')) {
                    value += line[k++];
                } else if (k + 1 < n && line[k + 1] == QLatin1Char('"')) {
                    value += QLatin1Char('"');
                    k += 2;
                } else {
                    closed = true;
                    ++k;
                    break;
                }
            }
            if (!closed && unclosed)
                *unclosed = true;
            // The search starts after the closing quote, so commas inside the quotes do not split
            // the field. An unclosed field has already taken the rest of the line, so no comma is
            // looked for.
            const qsizetype comma = closed ? line.indexOf(QLatin1Char(','), k) : -1;
            if (closed) // anything between the closing quote and the comma stays with the field
                value += line.mid(k, comma < 0 ? -1 : comma - k).trimmed();
            fields << value;
            if (comma < 0)
                return fields;
            i = comma + 1;
            continue;
        }
        const qsizetype comma = line.indexOf(QLatin1Char(','), i);
        fields << line.mid(i, comma < 0 ? -1 : comma - i).trimmed();
        if (comma < 0)
            return fields;
        i = comma + 1;
    }
}

namespace {

// The reason a line is bad, or empty when it reads; fills the item from its fields.
QString readFields(const QStringList& f, bool unclosed, InventoryItem* it)
{
    // Comes before the field count because an unclosed quote swallows the commas after it, and the
    // line would otherwise be reported as having too few fields.
    if (unclosed)
        return QStringLiteral("a quote is not closed");
    // Guarantees that indices 0 to 6 exist for the direct accesses below.
    if (f.size() < 7)
        return QStringLiteral("it has %1 fields where at least 7 are needed").arg(f.size());
    if (f[2].isEmpty())
        return QStringLiteral("the name is empty");
    it->sku = f[0];
    it->barcode = f[1];
    it->name = f[2];
    it->unit = f[3];
    struct NumberField
    {
        int index;
        const char* what;
        double* into;
    };
    // Defaults for lines that stop before these columns. A column that is present but empty does
    // not get the default: it fails as not a number.
    it->cost_price = 0.0;
    it->tax_rate = 16.0;
    const NumberField numbers[] = {{4, "stock quantity", &it->stock_qty},
                                   {5, "low-stock threshold", &it->low_stock_threshold},
                                   {6, "price", &it->unit_price},
                                   {7, "cost", &it->cost_price},
                                   {8, "tax rate", &it->tax_rate}};
    for (const NumberField& n : numbers) {
        // The table is in rising index order, so the first missing field means the later ones are
        // missing too.
        if (n.index >= f.size())
            break;
        if (!csvNumber(f[n.index], n.into))
            return QStringLiteral("the %1 \"%2\" is not a number").arg(QLatin1String(n.what), f[n.index]);
    }
    if (f.size() > 9 && !f[9].isEmpty()) {
        const QJsonDocument parsed = QJsonDocument::fromJson(f[9].toUtf8());
        if (!parsed.isArray())
            return QStringLiteral("the variants do not read");
        // Checked before the variants are parsed into the item, so one bad entry refuses the whole
        // line. An entry with only a label passes; one with only a SKU does not.
        for (const QJsonValue& v : parsed.array()) {
            const QJsonObject o = v.toObject();
            if (!v.isObject() || (o.value(QLatin1String("name")).toString().trimmed().isEmpty()
                                  && o.value(QLatin1String("label")).toString().trimmed().isEmpty()))
                return QStringLiteral("a variant has no name");
        }
        it->variants = InventoryItemJson::parseVariants(f[9]);
    }
    return QString();
}

} // namespace

ProductCsv::Reading ProductCsv::read(const QByteArray& bytes, const QString& tenantId, const QString& currency)
{
    Reading out;
    // Maps each accepted SKU to its line, for the duplicate message.
    QHash<QString, int> skuLine;
    int lineNumber = 0;
    bool first = true;
    for (QByteArray raw : bytes.split('\n')) {
        // Counted before anything is skipped, so blank and header lines are included and the
        // number matches what a text editor shows.
        ++lineNumber;
        if (lineNumber == 1 && raw.startsWith("\xEF\xBB\xBF"))
            raw.remove(0, 3);
        // A new decoder for each line keeps an encoding error from marking the lines after it.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = QString(utf8(raw)).trimmed();
        if (line.isEmpty())
            continue;
        // Only the first line that is not blank can be the header, so a later product whose SKU is
        // "sku" is read as data.
        const bool header = first && line.toLower().startsWith(QLatin1String("sku,"));
        first = false;
        if (header)
            continue;
        const auto refuse = [&](const QString& why) {
            out.refused << QStringLiteral("line %1: %2").arg(lineNumber).arg(why);
        };
        // A zero byte is valid UTF-8, so the decoder does not report it; it is typical of text
        // saved as UTF-16.
        if (utf8.hasError() || raw.contains('\0')) {
            refuse(QStringLiteral("the text is not UTF-8 (save the file as CSV UTF-8)"));
            continue;
        }
        bool unclosed = false;
        const QStringList f = splitLine(line, &unclosed);
        InventoryItem it;
        const QString why = readFields(f, unclosed, &it);
        if (!why.isEmpty()) {
            refuse(why);
            continue;
        }
        // Products without a SKU may repeat. SKUs are compared exactly, so "A1" and "a1" are
        // different, and a line refused earlier does not reserve its SKU.
        if (!it.sku.isEmpty()) {
            if (const auto earlier = skuLine.constFind(it.sku); earlier != skuLine.constEnd()) {
                refuse(QStringLiteral("the SKU %1 is already on line %2").arg(it.sku).arg(*earlier));
                continue;
            }
            skuLine.insert(it.sku, lineNumber);
        }
        it.id = VaultCore::newUuid();
        it.tenant_id = tenantId;
        if (!currency.isEmpty())
            it.currency = currency;
        out.items.append(it);
        out.lines.append(lineNumber);
        // True for a tenth field even when it is empty, which separates a line that states no
        // variants from one that lacks the column.
        out.variantsGiven.append(f.size() > 9);
    }
    return out;
}

} // namespace zuvenika
