/*
 * Covers produce grading, where the grower is paid through an expense bill, so the billing entry
 * is the kind without a financial document. A lambda adapts the vault's grading operation to the
 * shorter call that entry expects. The default rows then list the ticket's starting values, and
 * the member list ties down the functions and both operations. There is no booked amount row,
 * unlike for the invoiced records.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/FactoryProduceGradingTicket.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kGradeProduce)(const QString&, FactoryProduceGradingTicket&, const QString&, ExpenseBill*,
                                                  QString*) = &AgroVault::gradeProducePayAdvanceAndAccrueBonus;
// Takes only text arguments and no ticket, so it does not fit the record-based call used in the
// family entry. In this header it is checked by its signature alone.
inline bool (VaultDatabase::*const kSettleBonus)(const QString&, const QString&, const QString&, ExpenseBill*,
                                                 QString*) = &AgroVault::settleFactoryGrowerBonus;

inline MemberRows factoryProduceGradingTicketRows()
{
    MemberRows m;
    m.families = {
        {"factory_produce_grading_tickets_",
         industryFamilyWithoutDocument(industry::kFactoryGradingPolicy,
                                       [](VaultDatabase& db, const QString& tenant, FactoryProduceGradingTicket& g,
                                          QString* error) {
                                           // Fills the two arguments the adapter's caller has no
                                           // place for: a blank text and a null ExpenseBill
                                           // pointer. The ticket is passed by reference, so
                                           // changes the operation makes to it reach the caller,
                                           // and the error pointer is handed on to keep any
                                           // refusal message.
                                           return faceOf<AgroVault>(db).gradeProducePayAdvanceAndAccrueBonus(tenant, g, "", nullptr,
                                                                                          error);
                                       })},
    };
    // The ticket number, grower and both voucher references start blank, and the currency is
    // stated as KES. Here these strings are the only mention of the fields, because the name list
    // below holds functions only.
    m.outsideDefaults = {
        {"factory_produce_grading_tickets_", "ticket_number", ""},
        {"factory_produce_grading_tickets_", "grower_name", ""},
        {"factory_produce_grading_tickets_", "crop_grade", "Grade A Green Leaf"},
        {"factory_produce_grading_tickets_", "gross_delivered_kg", 200},
        {"factory_produce_grading_tickets_", "moisture_tare_pct", 8},
        {"factory_produce_grading_tickets_", "initial_advance_per_net_kg", 24},
        {"factory_produce_grading_tickets_", "accrued_bonus_pool_per_net_kg", 18},
        {"factory_produce_grading_tickets_", "sorted_sell_price_per_kg", 85},
        {"factory_produce_grading_tickets_", "advance_voucher_ref", ""},
        {"factory_produce_grading_tickets_", "bonus_voucher_ref", ""},
        {"factory_produce_grading_tickets_", "stock_item_id", ""},
        {"factory_produce_grading_tickets_", "status", "advance_paid_bonus_accrued"},
        {"factory_produce_grading_tickets_", "currency", "KES"},
    };
    // No casts are needed, since these names are passed without choosing an overload. The net
    // weight and bonus helpers are included, so removing either one breaks the build.
    m.names = named(&factoryProduceGradingTicketFromJson, &factoryProduceGradingTicketToJson,
                    &AgroVault::getFactoryProduceGradingTickets, &factoryNetKg, &factoryBonus, kGradeProduce,
                    kSettleBonus);
    return m;
}

} // namespace zuvenika::test::conformance
