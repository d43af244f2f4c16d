/*
 * Describes the litigation support dialog as one table entry: it files an affidavit once the court
 * reference and the engagement choice are in, and counts the engagements stored for it.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/ForensicLitigationEngagement.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

// The array is inline, so several sources may include this header and still share one definition.
// Its initialisers are positional and follow the member order of BuiltDialog.
inline const BuiltDialog kForensicLitigationDeskCases[] = {
    {"FRN-LIT", [](IndustryPages& p) { p.pos->openForensicLitigationDialog(); },
     "Forensic Accounting, Litigation Support & Court Affidavit Gate (FRN-LIT)", {1040, 600},
     {"Case #", "Law Firm & Forensic Scope", "Court Filing Ref", "Forensic + Court Fee", "Receipt #"}, "forensic_litigation_engagements_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getForensicLitigationEngagements, db, t); },
     [](QDialog* d) {
         // The typed text equals the hint, but a hint is not a value: the box stays empty until
         // setText runs.
         if (QLineEdit* reference = inputShowing(d, "HC-COMM-AFF-2026-907"))
             reference->setText(QStringLiteral("HC-COMM-AFF-2026-907"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Affidavit Filed \u2014 ", "FRN-LIT-", "Receipt RCP-", "Forensic Affidavit Filing Gate Blocked",
     "Forensic Affidavit Filing Gate Blocked: Signed engagement letter and sworn expert-witness affidavit filing "
     "reference are required before settlement.", 3},
};

} // namespace zuvenika::test
