#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/QuarryAggregateDispatchTicket.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kWeighDispatch)(const QString&, QuarryAggregateDispatchTicket&, bool, FinancialDocument*,
                                                   QString*) = &ConstructionVault::weighAndInvoiceQuarryDispatch;

inline MemberRows quarryAggregateDispatchTicketRows()
{
    MemberRows m;
    m.families = {
        {"quarry_aggregate_dispatches_",
         industryFamily(industry::kQuarryDispatchPolicy, &ConstructionVault::weighAndInvoiceQuarryDispatch)},
    };
    m.outsideDefaults = {
        {"quarry_aggregate_dispatches_", "aggregate_grade_and_truck", "Machine-Cut Ballast 1/2in · KDM 330Z"},
        {"quarry_aggregate_dispatches_", "gross_truck_tonnes", 32},
        {"quarry_aggregate_dispatches_", "tare_truck_tonnes", 12},
        {"quarry_aggregate_dispatches_", "rate_per_tonne", 1850},
        {"quarry_aggregate_dispatches_", "mining_royalty_cess_per_tonne", 150},
        {"quarry_aggregate_dispatches_", "status", "dispatched_billed"},
    };
    m.names = named(&QuarryAggregateDispatchTicket::id, &QuarryAggregateDispatchTicket::tenant_id,
                    &QuarryAggregateDispatchTicket::ticket_number,
                    &QuarryAggregateDispatchTicket::contractor_client_name,
                    &QuarryAggregateDispatchTicket::aggregate_grade_and_truck,
                    &QuarryAggregateDispatchTicket::gross_truck_tonnes,
                    &QuarryAggregateDispatchTicket::tare_truck_tonnes, &QuarryAggregateDispatchTicket::rate_per_tonne,
                    &QuarryAggregateDispatchTicket::mining_royalty_cess_per_tonne,
                    &QuarryAggregateDispatchTicket::weighbridge_cert_ref,
                    &QuarryAggregateDispatchTicket::invoice_doc_number, &QuarryAggregateDispatchTicket::status,
                    &QuarryAggregateDispatchTicket::currency, &QuarryAggregateDispatchTicket::created_at,
                    &quarryAggregateDispatchTicketFromJson, &quarryAggregateDispatchTicketToJson,
                    &ConstructionVault::getQuarryDispatchTickets, kWeighDispatch);
    return m;
}

} // namespace zuvenika::test::conformance
