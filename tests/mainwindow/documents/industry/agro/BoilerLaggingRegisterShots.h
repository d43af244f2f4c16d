#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/ThermalBoilerLaggingProject.h"

namespace zuvenika::test::shots {

inline const Shot kBoilerLaggingRegisterShots[] = {
    // The certify-and-invoice registers from boiler lagging to bridge spans: as opened over three
    // jobs, after a success and after a client typed alone was refused.
    {.name = "industry-boiler-lagging", .page = "documents",
     .open = onDocuments<&DocumentsPage::openThermalBoilerLaggingDialog>,
     .fill = certifyThreeJobs<ThermalBoilerLaggingProject, &AgroVault::certifyDoshAndInvoiceBoilerLagging>,
     .rows = 3,
     .launchTitle = "Industrial Steam Boiler Lagging, Refractory & DOSH Vessel Gate (TRM-INS)", .module = "TRM-INS"},
    {.name = "industry-boiler-lagging-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openThermalBoilerLaggingDialog>,
     .fill = certifyThreeJobs<ThermalBoilerLaggingProject, &AgroVault::certifyDoshAndInvoiceBoilerLagging>,
     .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "TRM-INS"); }},
    {.name = "industry-boiler-lagging-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openThermalBoilerLaggingDialog>,
     .fill = certifyThreeJobs<ThermalBoilerLaggingProject, &AgroVault::certifyDoshAndInvoiceBoilerLagging>,
     .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "TRM-INS"); }},
};

} // namespace zuvenika::test::shots
