/*
 * Describes the VET-EQN desk as one table entry, pairing the window's expected texts with lambdas
 * that open it, count its stored jobs and supply the evidence its gate asks for. A licence
 * reference and a cold-chain choice are both needed before the press succeeds.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/LivestockVetVaccinationJob.h"

namespace zuvenika::test {

// The values are positional, so they must keep BuiltDialog's member order. The closing 3 is a
// zero-based column, "Herd + Callout".
inline const BuiltDialog kLivestockVetVaccinationDeskCases[] = {
    {"VET-EQN", [](IndustryPages& p) { p.pos->openLivestockVetVaccinationDialog(); },
     "Equine, Dairy & Livestock Vet Herd Vaccination & KVB Cold-Chain Gate (VET-EQN)", {1040, 600},
     {"Vet #", "Ranch & Vaccine Spec", "KVB License", "Herd + Callout", "Receipt #"}, "livestock_vet_vaccination_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getLivestockVetVaccinationJobs, db, t); },
     [](QDialog* d) {
         // The box is found by this text and then given it as real input; if no box matches, the
         // step is skipped.
         if (QLineEdit* reference = inputShowing(d, "KVB-VET-DR-2026-1142"))
             reference->setText(QStringLiteral("KVB-VET-DR-2026-1142"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Herd Vaccinated \u2014 ", "VET-EQN-", "Receipt RCP-", "KVB Veterinary & Cold-Chain Gate Blocked",
     "KVB Veterinary & Cold-Chain Gate Blocked: Registered KVB vet license and 2-8C vaccine vial batch verification "
     "are required before herd sign-off.", 3},
};

} // namespace zuvenika::test
