#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/ArmoredVipCitAssignment.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

inline const BuiltDialog kVipArmoredEscortDeskCases[] = {
    {"VIP-CIT", [](IndustryPages& p) { p.pos->openVipArmoredEscortDialog(); },
     "Executive Armored VIP Protection, Cash-in-Transit & PSRA Guard Gate (VIP-CIT)", {1040, 600},
     {"Escort #", "Client & Armored Fleet Spec", "PSRA Ref", "Escort + Vault Ins", "Receipt #"}, "armored_vip_cit_assignments_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getArmoredVipCitAssignments, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "PSRA-CIT-OPS-2026-402"))
             reference->setText(QStringLiteral("PSRA-CIT-OPS-2026-402"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Armored Escort Cleared \u2014 ", "VIP-CIT-", "Receipt RCP-", "PSRA Guard Compliance Gate Blocked",
     "PSRA Guard Compliance Gate Blocked: Verified PSRA licensed guard ID and route-briefing clearance are required "
     "before armored dispatch.", 3},
};

} // namespace zuvenika::test
