#pragma once

#include "core/AppConstants.h"
#include "store/counter/CurrencyTotal.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"

#include <QList>
#include <QString>

namespace zuvenika {

// The figures of the dashboard and the live monitor for one tenant, each document's amounts kept
// in its own currency (converted, where they can be, only when shown).
struct DashboardMetrics
{
    // base: the shop's currency, which a document without a currency is in.
    explicit DashboardMetrics(const QString& base = AppConstants::defaultCurrency())
        : today_revenue(base)
        , month_revenue(base)
        , outstanding_amount(base)
    {
    }

    // One day of the seven-day sales series.
    struct DayRevenue
    {
        QString day; // English three-letter day name, e.g. "Mon"
        CurrencyTotal revenue;
    };

    // The money taken today: sales paid today and payments received today on invoices.
    CurrencyTotal today_revenue;
    // Net sales (VAT excluded, credit notes taken off), dated from the first day of this month on,
    // as the profit and loss statement counts them; the seven-day series counts the same.
    CurrencyTotal month_revenue;
    int month_invoice_count = 0;  // invoices dated from the first day of this month on
    int low_stock_count = 0;
    CurrencyTotal outstanding_amount; // balance still due on issued invoices, whatever their date
    int pending_sync_count = 0;
    QList<DayRevenue> revenue_last_7_days; // six days ago first, today last
    QList<FinancialDocument> recent_documents; // sales documents, newest first, at most 8
    QList<InventoryItem> low_stock_items;
};

} // namespace zuvenika
