/*
 * Enrols four maintenance contracts and pictures their desk as filled, after a successful
 * enrolment and after a refused one. Parallel arrays and index tests in a single loop give each
 * contract its own state. The three table entries share that fill, so a change to one contract
 * shows in every picture.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/contracts/AmcServiceContract.h"

namespace zuvenika::test::shots {

// Four maintenance contracts: one new, one due today, one with every visit done, one without a fee.
inline void enrolFourContracts(VaultDatabase& db)
{
    const char* clients[] = {"Lakeside Medical Clinic", "Kisumu Cold Storage Ltd", "Riverside Academy",
                             "Mama Oliech Restaurant"};
    const char* assets[] = {"150 kVA Perkins Generator + Cold-Room Chiller Unit", "2 x 40 ft Reefer Compressors",
                            "Borehole Pump & 20,000 L Tank", "Kitchen Extractor Hood"};
    for (int i = 0; i < 4; ++i) {
        AmcServiceContract c;
        c.client_name = QString::fromUtf8(clients[i]);
        c.covered_equipment = QString::fromUtf8(assets[i]);
        // Gives 96000, 120000 and 144000 for the first three contracts and 0 for the last.
        c.annual_fee = i == 3 ? 0 : 96000 + 24000 * i;
        c.sla_response_hours = i == 1 ? 2 : 4;
        c.preventive_visits_per_year = i == 2 ? 2 : 4;
        // Index 2 has 2 of its 2 visits done, index 1 has 1 of 4, and the others have none.
        c.visits_completed = i == 2 ? 2 : i == 1 ? 1 : 0;
        // Taken from the clock so the contract is due on whatever day the pictures are made; the
        // others keep the record's default date.
        if (i == 1)
            c.next_service_due_date = Clock::today().toString(Qt::ISODate);
        QVERIFY(db.enrollAmcServiceContract(WindowFixture::kTenantId, c, true));
    }
}

inline const Shot kAmcServiceContractsDeskShots[] = {
    {.name = "industry-maintenance-contracts", .page = "pos", .open = onPos<&PosPage::openAmcServiceContractsDialog>,
     .fill = enrolFourContracts, .rows = 4,
     .launchTitle = "SLA / Annual Maintenance Contracts & Preventive Service Visits (AMC)", .module = "AMC"},
    {.name = "industry-maintenance-contracts-enrolled", .page = "pos",
     .open = onPos<&PosPage::openAmcServiceContractsDialog>, .fill = enrolFourContracts, .rows = 5,
     .act = afterSuccess<"AMC">},
    {.name = "industry-maintenance-contracts-refused", .page = "pos",
     .open = onPos<&PosPage::openAmcServiceContractsDialog>, .fill = enrolFourContracts, .rows = 4,
     .act = afterRefusal},
};

} // namespace zuvenika::test::shots
