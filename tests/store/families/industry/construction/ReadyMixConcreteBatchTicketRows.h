/*
 * Tells the shared conformance how a concrete batch ticket is billed and what an untouched ticket
 * should hold. The table key joins the default rows to the family row, which pairs the policy with
 * the dispatch operation. The getter and the dispatch operation are first pinned to exact
 * signatures, then handed on with the field pointers and the JSON functions, so a renamed member
 * breaks the build before a check can run.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/ReadyMixConcreteBatchTicket.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline std::vector<ReadyMixConcreteBatchTicket> (VaultDatabase::*const kGetTickets)(const QString&) const =
           &ConstructionVault::getReadyMixConcreteTickets;
// There is no bool among these parameters, so a caller has no switch to pass for a single
// dispatch. The ticket goes in by non-const reference, which lets the operation write to the
// caller's object.
inline bool (VaultDatabase::*const kDispatch)(const QString&, ReadyMixConcreteBatchTicket&, FinancialDocument*,
                                              QString*) = &ConstructionVault::dispatchReadyMixBatchWithSlumpGate;

inline MemberRows readyMixConcreteBatchTicketRows()
{
    MemberRows m;
    m.families = {
        {"readymix_concrete_tickets_",
         industryFamily(industry::kReadyMixPolicy, &ConstructionVault::dispatchReadyMixBatchWithSlumpGate)},
    };
    m.outsideDefaults = {
        {"readymix_concrete_tickets_", "mix_strength_grade", "C30 Structural"},
        {"readymix_concrete_tickets_", "measured_slump_mm", 95},
        {"readymix_concrete_tickets_", "dispatched_volume_cubic_m", 8},
        {"readymix_concrete_tickets_", "rate_per_cubic_m", 12500},
        {"readymix_concrete_tickets_", "pump_hire_addon", 15000},
        {"readymix_concrete_tickets_", "measured_28_day_cube_mpa", 32.5},
        {"readymix_concrete_tickets_", "status", "dispatched_billed"},
    };
    // The two constants need no cast, as their declarations have already settled the signatures.
    // kGetTickets includes const in its type, so a getter that stops being const no longer fits.
    // passesGate has no such constant and is chosen by the cast.
    m.names = named(&ReadyMixConcreteBatchTicket::id, &ReadyMixConcreteBatchTicket::tenant_id,
                    &ReadyMixConcreteBatchTicket::ticket_number, &ReadyMixConcreteBatchTicket::project_site_name,
                    &ReadyMixConcreteBatchTicket::mix_strength_grade, &ReadyMixConcreteBatchTicket::measured_slump_mm,
                    &ReadyMixConcreteBatchTicket::dispatched_volume_cubic_m,
                    &ReadyMixConcreteBatchTicket::rate_per_cubic_m, &ReadyMixConcreteBatchTicket::pump_hire_addon,
                    &ReadyMixConcreteBatchTicket::measured_28_day_cube_mpa,
                    &ReadyMixConcreteBatchTicket::invoice_doc_number, &ReadyMixConcreteBatchTicket::status,
                    &ReadyMixConcreteBatchTicket::currency, &ReadyMixConcreteBatchTicket::created_at,
                    &readyMixConcreteBatchTicketFromJson, &readyMixConcreteBatchTicketToJson,
                    static_cast<bool (*)(const ReadyMixConcreteBatchTicket&)>(&industry::passesGate), kGetTickets,
                    kDispatch);
    return m;
}

} // namespace zuvenika::test::conformance
