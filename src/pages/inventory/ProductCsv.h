#pragma once

#include "store/items/InventoryItem.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zuvenika {

// The page's own product CSV: the header line, then one line of ten fields per product (SKU,
// barcode, name, unit, stock, low-stock threshold, price, cost, tax rate, variants). Text fields
// are written in double quotes with inner quotes doubled, numbers in the shortest form that reads
// back exactly and the variants as their stored JSON array, so a written file reads back as it was.
class ProductCsv
{
public:
    ProductCsv() = delete;

    static constexpr const char* kHeader =
        "sku,barcode,name,unit,stock_qty,low_stock_threshold,unit_price,cost_price,tax_rate,variants";

    // UTF-8 without a byte-order mark; every line ends with one line feed.
    static QByteArray write(const QList<InventoryItem>& items);
    // A number as written: shortest exact form, never in exponent form.
    static QString number(double value);

    // Whether a file's first line is this layout's header (this one, or the nine-field one of
    // files written before variants were), whatever its letter case and a byte-order mark.
    static bool hasOwnHeader(const QByteArray& bytes);

    // The fields of one line. A field that begins with a double quote runs to its closing quote
    // (a doubled quote inside stands for one, commas inside are kept); a quote never closed ends
    // the field at the end of the line and sets *unclosed. Fields are trimmed; empty fields are kept.
    static QStringList splitLine(const QString& line, bool* unclosed = nullptr);

    // What a file holds: one item (a new id, the tenant, the currency) per good line, and each bad
    // line named with its number and why ("line 4: the price "abc" is not a number"). A line is
    // bad when its text is not UTF-8, a quote is not closed, it has fewer than 7 fields, its name
    // is empty, a number field holds no number, its variants do not read or one has no name, or
    // its SKU repeats an earlier line's. Without an 8th field the cost is 0, without a 9th the tax
    // rate 16, without a 10th the item has no variants.
    struct Reading
    {
        QList<InventoryItem> items;
        QList<int> lines;          // the line each item came from
        QList<bool> variantsGiven; // whether its line carries the variants field
        QStringList refused;
    };
    static Reading read(const QByteArray& bytes, const QString& tenantId, const QString& currency);
};

} // namespace zuvenika
