#pragma once

namespace zuvenika {

struct ReportBuildContext;
struct TypesetDocument;

// The trial balance: every active account's balance in its debit or credit column, both columns
// totalled, what is left between them, and the share of each class of account.
class TrialBalanceBody
{
public:
    TrialBalanceBody() = delete;

    static void fill(const ReportBuildContext& context, TypesetDocument& document);
};

} // namespace zuvenika
