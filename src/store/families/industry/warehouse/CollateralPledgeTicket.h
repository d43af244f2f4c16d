#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/warehouse/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kCollateralPledgeTicketForfeitedToStock[] = "forfeited_to_stock";
inline constexpr char kCollateralPledgeTicketInVaultCustody[] = "in_vault_custody";
inline constexpr char kCollateralPledgeTicketRedeemed[] = "redeemed";

// A pawn ticket: collateral left in the vault against a cash advance, closed by redemption or by
// forfeit into retail stock.
#define ZUVENIKA_COLLATERAL_PLEDGE_TICKET(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, ticket_number) /* "PWN-PLG-0001" */ \
    F(Text, pledgor_name) \
    F(Text, pledgor_id_number) \
    F(Text, pledgor_phone) \
    F(Text, collateral_description) \
    F(Text, serial_or_hallmark) /* a forfeit registers it as a serial unit */ \
    F(Number, appraised_market_value) /* 1.4 × the principal when none is given */ \
    F(Number, principal_disbursed) \
    F(Number, storage_fee_amount) /* receipted on redemption */ \
    F(Text, maturity_date) \
    F(Text, status, kCollateralPledgeTicketInVaultCustody) /* "redeemed" or "forfeited_to_stock" once closed */ \
    F(Text, forfeited_inventory_item_id) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(CollateralPledgeTicket, collateralPledgeTicketFromJson, collateralPledgeTicketToJson,
                       ZUVENIKA_COLLATERAL_PLEDGE_TICKET, kCollateralPledgeTickets, kPledgeTicketPolicy);

} // namespace zuvenika
