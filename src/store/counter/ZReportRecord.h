#pragma once

#include "core/AppConstants.h"

#include <QJsonObject>
#include <QString>

#include <vector>

namespace zuvenika {

// The sealed closure of one register period: takings by tender, the drawer count and the grand
// total carried forward from the closure before. The figures travel in an encrypted payload; the
// identifying members are also plain columns.
struct ZReportRecord
{
    QString id;
    QString tenant_id;
    int z_seq = 1;
    QString z_number;
    QString period_start;
    QString period_end;
    QString closed_by;
    QString currency = AppConstants::defaultCurrency();
    double opening_float = 0;
    double cash_sales = 0;
    double mpesa_sales = 0;
    double card_sales = 0;
    double bank_sales = 0;
    double gross_sales = 0;
    double discount_total = 0;
    double tax_total = 0;
    double net_sales = 0;
    double refunds_total = 0;
    int tx_count = 0;
    double expected_cash = 0;
    double counted_cash = 0;
    double variance_cash = 0;
    double prev_grand_total = 0;
    double new_grand_total = 0;
    QString first_doc_no;
    QString last_doc_no;
    QString notes;
    QString created_at;
};

// "Z-0007": the sequence in at least four digits.
QString zReportNumber(int sequence);

// The sequence the next closure takes after the sealed ones, listed highest sequence first (as
// the store lists them).
int nextZSequence(const std::vector<ZReportRecord>& sealedNewestFirst);

// The 25-key payload: every member but id, tenant_id and created_at.
QJsonObject zReportPayload(const ZReportRecord& report);

// Takes the figures (opening_float to notes) from a payload; the payload's copies of the column
// members are not read, the columns rule.
void readZReportFigures(const QJsonObject& payload, ZReportRecord& report);

} // namespace zuvenika
