#pragma once

namespace zuvenika {

struct ReportBuildContext;
struct TypesetDocument;

// The balance sheet: the ledger's assets, liabilities and owner's equity as the books stand, the
// whole history's earnings added to equity, and whether the accounting equation holds.
class BalanceSheetBody
{
public:
    BalanceSheetBody() = delete;

    static void fill(const ReportBuildContext& context, TypesetDocument& document);
};

} // namespace zuvenika
