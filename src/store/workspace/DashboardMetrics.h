#pragma once

#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"

#include <QList>
#include <QString>

namespace zuvenika {

// The figures of the dashboard and the live monitor for one tenant, in the documents' own amounts
// (no currency conversion).
struct DashboardMetrics
{
    // One day of the seven-day sales series.
    struct DayRevenue
    {
        QString day; // English three-letter day name, e.g. "Mon"
        double revenue = 0;
    };

    // The money taken today: sales paid today and payments received today on invoices.
    double today_revenue = 0;
    // Net sales (VAT excluded, credit notes taken off), dated from the first day of this month on,
    // as the profit and loss statement counts them; the seven-day series counts the same.
    double month_revenue = 0;
    int month_invoice_count = 0;  // invoices dated from the first day of this month on
    int low_stock_count = 0;
    double outstanding_amount = 0; // balance still due on issued invoices, whatever their date
    int pending_sync_count = 0;
    QList<DayRevenue> revenue_last_7_days; // six days ago first, today last
    QList<FinancialDocument> recent_documents; // sales documents, newest first, at most 8
    QList<InventoryItem> low_stock_items;
};

} // namespace zuvenika
