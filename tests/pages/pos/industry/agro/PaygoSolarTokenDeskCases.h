/*
 * Describes the PAYG-SOL desk as one table entry covering two actions: enrolling a device, and
 * then taking a top-up that mints a token. Only the serial has to be typed for the enrolment to
 * pass.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/PaygoAssetTokenAccount.h"

namespace zuvenika::test {

// Positional values, so a member inserted in BuiltDialog shifts the ones after it. Columns count
// from zero: 2 is "Paid / Contract" and 5 is "Top-Up".
inline const BuiltDialog kPaygoSolarTokenDeskCases[] = {
    {"PAYG-SOL", [](IndustryPages& p) { p.pos->openPaygoSolarTokenDialog(); },
     "Micro-Irrigation, Solar Kit & PAYGO Lock-Code Token Schedule (PAYG-SOL)", {1020, 640},
     {"Account #", "Customer & Device", "Paid / Contract", "Unlocked Until", "Latest Token", "Top-Up"},
     "paygo_asset_accounts_",
     [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getPaygoAssetAccounts, db, t); },
     [](QDialog* d) {
         // The text has to match what the box shows exactly, because the pointer found is used
         // directly.
         inputShowing(d, "Solar / Pump Serial (e.g. SOL-200W-4419)")->setText(QStringLiteral("SOL-200W-4419"));
     },
     "PAYGO Enrolled \u2014 ", "PAYG-SOL-", "TOK-", "PAYGO Blocked",
     "Enter customer name, solar/PAYGO device serial, and contract price.", 2,
     "PAYGO Solar & Irrigation Device Financing", nullptr, false, " (", nullptr, 44, 1, false, true, 5,
     "Pay & Mint Token", {"1000", "M-Pesa"}, false, {1}},
};

} // namespace zuvenika::test
