#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/RiderCodRemittanceSheet.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

inline const BuiltDialog kRiderCodRemittanceDeskCases[] = {
    // The rider is the first text and the merchant the second; both are emptied for the next run.
    {"COD-RDR", [](IndustryPages& p) { p.pos->openRiderCodRemittanceDialog(); },
     "Courier & Boda-Boda Rider COD Remittance & Merchant Net Payout (COD-RDR)", {980, 600},
     {"Sheet #", "Rider & Merchant", "Gross COD", "Delivery Fee Receipt", "Net Merchant Payout"},
     "rider_cod_remittances_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getRiderCodRemittances, db, t); },
     [](QDialog* d) { inputShowing(d, "Merchant / Online Store")->setText(QStringLiteral("Kilimall Duka")); },
     "COD Settled \u2014 ", "COD-RDR-", "Fee Receipt RCP-", "COD Reconciliation Blocked",
     "Enter rider name, merchant name, gross COD collected, and valid delivery fee.", 2, nullptr, nullptr, false,
     " -> ", nullptr, 46, 1, false, false, -1, nullptr, {}, false, {1}},
};

} // namespace zuvenika::test
