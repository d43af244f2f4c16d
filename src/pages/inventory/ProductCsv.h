#pragma once

#include "store/items/InventoryItem.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zuvenika {

// The page's own product CSV: the header line, then one line of nine fields per product (SKU,
// barcode, name, unit, stock, low-stock threshold, price, cost, tax rate). Text fields are written
// in double quotes with inner quotes doubled and numbers in the shortest form that reads back
// exactly, so a written file reads back as it was.
class ProductCsv
{
public:
    ProductCsv() = delete;

    static constexpr const char* kHeader =
        "sku,barcode,name,unit,stock_qty,low_stock_threshold,unit_price,cost_price,tax_rate";

    // UTF-8 without a byte-order mark; every line ends with one line feed.
    static QByteArray write(const QList<InventoryItem>& items);
    // A number as written: shortest exact form, never in exponent form.
    static QString number(double value);

    // The file's bytes as text; false for a file that is not text (a NUL byte, or bytes that are
    // not UTF-8).
    static bool decodeText(const QByteArray& bytes, QString* text);
    // The fields of one line. A field that begins with a double quote runs to its closing quote
    // (a doubled quote inside stands for one, commas inside are kept); a quote never closed ends
    // the field at the end of the line. Fields are trimmed; empty fields are kept.
    static QStringList splitLine(const QString& line);
    // One new item (a new id, the tenant, the currency) per usable line: the first line is a header
    // when it begins with "sku,"; a line of fewer than 7 fields or with an empty name is skipped;
    // cost is 0 without an 8th field and the tax rate 16 without a 9th; a field that is not a
    // number reads as 0.
    static QList<InventoryItem> read(const QString& text, const QString& tenantId, const QString& currency);
};

} // namespace zuvenika
