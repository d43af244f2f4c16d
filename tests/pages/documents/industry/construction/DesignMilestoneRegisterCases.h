#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ArchitecturalDesignMilestone.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika::test {

inline const BuiltDialog kDesignMilestoneRegisterCases[] = {
    {.code = "ARC-DSN", .open = [](IndustryPages& p) { p.documents->openArchitecturalDesignDialog(); },
     .title = "Architectural, Structural & QS Design Milestone & BORAQS/NCA Gate (ARC-DSN)", .size = {1040, 600},
     .headers = {"Design #", "Developer & Drawing Stage", "BORAQS Stamp", "Milestone Fee", "Invoice #"},
     .familyPrefix = "architectural_design_milestones_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getArchitecturalDesignMilestones, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Arch. A. Sample \u00B7 BORAQS-A1092"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Design Approved \u2014 ", .numberPrefix = "ARC-DSN-", .doneDetail = "Invoice INV-",
     .blockedTitle = "BORAQS / NCA Design Gate Blocked",
     .blockedText = "BORAQS / NCA Design Gate Blocked: County/NCA drawing approval and BORAQS architect stamp ref are "
                    "required.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
