#pragma once

#include "core/AppConstants.h"
#include "services/reports/ReportFilterParams.h"
#include "services/reports/ReportTableRow.h"
#include "store/counter/CurrencyTotal.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <initializer_list>

namespace zuvenika {

class VaultCore;

// What the report builder prepares for the kind that fills a document's body: the request, the
// tenant, the currency text, the number locale and the period the request resolves to.
struct ReportBuildContext
{
    const VaultCore* store = nullptr;
    ReportFilterParams request;
    QString tenantId;
    QString currency = AppConstants::defaultCurrency(); // the tenant's base currency, "KES" when blank
    // Report figures and dates are English whatever the system's locale: comma thousands, point
    // decimals, month abbreviations such as "Mar".
    QLocale english = QLocale(QLocale::English, QLocale::UnitedStates);
    QDate from; // the request's fromDate, else today - 30 days; never swapped with `to`
    QDate to;   // the request's toDate, else today

    // An amount as a table prints it (no currency, negatives in parentheses), and as a tile or a
    // total prints it, after the currency.
    QString bare(double amount) const;
    QString cur(double amount) const;

    // Amounts of several currencies are never added as numbers. An amount of one row in its own
    // currency: as bare() prints it in the shop's, after its code in another ("UGX 5,400.00").
    QString bareIn(double amount, const QString& amountCurrency) const;
    // A plain row: its first cell, then each amount in the currency given as bareIn() prints it.
    ReportTableRow amountRow(const QString& first, const QString& amountCurrency,
                             std::initializer_list<double> amounts) const;
    // A total kept per currency, in the shop's.
    CurrencyTotal total() const { return CurrencyTotal(currency); }
    // A total as a tile prints it: cur() of the one figure (the other currencies converted at the
    // stored rates, *converted then set), or each currency's own figure, " · " between.
    QString cur(const CurrencyTotal& total, bool* converted = nullptr) const;

    // A figure of a total row: its column, its total and whether it is printed after the currency.
    struct TotalCell
    {
        int column = 0;
        const CurrencyTotal* total = nullptr;
        bool withCode = false;
    };
    // The total rows of a table. One row when every total makes one figure (as today when all is
    // in the shop's currency; else converted at the stored rates and its caption saying so), with
    // the cells given; otherwise one row per currency, the shop's first, its caption naming the
    // currency and each figure after it, the other cells given on the first row only.
    QList<ReportTableRow> totalRows(const QStringList& cells, const QList<TotalCell>& figures,
                                    ReportRowStyle style) const;

    // The context of a request on an open store.
    static ReportBuildContext of(const VaultCore& store, const ReportFilterParams& request);
};

} // namespace zuvenika
