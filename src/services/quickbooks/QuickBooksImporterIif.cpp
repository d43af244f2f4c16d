// The desktop accounting package's exchange files: tab-separated lines, each list's columns named
// by a header line ("!ACCNT", "!CUST", ...) that holds for the lines after it, and transactions as
// TRNS, SPL and ENDTRNS blocks.
#include "services/quickbooks/QuickBooksImporter.h"

#include "services/quickbooks/IifOpenTransaction.h"
#include "services/quickbooks/ImportSkips.h"
#include "store/VaultCore.h"

#include <QMap>

namespace zuvenika {

namespace {

using IifRow = QMap<QString, QString>;
using IifHeaders = QMap<QString, QMap<QString, qsizetype>>;

// The columns a record line has under its type's header at that moment; an unknown type has none.
IifRow buildIifRow(const IifHeaders& headers, const QString& type, const QStringList& cells)
{
    IifRow row;
    const auto header = headers.constFind(type);
    if (header == headers.cend())
        return row;
    for (auto c = header->cbegin(); c != header->cend(); ++c) {
        // A line may have fewer cells than its header has columns. A column past the last cell
        // gets no key at all, so orWhenAbsent falls back for it just as it does for a column the
        // header lacks.
        if (c.value() >= 0 && c.value() < cells.size())
            row.insert(c.key(), cells.at(c.value()).trimmed());
    }
    return row;
}

// The value of a column, else the fallback when the first reads empty.
QString orWhenEmpty(const IifRow& row, const QString& column, const QString& fallback)
{
    // A missing key also reads as an empty string, so the fallback covers a blank cell and an
    // absent column alike.
    const QString v = row.value(column);
    return v.isEmpty() ? fallback : v;
}

// The value of a column, else the fallback only when the header does not name the column.
QString orWhenAbsent(const IifRow& row, const QString& column, const QString& fallbackColumn)
{
    // A column that is present but blank stays blank here; the second column is not consulted.
    return row.contains(column) ? row.value(column) : row.value(fallbackColumn);
}

// The file's lines: any run of line breaks ends one, so no line is empty.
QList<QStringView> iifLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    // The loop runs one step past the end so that a last line without a line break is still
    // closed. For "A", CR, LF, "B" it yields A and B, because the LF finds nothing between start
    // and itself. The views point into the caller's text, which has to outlive them.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i == n || text.at(i) == u'\r' || text.at(i) == u'\n') {
            if (i > start)
                lines.append(text.sliced(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

} // namespace

// Makes one pass over the lines, so order matters: a header has to stand before the lines it
// describes, and TRNS before its SPL lines. Records go straight into the batch, while lines not
// taken are gathered in skips and become warnings at the end.
void QuickBooksImporter::parseIifIntoBatch(const QString& content, const QString& currency,
                                           QuickBooksImportBatch& batch)
{
    batch.addDetectedFormat(QStringLiteral("QuickBooks Desktop (.IIF)"));
    IifHeaders headers;
    IifOpenTransaction open;
    ImportSkips skips;
    // A list line that is not taken, counted by its list.
    const auto skipLine = [&](const QString& list, const QString& reason) {
        skips.add(QStringLiteral("IIF %1 line").arg(list), reason, QStringLiteral("IIF %1 lines").arg(list));
    };
    // A list line without its name: none written, or no header before it to say where it is.
    const auto skipNameless = [&](const QString& list) {
        skipLine(list, headers.contains(list) ? QStringLiteral("it has no name")
                                              : QStringLiteral("no !%1 header comes before it").arg(list));
    };
    // Moves on only for accounts without a number of their own, and is shared by all code
    // prefixes: two such accounts with different prefixes end in 1 and 2.
    int accountCounter = 1;
    for (const QStringView line : iifLines(content)) {
        QStringList cells;
        for (const QStringView cell : line.split(u'\t'))
            cells.append(cell.toString());
        // Keywords match in any letter case. A line that begins with a tab has an empty keyword,
        // fits no branch below and passes without a warning.
        const QString keyword = cells.first().trimmed().toUpper();
        if (keyword.startsWith(u'!')) {
            // This header names no columns, so there is nothing to remember.
            if (keyword == QLatin1String("!ENDTRNS"))
                continue;
            QMap<QString, qsizetype> columns;
            // Positions count the keyword as cell 0, so they index a record line's cells directly:
            // after "!CUST", NAME, PHONE1 the map holds NAME at 1 and PHONE1 at 2. A name repeated
            // in the header keeps its last position.
            for (qsizetype i = 1; i < cells.size(); ++i)
                columns.insert(cells.at(i).trimmed().toUpper(), i);
            // Stored without the "!", as record lines carry the bare keyword. A second header for
            // the same list replaces the first one whole.
            headers.insert(keyword.mid(1), columns);
            continue;
        }
        if (keyword == QLatin1String("ENDTRNS")) {
            importIifTransactions(open, currency, batch, skips);
        } else if (keyword == QLatin1String("TRNS")) {
            // A new TRNS also ends the block before it, so a block lacking its ENDTRNS is handed
            // over before its row is overwritten. This loop never clears the open block itself and
            // relies on importIifTransactions to leave it ready for the next one.
            importIifTransactions(open, currency, batch, skips);
            open.isOpen = true;
            open.trnsRow = buildIifRow(headers, keyword, cells);
        } else if (keyword == QLatin1String("SPL")) {
            if (open.isOpen)
                open.splRows.append(buildIifRow(headers, keyword, cells));
            else
                skipLine(keyword, QStringLiteral("it stands outside a TRNS block"));
        } else if (keyword == QLatin1String("ACCNT")) {
            const IifRow row = buildIifRow(headers, keyword, cells);
            const QString name = row.value(QStringLiteral("NAME"));
            if (name.isEmpty()) {
                skipNameless(keyword);
                continue;
            }
            const ImportedAccountMapping placed =
                mapImportedAccountType(row.value(QStringLiteral("ACCNTTYPE")), row.value(QStringLiteral("DESC")));
            LedgerAccount a;
            a.id = VaultCore::newUuid();
            a.code = row.value(QStringLiteral("ACCNUM"));
            // An account without a number gets its mapped prefix followed by the running counter.
            if (a.code.isEmpty())
                a.code = placed.codePrefix + QString::number(accountCounter++);
            a.name = name;
            a.account_type = placed.accountType;
            a.sub_type = placed.subType;
            a.currency = currency;
            a.opening_balance = parseImportAmount(orWhenAbsent(row, QStringLiteral("OBAMOUNT"), QStringLiteral("BALANCE")));
            batch.ledgerAccounts.append(a);
        } else if (keyword == QLatin1String("CUST")) {
            const IifRow row = buildIifRow(headers, keyword, cells);
            Customer c;
            // The company name is preferred, and NAME serves when it is blank or missing. Only
            // when both are empty is the line skipped.
            c.name = orWhenEmpty(row, QStringLiteral("COMPANYNAME"), row.value(QStringLiteral("NAME")));
            if (c.name.isEmpty()) {
                skipNameless(keyword);
                continue;
            }
            c.id = VaultCore::newUuid();
            c.phone = orWhenAbsent(row, QStringLiteral("PHONE1"), QStringLiteral("BADDR3"));
            c.email = row.value(QStringLiteral("EMAIL"));
            c.tax_id = orWhenAbsent(row, QStringLiteral("RESALENUM"), QStringLiteral("TAXITEM"));
            batch.customers.append(c);
        } else if (keyword == QLatin1String("VEND")) {
            const IifRow row = buildIifRow(headers, keyword, cells);
            Vendor v;
            v.name = orWhenEmpty(row, QStringLiteral("PRINTAS"), row.value(QStringLiteral("NAME")));
            if (v.name.isEmpty()) {
                skipNameless(keyword);
                continue;
            }
            v.id = VaultCore::newUuid();
            v.contact_person = row.value(QStringLiteral("CONT1"));
            v.phone = row.value(QStringLiteral("PHONE1"));
            v.email = row.value(QStringLiteral("EMAIL"));
            v.tax_id = row.value(QStringLiteral("TAXID"));
            // Blank or missing terms become Net 30.
            v.payment_terms = orWhenEmpty(row, QStringLiteral("TERMS"), QStringLiteral("Net 30"));
            v.opening_balance = parseImportAmount(orWhenAbsent(row, QStringLiteral("OBAMOUNT"), QStringLiteral("BALANCE")));
            batch.vendors.append(v);
        } else if (keyword == QLatin1String("INVITEM")) {
            const IifRow row = buildIifRow(headers, keyword, cells);
            const QString name = row.value(QStringLiteral("NAME"));
            const QString type = row.value(QStringLiteral("INVITEMTYPE")).toUpper();
            // Sales-tax items and groups are rates, not goods.
            if (name.isEmpty()) {
                skipNameless(keyword);
                continue;
            }
            // Tested after the name, so a nameless tax item is counted as nameless. The item type
            // is added to the list's name, which keeps these skips apart from other INVITEM ones.
            if (type == QLatin1String("COMPTAX") || type == QLatin1String("STAX")) {
                skipLine(keyword + u' ' + type, QStringLiteral("a sales-tax item is a rate, not goods"));
                continue;
            }
            InventoryItem item;
            item.id = VaultCore::newUuid();
            // The item's NAME serves as its SKU, cut to 24 characters, while the description
            // becomes the shown name. With no description the full NAME is used for that.
            item.sku = firstCharacters(name, 24);
            item.name = orWhenEmpty(row, QStringLiteral("DESC"), name);
            // Prices and costs lose their sign, so -12.50 is taken as 12.50, whereas a negative
            // quantity on the QNTY line below becomes 0.
            item.unit_price = qAbs(parseImportAmount(row.value(QStringLiteral("PRICE"))));
            item.cost_price = qAbs(parseImportAmount(row.value(QStringLiteral("COST"))));
            item.stock_qty = qMax(0.0, parseImportAmount(row.value(QStringLiteral("QNTY"))));
            const double reorder = parseImportAmount(row.value(QStringLiteral("REORDERPT")));
            // A reorder point that is missing, zero or negative becomes 10.
            item.low_stock_threshold = reorder > 0 ? reorder : 10;
            item.currency = currency;
            // Only an explicit N, in either case, gives rate 0; a blank or missing TAXABLE gives
            // 16. The taxable flag is derived from the rate, so the two always agree.
            item.tax_rate =
                row.value(QStringLiteral("TAXABLE")).compare(QLatin1String("N"), Qt::CaseInsensitive) == 0 ? 0 : 16;
            item.is_taxable = item.tax_rate > 0;
            // Stock on hand is enough to track an item whatever its type: one of another type with
            // a quantity of 3 is tracked, with 0 it is not.
            item.track_inventory =
                type == QLatin1String("INVENTORY") || type == QLatin1String("PART") || item.stock_qty > 0;
            batch.inventoryItems.append(item);
        } else if (!keyword.isEmpty() && keyword != QLatin1String("HDR")) {
            // CLASS, OTHERNAME, EMP and every other list no reader takes.
            skipLine(keyword, QStringLiteral("this list is not read"));
        }
    }
    // The file may end inside a block, and no later line would hand that one over. The warnings
    // are added after this call because it can still record skips.
    importIifTransactions(open, currency, batch, skips);
    skips.appendTo(batch.warnings);
}

} // namespace zuvenika
