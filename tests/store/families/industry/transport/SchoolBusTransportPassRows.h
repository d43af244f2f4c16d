/*
 * Enters school bus passes in the shared tables, with the operation and policy that bill them, the
 * defaults of a pass, the amount booked for it and the names its record and store must provide.
 * Unlike a bill of quantity times rate, the amount here comes from a term tariff picked by the
 * direction of travel. The function starts from an empty MemberRows at each call and hands it back
 * by value.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/SchoolBusTransportPass.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kIssueBusPass)(const QString&, SchoolBusTransportPass&, bool, const QString&,
                                                  FinancialDocument*,
                                                  QString*) = &TransportVault::issueSchoolBusPassAndVerifyBoarding;

inline MemberRows schoolBusTransportPassRows()
{
    MemberRows m;
    m.families = {
        {"school_bus_transport_passes_",
         industryFamily(industry::kSchoolBusPolicy, &TransportVault::issueSchoolBusPassAndVerifyBoarding)},
    };
    // Both tariffs are listed, though one pass uses a single direction: trip_direction_mode is
    // two_way, which goes with 18000 and not 11000. The amount paid equals that tariff, so the
    // default pass is paid in full.
    m.outsideDefaults = {
        {"school_bus_transport_passes_", "route_zone_and_bus", QString::fromUtf8("Zone B · Karen-Langata Bus #03")},
        {"school_bus_transport_passes_", "term_label", "Term 2 2026"},
        {"school_bus_transport_passes_", "trip_direction_mode", "two_way"},
        {"school_bus_transport_passes_", "two_way_term_tariff", 18000},
        {"school_bus_transport_passes_", "one_way_term_tariff", 11000},
        {"school_bus_transport_passes_", "amount_paid", 18000},
        {"school_bus_transport_passes_", "status", "boarding_cleared"},
    };
    // 18000 is the two-way tariff alone; the one-way 11000 is not added to it. If the default
    // direction or tariff changes, this amount and amount_paid above need another look.
    m.bookedDefaults = {{"school_bus_transport_passes_", 18000, "1020"}};
    // kIssueBusPass closes the list and carries the full signature, so changed parameters of the
    // operation fail to compile at its declaration.
    m.names = named(&SchoolBusTransportPass::id, &SchoolBusTransportPass::tenant_id,
                    &SchoolBusTransportPass::pass_number, &SchoolBusTransportPass::student_and_parent_name,
                    &SchoolBusTransportPass::route_zone_and_bus, &SchoolBusTransportPass::term_label,
                    &SchoolBusTransportPass::trip_direction_mode, &SchoolBusTransportPass::two_way_term_tariff,
                    &SchoolBusTransportPass::one_way_term_tariff, &SchoolBusTransportPass::amount_paid,
                    &SchoolBusTransportPass::receipt_doc_number, &SchoolBusTransportPass::status,
                    &SchoolBusTransportPass::currency, &SchoolBusTransportPass::created_at,
                    &schoolBusTransportPassFromJson, &schoolBusTransportPassToJson,
                    &TransportVault::getSchoolBusTransportPasses,
                    static_cast<bool (*)(const SchoolBusTransportPass&)>(&industry::passesGate),
                    static_cast<QString (*)(const SchoolBusTransportPass&)>(&industry::referenceSample), kIssueBusPass);
    return m;
}

} // namespace zuvenika::test::conformance
