#pragma once

#include "core/AppConstants.h"
#include "services/reports/ReportFilterParams.h"

#include <QDate>
#include <QLocale>
#include <QString>

namespace zuvenika {

class VaultDatabase;

// What the report builder prepares for the kind that fills a document's body: the request, the
// tenant, the currency text, the number locale and the period the request resolves to.
struct ReportBuildContext
{
    const VaultDatabase* store = nullptr;
    ReportFilterParams request;
    QString tenantId;
    QString currency = AppConstants::defaultCurrency(); // the tenant's base currency, "KES" when blank
    // Report figures and dates are English whatever the system's locale: comma thousands, point
    // decimals, month abbreviations such as "Mar".
    QLocale english = QLocale(QLocale::English, QLocale::UnitedStates);
    QDate from; // the request's fromDate, else today - 30 days; never swapped with `to`
    QDate to;   // the request's toDate, else today

    // The context of a request on an open store.
    static ReportBuildContext of(const VaultDatabase& store, const ReportFilterParams& request);
};

} // namespace zuvenika
