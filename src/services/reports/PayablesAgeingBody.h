#pragma once

namespace zuvenika {

struct ReportBuildContext;
struct TypesetDocument;

// The payables ageing: per supplier or payee what was billed, what was paid and how the unpaid
// balance ages against each bill's due date, over every vendor, expense and bill of the books.
class PayablesAgeingBody
{
public:
    PayablesAgeingBody() = delete;

    static void fill(const ReportBuildContext& context, TypesetDocument& document);
};

} // namespace zuvenika
