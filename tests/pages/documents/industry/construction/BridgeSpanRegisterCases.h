#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/BridgePostTensionSpanJob.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika::test {

inline const BuiltDialog kBridgeSpanRegisterCases[] = {
    {"TNL-BRG", [](IndustryPages& p) { p.documents->openBridgePostTensionDialog(); },
     "Bridge Post-Tensioned Box-Girder & KeNHA Load-Deflection Gate (TNL-BRG)", {1040, 600},
     {"Bridge #", "Highway Client & Box-Girder Spec", "KeNHA Engineer", "Stressing + Load Fee", "Invoice #"},
     "bridge_post_tension_span_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getBridgePostTensionJobs, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KENHA-BRG-LDT-2026-718"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Bridge Span Handed Over \u2014 ", "TNL-BRG-", "Invoice INV-", "Bridge KeNHA Load-Deflection Gate Blocked",
     "Bridge KeNHA Load-Deflection Gate Blocked: Passed static load-deflection test and KeNHA "
     "resident engineer sign-off ref are required before span handover.", 3},
};

} // namespace zuvenika::test
