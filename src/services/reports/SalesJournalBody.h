#pragma once

namespace zuvenika {

struct ReportBuildContext;
struct TypesetDocument;

// The sales and VAT journal: every document of the period in one register, the settled sales
// totalled, the open invoices summed and the products ranked by what they brought in.
class SalesJournalBody
{
public:
    SalesJournalBody() = delete;

    static void fill(const ReportBuildContext& context, TypesetDocument& document);
};

} // namespace zuvenika
