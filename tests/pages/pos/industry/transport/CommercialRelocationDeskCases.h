/*
 * Describes the office relocation dialog as one table entry whose gate is passed by a single
 * choice, with the texts expected when the move is settled or refused.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/CommercialRelocationMoveJob.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

// No reference is typed here, unlike desks whose gate also wants a certificate number: the refusal
// names only the signed condition inventory, and the first combo box item answers it. Money column
// 3, counted from zero, is "Move + Transit Ins".
inline const BuiltDialog kCommercialRelocationDeskCases[] = {
    {"MOV-RLC", [](IndustryPages& p) { p.pos->openCommercialRelocationDialog(); },
     "Commercial Moving, Office Relocation & Fine-Art Pre-Load Condition Gate (MOV-RLC)", {1040, 600},
     {"Move #", "Client & Crating Route", "Volume", "Move + Transit Ins", "Receipt #"}, "commercial_relocation_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getCommercialRelocationJobs, db, t); },
     [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(0); },
     "Relocation Settled \u2014 ", "MOV-RLC-", "Receipt RCP-", "Relocation Pre-Load Gate Blocked",
     "Relocation Pre-Load Gate Blocked: Client-signed item condition inventory is required before "
     "insured transit.", 3},
};

} // namespace zuvenika::test
