#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/ReadyMixConcreteBatchTicket.h"

namespace zuvenika::test {

inline const BuiltDialog kReadyMixConcreteRegisterCases[] = {
    {"RMX-CUB", [](IndustryPages& p) { p.inventory->openReadyMixConcreteDialog(); },
     "Concrete Ready-Mix Slump QC (50\u2013150mm), Cube Strength & Mixer Ticket (RMX-CUB)", {980, 600},
     {"Ticket #", "Project Site & Mix Grade", "Slump & Volume", "Total Pour Value", "Tax Invoice"},
     "readymix_concrete_tickets_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getReadyMixConcreteTickets, db, t); },
     [](QDialog* d) { inputs<QDoubleSpinBox>(d)[0]->setValue(95); }, "Mixer Dispatched \u2014 ", "RMX-CUB-",
     "Invoice INV-", "Not Measured", "Enter the measured Slump (mm); nothing was saved.", 3},
};

} // namespace zuvenika::test
