#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/AsphaltRoadPavingSection.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika::test {

inline const BuiltDialog kAsphaltPavingRegisterCases[] = {
    {"RDW-ASP", [](IndustryPages& p) { p.documents->openAsphaltRoadPavingDialog(); },
     "Commercial Asphalt Paving, Road Marking & MDD Compaction Gate (>=98%) (RDW-ASP)", {1040, 600},
     {"Section #", "Contractor & Asphalt Spec", "Proctor MDD", "Paving + Marking IPC", "Invoice #"},
     "asphalt_road_paving_sections_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getAsphaltRoadPavingSections, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KENHA-RE-COMP-2026-612"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(98.6);
     },
     "Asphalt Section Billed \u2014 ", "RDW-ASP-", "Invoice INV-", "Not Measured",
     "Enter the measured Compaction; nothing was saved.", 3},
};

} // namespace zuvenika::test
