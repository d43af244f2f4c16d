#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/CooperativeDailyWeighmentRecord.h"

namespace zuvenika::test {

inline const BuiltDialog kCooperativeWeighmentRegisterCases[] = {
    // The member number is the first text; the farmer beside it is what the store requires.
    {.code = "AG-CUM", .open = [](IndustryPages& p) { p.inventory->openCooperativeWeighmentsDialog(); },
     .title = "Cooperative / SACCO Milk, Tea & Coffee Daily Weighment Cumulator (AG-CUM)", .size = {1020, 640},
     .headers = {"Ref #", "Member & Farmer", "AM + PM Total kg", "Gross - Store Adv", "Net Payout", "Action"},
     .familyPrefix = "cooperative_weighments_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getCooperativeWeighments, db, t); },
     .passing = [](QDialog* d) { inputShowing(d, "Farmer Full Name")->setText(QStringLiteral("Harness Farmer")); },
     .doneTitle = "Weighment Logged \u2014 ", .numberPrefix = "AG-CUM-", .doneDetail = "80.0 kg",
     .blockedTitle = "Weighment Blocked",
     .blockedText = "Enter farmer name, morning/evening weighment (kg), and rate per kg.", .moneyColumn = 4,
     .heading = "Farmer Morning + Evening Weighments (kg)", .rowHeight = 44, .iconless = true, .rowColumn = 5,
     .rowButton = "Pay Farmer", .rowAnswers = {"M-Pesa"}, .rowPainted = true, .clearedInputs = {1}},
};

} // namespace zuvenika::test
