/*
 * Adds one row to the dialog harness for RLY-TRK, whose refusal asks for an NDT report and an
 * inspector's sign-off.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/RailwayLocomotiveOverhaulJob.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

// The values are positional, so they must keep the order of BuiltDialog's members; the closing 3
// is moneyColumn, the overhaul and NDT amount.
inline const BuiltDialog kLocoOverhaulRegisterCases[] = {
    {"RLY-TRK", [](IndustryPages& p) { p.documents->openRailwayLocomotiveDialog(); },
     "Railway Freight Locomotive Overhaul & KRC Ultrasonic NDT Gate (RLY-TRK)", {1040, 600},
     {"Loco Job #", "Rail Operator & Bogie Spec", "KRC Inspector", "Overhaul + NDT", "Invoice #"},
     "railway_locomotive_overhaul_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getRailwayLocomotiveJobs, db, t); },
     [](QDialog* d) {
         // Index 1 is the second line edit.
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KRC-NDT-LOCO-2026-225"));
         // Sets the first choice outright, so the passing form does not lean on the default.
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Locomotive Cleared \u2014 ", "RLY-TRK-", "Invoice INV-", "Railway KRC Ultrasonic NDT Gate Blocked",
     "Railway KRC Ultrasonic NDT Gate Blocked: Zero-flaw ultrasonic axle/rail NDT report and KRC "
     "rolling-stock inspector sign-off are required before track clearance.", 3},
};

} // namespace zuvenika::test
