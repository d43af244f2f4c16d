#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/services/CpaAuditTaxEngagement.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika::test {

inline const BuiltDialog kCpaAuditEngagementDeskCases[] = {
    {"CPA-AUD", [](IndustryPages& p) { p.pos->openCpaAuditEngagementDialog(); },
     "CPA Audit, Tax Advisory & Company-Secretarial ICPAK Partner Desk (CPA-AUD)", {1040, 600},
     {"Eng #", "Client Company & Filing Scope", "ICPAK Partner", "Engagement Fee", "Receipt #"},
     "cpa_audit_tax_engagements_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getCpaAuditTaxEngagements, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "CPA A. Sample \u00B7 ICPAK-P/2048"))
             reference->setText(QString::fromUtf8("CPA A. Sample \u00B7 ICPAK-P/2048"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Audit Signed \u2014 ", "CPA-AUD-", "Receipt RCP-", "ICPAK Audit Partner Gate Blocked",
     "ICPAK Audit Partner Gate Blocked: Cleared working papers and licensed ICPAK partner sign-off "
     "ref are required.", 3},
};

} // namespace zuvenika::test
