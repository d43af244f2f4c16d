#pragma once

#include "dialogs/kpi/KpiDetailDialog.h"
#include "store/counter/CurrencyTotal.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace zuvenika {

// What one mode of the KPI detail dialog counts, worked out from what the store holds: the
// records behind the figure in the store's order, and the four tiles. Knows no widgets, so a
// keystroke filters it without reading the store again.
//
// A document counts as a sale in the sales modes (today, this month, paid sales, tax) when it is
// settled (status "paid", or a receipt in any status) and is a sale at all: a receipt or invoice,
// not void, and not money taken on account (a debt repayment, a wallet top-up, a retainer billed
// over a schedule).
class KpiBreakdown
{
public:
    struct Tile
    {
        QString label;
        QString value;
        QString caption;
    };

    KpiBreakdown() = default;

    // A document mode over the tenant's documents (newest first); today is the local date. The
    // VAT mode takes the input VAT of the bills off the documents' output VAT. Documents in
    // another currency count at the rates given, or each currency shows its own figure.
    static KpiBreakdown ofDocuments(KpiDetailDialog::Mode mode, const QList<FinancialDocument>& all,
                                    const QString& currency, const QDate& today, double inputVat = 0,
                                    const CurrencyTotal::RateOf& rateOf = {});
    // An inventory mode over the items the store gave for it (the low ones, or every active one);
    // items in another currency count at the rates given, or each currency shows its own figure.
    static KpiBreakdown ofItems(KpiDetailDialog::Mode mode, const QList<InventoryItem>& items, const QString& currency,
                                const CurrencyTotal::RateOf& rateOf = {});

    // The selected records whose searched fields contain the text (trimmed, lower-cased by the
    // caller); all of them for an empty text.
    QList<FinancialDocument> matchingDocuments(const QString& needle) const;
    QList<InventoryItem> matchingItems(const QString& needle) const;

    qsizetype selectedCount() const { return documents.isEmpty() ? items.size() : documents.size(); }

    // Whether the document counts in the sales modes.
    static bool isSettledSale(const FinancialDocument& doc);
    // The local calendar day of a stored creation time; invalid when it does not parse.
    static QDate localDay(const QString& createdAt);
    // The grouped integer "1,235"; a quantity with its unit ("2.5 kg").
    static QString groupedInteger(double value);
    static QString quantityWithUnit(double quantity, const QString& unit);

    QList<FinancialDocument> documents;
    QList<InventoryItem> items;
    std::array<Tile, 4> tiles;

private:
    void indexForSearch();

    QStringList searchKeys; // per selected record: its searched fields, lower-cased
};

} // namespace zuvenika
