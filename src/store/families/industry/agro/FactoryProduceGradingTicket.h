#pragma once

#include "core/AppConstants.h"
#include "store/frame/SharedRecords.h"
#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kFactoryProduceGradingTicketAdvancePaidBonusAccrued[] = "advance_paid_bonus_accrued";
inline constexpr char kFactoryProduceGradingTicketBonusSettled[] = "bonus_settled";

class VaultCore;

// A factory's grading of a grower's delivery: the moisture tare deducted, an advance per net kg
// paid at once, a bonus per net kg accrued for the season's end, the graded produce taken into
// stock as a new item.
#define ZUVENIKA_FACTORY_PRODUCE_GRADING_TICKET(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, ticket_number) /* "FAC-GRD-0001" */ \
    F(Text, grower_name) \
    F(Text, crop_grade, "Grade A Green Leaf") \
    F(Number, gross_delivered_kg, 200) \
    F(Number, moisture_tare_pct, 8) /* 0 to below 80 */ \
    F(Number, initial_advance_per_net_kg, 24) \
    F(Number, accrued_bonus_pool_per_net_kg, 18) \
    F(Number, sorted_sell_price_per_kg, 85) \
    F(Text, advance_voucher_ref) \
    F(Text, bonus_voucher_ref) \
    F(Text, stock_item_id) \
    F(Text, status, kFactoryProduceGradingTicketAdvancePaidBonusAccrued) /* or "bonus_settled" */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(FactoryProduceGradingTicket, factoryProduceGradingTicketFromJson,
                       factoryProduceGradingTicketToJson, ZUVENIKA_FACTORY_PRODUCE_GRADING_TICKET,
                       kFactoryGradingTickets, kFactoryGradingPolicy);

// The delivered weight (at least 0) less the moisture tare, in kg.
double factoryNetKg(const FactoryProduceGradingTicket& ticket);
// The season's bonus owed on the net weight.
double factoryBonus(const FactoryProduceGradingTicket& ticket);

// The getter's records as the store's cache keeps them, shared rather than copied (a register's
// fill reads them at every refresh).
SharedRecords<FactoryProduceGradingTicket> sharedFactoryProduceGradingTickets(const VaultCore& store,
                                                                              const QString& tenantId);

} // namespace zuvenika
