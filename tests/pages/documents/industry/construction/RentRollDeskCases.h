/*
 * Describes the lease-unit desk as one table row: how to open it, how its form and register look,
 * how to count the stored units, and the texts that follow an accepted or a blocked entry.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/PropertyLeaseUnitRecord.h"

namespace zuvenika::test {

// Designated initializers must keep the order in which BuiltDialog declares its fields. Columns
// and inputs count from 0: moneyColumn 2 is "Rent + CAM / Mo", rowColumn 5 is "Action", and
// clearedInputs {1} is the lessee field that passing fills.
inline const BuiltDialog kRentRollDeskCases[] = {
    {.code = "PRP-RNT", .open = [](IndustryPages& p) { p.documents->openPropertyRentRollDialog(); },
     .title = "Commercial Property Rent Roll, CAM Service Charge & Escalation (PRP-RNT)", .size = {1020, 650},
     .headers = {"Unit Code", "Unit & Lessee Tenant", "Rent + CAM / Mo", "Escalation", "Last Billed", "Action"},
     .familyPrefix = "property_lease_units_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getPropertyLeaseUnits, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Amani Pharmacy Ltd")); },
     .doneTitle = "Lease Unit Enrolled \u2014 ", .numberPrefix = "PRP-RNT-", .doneDetail = "Harness Client Ltd",
     .blockedTitle = "Lease Unit Blocked",
     .blockedText = "Enter unit/shop label, lessee tenant name, and monthly base rent.",
     .moneyColumn = 2,
     .heading = "Property Rent Roll, Service Charge (CAM) & Annual Escalation",
     .clientJoin = " \u2014 ", .rowHeight = 44, .banner = true, .rowColumn = 5, .rowButton = "Escalate +%",
     .rowPainted = true, .clearedInputs = {1}},
};

} // namespace zuvenika::test
