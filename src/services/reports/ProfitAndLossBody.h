#pragma once

#include <QString>

namespace zuvenika {

struct ReportBuildContext;
struct TypesetDocument;

// The profit and loss statement of a period: revenue of the settled sales, the cost of the goods
// sold at the catalogue's costs, expenses from bills and payroll, and the VAT collected and paid.
class ProfitAndLossBody
{
public:
    ProfitAndLossBody() = delete;

    static void fill(const ReportBuildContext& context, TypesetDocument& document);
    // A part's share of a total, "12.5%", or "—" when the total is not above 0.01.
    static QString formatShareOfTotal(double total, double part);
};

} // namespace zuvenika
