#pragma once

#include <memory>

namespace zuvenika {
class VaultDatabase;
}

namespace zuvenika::bench {

// A store whose current tenant keeps n promotion rules (gift vouchers of about 330 bytes of JSON
// each, the oldest last), written in one go through the family frame's own writer.
class FamilyBench
{
public:
    static std::unique_ptr<VaultDatabase> storeWithRules(int n);
    // The code of the oldest stored gift voucher.
    static const char* oldestCode();
    // Median milliseconds per call of upsertPromoVoucherRule adding a new code.
    static double createMs(VaultDatabase& store, int rounds);
    // Median milliseconds per call of redeemPromoOrGiftVoucher, commit on, on the oldest voucher.
    static double updateMs(VaultDatabase& store, int rounds);
    // Median milliseconds of a bare setSecret of the stored rules' text under another key: what
    // storing the value alone costs, without the family.
    static double bareSetSecretMs(VaultDatabase& store, int rounds);
    // Times op on 100 and on 10,000 rules with the bare setSecret of each value beside it and prints
    // the figures ending with "ratio <name> = <x> (target <= 40)"; the process's exit code.
    static int compare10000To100(const char* what, const char* ratioName, double (*op)(VaultDatabase&, int));
};

} // namespace zuvenika::bench
