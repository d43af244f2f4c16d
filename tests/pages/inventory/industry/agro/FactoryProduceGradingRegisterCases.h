/*
 * Supplies the FAC-GRD row, which covers both the grading ticket and the bonus payment started
 * from a button in its table.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/FactoryProduceGradingTicket.h"

namespace zuvenika::test {

// Passing does nothing because the form's starting values are enough, and the null blocked texts
// mean no refusal is expected. Column 5, Bonus Settlement, holds the Pay Bonus button, and M-Pesa
// is the answer given to its prompt.
inline const BuiltDialog kFactoryProduceGradingRegisterCases[] = {
    {.code = "FAC-GRD", .open = [](IndustryPages& p) { p.inventory->openFactoryProduceGradingDialog(); },
     .title = "Tea / Coffee / Macadamia Factory Green-Leaf Grading & Bonus Pool (FAC-GRD)", .size = {980, 600},
     .headers = {"Ticket #", "Grower & Grade", "Net Graded kg", "Advance Paid", "Accrued Bonus", "Bonus Settlement"},
     .familyPrefix = "factory_produce_grading_tickets_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getFactoryProduceGradingTickets, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Produce Graded \u2014 ", .numberPrefix = "FAC-GRD-", .doneDetail = "Advance ",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3, .rowColumn = 5, .rowButton = "Pay Bonus",
     .rowAnswers = {"M-Pesa"}, .rowPainted = true},
};

} // namespace zuvenika::test
