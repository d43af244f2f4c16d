#pragma once

namespace zuvenika {

struct ReportBuildContext;
struct TypesetDocument;

// The receivables ageing: per customer what was billed, what was collected and how the unpaid
// balance ages from each document's date to today, over every document of the books.
class ReceivablesAgeingBody
{
public:
    ReceivablesAgeingBody() = delete;

    static void fill(const ReportBuildContext& context, TypesetDocument& document);
};

} // namespace zuvenika
