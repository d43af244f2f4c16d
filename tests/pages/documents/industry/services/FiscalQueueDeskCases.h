/*
 * Adds one row to the dialog harness for FSC-QRY: opening the dialog, counting the stored queue
 * entries through ServicesVault, and the toast, heading and column texts expected.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/StatutoryFiscalQueueEntry.h"

namespace zuvenika::test {

// No refusal is described, as both blocked texts are null, and no row button either. Counting from
// zero, moneyColumn 2 is the gross column and clearedInputs names the second input, not the first.
inline const BuiltDialog kFiscalQueueDeskCases[] = {
    {.code = "FSC-QRY", .open = [](IndustryPages& p) { p.documents->openStatutoryFiscalQueueDialog(); },
     .title = "Statutory E-Invoicing / Fiscal QR Signature & Offline Queue Retry (FSC-QRY)", .size = {1020, 640},
     .headers = {"Queue #", "Invoice & Buyer", "Gross (Taxable + VAT)", "CU Signature Hash", "Transmission Status"},
     .familyPrefix = "statutory_fiscal_queue_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getStatutoryFiscalQueue, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Fiscal Signed \u2014 ", .numberPrefix = "FSC-QRY-", .doneDetail = "CU-SIG-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 2,
     .heading = "Control-Unit Fiscal Signatures (CU-SIG), QR Verification Links & Offline Outage Retry Queue",
     .clientJoin = " \u2014 ", .rowHeight = 42, .iconless = true, .clearedInputs = {1}},
};

} // namespace zuvenika::test
