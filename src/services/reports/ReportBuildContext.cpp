/*
 * Resolves a report request against an open store, then turns amounts and per-currency totals into
 * the text that tables and tiles print. of() fills the fields; the formatting methods change none
 * of them. Both methods that take a CurrencyTotal dereference store for the conversion rates, so
 * it must be set before they are called, while single amounts need only currency.
 */
#include "services/reports/ReportBuildContext.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/VaultCore.h"
#include "store/settings/TenantConfig.h"

namespace zuvenika {

ReportBuildContext ReportBuildContext::of(const VaultCore& store, const ReportFilterParams& request)
{
    ReportBuildContext c;
    // Held as a bare pointer, so the store must outlive this context and its copies.
    c.store = &store;
    c.request = request;
    c.tenantId = store.currentTenantId();
    const QString base = store.tenantConfig().base_currency.trimmed();
    if (!base.isEmpty())
        c.currency = base;
    const QDate today = Clock::today();
    // Each end falls back on its own, and both use the one reading of the clock, so midnight
    // cannot fall between them. With no dates on 31 March the period is 1 March to 31 March.
    c.from = request.fromDate.isValid() ? request.fromDate : today.addDays(-30);
    c.to = request.toDate.isValid() ? request.toDate : today;
    return c;
}

QString ReportBuildContext::bare(double amount) const
{
    return moneyText(amount, {.bracketNegative = true});
}

QString ReportBuildContext::cur(double amount) const
{
    return moneyText(amount, {.currency = currency, .bracketNegative = true});
}

QString ReportBuildContext::bareIn(double amount, const QString& amountCurrency) const
{
    const QString code = amountCurrency.trimmed().toUpper();
    // A row that names no currency is taken to be in the shop's.
    if (code.isEmpty() || code == currency)
        return bare(amount);
    return moneyText(amount, {.currency = code, .bracketNegative = true});
}

ReportTableRow ReportBuildContext::amountRow(const QString& first, const QString& amountCurrency,
                                             std::initializer_list<double> amounts) const
{
    ReportTableRow row{.cells = {first}, .style = ReportRowStyle::Normal, .indent = 0};
    for (const double amount : amounts)
        row.cells << bareIn(amount, amountCurrency);
    return row;
}

QString ReportBuildContext::cur(const CurrencyTotal& total, bool* converted) const
{
    const CurrencyTotal::Shown shown =
        total.shown(CurrencyTotal::ratesHeldBy(*store), {.bracketNegative = true, .separator = QStringLiteral(" · ")});
    // Or-ed in, not assigned, so one flag can collect several calls; the caller must start it at
    // false.
    if (converted)
        *converted = *converted || shown.converted;
    return shown.text;
}

QList<ReportTableRow> ReportBuildContext::totalRows(const QStringList& cells, const QList<TotalCell>& figures,
                                                    ReportRowStyle style) const
{
    const CurrencyTotal::RateOf rates = CurrencyTotal::ratesHeldBy(*store);
    // The first pass only settles the shape: a single total that leaves a currency out splits the
    // whole row by currency. With no figures this stays true and the cells come back as one row.
    bool oneFigure = true;
    bool converted = false;
    QStringList codes;
    for (const TotalCell& f : figures) {
        QStringList leftOut;
        f.total->inShopCurrency(rates, &leftOut, &converted);
        oneFigure = oneFigure && leftOut.isEmpty();
        for (const QString& code : f.total->currencies())
            if (!codes.contains(code))
                codes << code;
    }
    if (oneFigure) {
        ReportTableRow row{.cells = cells, .style = style, .indent = 0};
        if (converted && !row.cells.isEmpty())
            row.cells[0] = CurrencyTotal::captioned(row.cells[0], true);
        for (const TotalCell& f : figures) {
            // A figure may lie beyond the cells given: with two cells and column 4, three blanks
            // are added before the figure replaces the last.
            while (row.cells.size() <= f.column)
                row.cells << QString();
            const double value = f.total->inShopCurrency(rates, nullptr, nullptr);
            row.cells[f.column] = f.withCode ? cur(value) : bare(value);
        }
        return {row};
    }
    QList<ReportTableRow> rows;
    for (const QString& code : std::as_const(codes)) {
        // Rows after the first keep only the caption, so the other cells are not repeated for each
        // currency.
        ReportTableRow row{.cells = rows.isEmpty() ? cells : QStringList{cells.value(0)}, .style = style, .indent = 0};
        if (!row.cells.isEmpty())
            row.cells[0] += QStringLiteral(" — ") + code;
        for (const TotalCell& f : figures) {
            while (row.cells.size() <= f.column)
                row.cells << QString();
            // The amount stays unconverted in its own currency, and withCode is not consulted:
            // every figure here carries its code.
            row.cells[f.column] = moneyText(f.total->amountIn(code), {.currency = code, .bracketNegative = true});
        }
        rows << row;
    }
    return rows;
}

} // namespace zuvenika
