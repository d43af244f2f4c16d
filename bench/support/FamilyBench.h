#pragma once

#include "BenchStore.h"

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
    static BenchStore storeWithRules(int n);
    // The code of the oldest stored gift voucher.
    static const char* oldestCode();
    // upsertPromoVoucherRule adding a new code.
    static void createOnce(VaultDatabase& store);
    // redeemPromoOrGiftVoucher, commit on, on the oldest voucher.
    static void updateOnce(VaultDatabase& store);
    // A bare setSecret of the stored rules' text under another key: what storing the value alone
    // costs, without the family.
    static void bareSetSecretOnce(VaultDatabase& store);
    // Times op on 100 and on 10,000 rules, the two in turn in every round so that both meet the same
    // load of the machine, with the bare setSecret of each value beside it; prints the medians ending
    // with "ratio <name> = <x> (target <= 40)". Returns the process's exit code.
    static int compare10000To100(const char* what, const char* ratioName, void (*op)(VaultDatabase&));
    // Times op on 10,000 rules against the bare setSecret of the same value at the same size, the
    // two in turn in every round (and both on 100 rules, printed for the growth from 100 to
    // 10,000); ends with "ratio <name> = <x> (target <= 1.5)". Returns the process's exit code.
    static int compareToBareWrite(const char* what, const char* ratioName, void (*op)(VaultDatabase&));
};

} // namespace zuvenika::bench
