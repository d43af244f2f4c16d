#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/SchoolBusTransportPass.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

inline const BuiltDialog kSchoolBusTransportDeskCases[] = {
    // The student typed alone is paid in full at the two-way fee; a short payment is the gate's refusal.
    {.code = "SCH-BUS", .open = [](IndustryPages& p) { p.pos->openSchoolBusTransportDialog(); },
     .title = "Private School Bus Transport Termly Route Pass & Boarding Gate (SCH-BUS)", .size = {1020, 600},
     .headers = {"Pass #", "Student & Bus Route", "Mode", "Term Fee Paid", "Boarding Status"},
     .familyPrefix = "school_bus_transport_passes_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getSchoolBusTransportPasses, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Bus Pass Cleared \u2014 ", .numberPrefix = "SCH-BUS-",
     .doneDetail = "Receipt RCP-", .blockedTitle = "Boarding Gate Blocked",
     .blockedText = "School Bus Boarding Gate Blocked: Term transport balance KES 3000 remains unpaid.",
     .moneyColumn = 3, .heading = "School Bus Transport Term Passes & Boarding Clearance",
     .refusing = [](QDialog* d) { inputs<QDoubleSpinBox>(d)[1]->setValue(15000); }, .banner = true},
};

} // namespace zuvenika::test
