#include "pages/inventory/ProductCsv.h"

#include "store/VaultDatabase.h"

#include <QLocale>
#include <QStringDecoder>

#include <cmath>

namespace zuvenika {

namespace {

QString quotedCsvText(const QString& text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

double csvNumber(const QString& field)
{
    bool ok = false;
    const double v = field.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

} // namespace

QString ProductCsv::number(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QByteArray ProductCsv::write(const QList<InventoryItem>& items)
{
    QString out = QLatin1String(kHeader) + QLatin1Char('\n');
    for (const InventoryItem& it : items) {
        out += QStringList{quotedCsvText(it.sku), quotedCsvText(it.barcode), quotedCsvText(it.name),
                           quotedCsvText(it.unit), number(it.stock_qty), number(it.low_stock_threshold),
                           number(it.unit_price), number(it.cost_price), number(it.tax_rate)}
                   .join(QLatin1Char(','));
        out += QLatin1Char('\n');
    }
    return out.toUtf8();
}

bool ProductCsv::decodeText(const QByteArray& bytes, QString* text)
{
    if (bytes.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *text = utf8(bytes);
    return !utf8.hasError();
}

QStringList ProductCsv::splitLine(const QString& line)
{
    QStringList fields;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (true) {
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

QList<InventoryItem> ProductCsv::read(const QString& text, const QString& tenantId, const QString& currency)
{
    QList<InventoryItem> items;
    bool first = true;
    for (const QStringView raw : QStringView(text).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed().toString();
        if (line.isEmpty())
            continue;
        const bool header = first && line.toLower().startsWith(QLatin1String("sku,"));
        first = false;
        if (header)
            continue;
        const QStringList f = splitLine(line);
        if (f.size() < 7 || f[2].isEmpty())
            continue;
        InventoryItem it;
        it.id = VaultDatabase::newUuid();
        it.tenant_id = tenantId;
        it.sku = f[0];
        it.barcode = f[1];
        it.name = f[2];
        it.unit = f[3];
        it.stock_qty = csvNumber(f[4]);
        it.low_stock_threshold = csvNumber(f[5]);
        it.unit_price = csvNumber(f[6]);
        it.cost_price = f.size() > 7 ? csvNumber(f[7]) : 0.0;
        it.tax_rate = f.size() > 8 ? csvNumber(f[8]) : 16.0;
        if (!currency.isEmpty())
            it.currency = currency;
        items.append(it);
    }
    return items;
}

} // namespace zuvenika
