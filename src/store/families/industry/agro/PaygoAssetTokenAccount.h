#pragma once

#include "core/AppConstants.h"

#include <QByteArray>
#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kPaygoAssetTokenAccountActiveUnlocked[] = "active_unlocked";
inline constexpr char kPaygoAssetTokenAccountFullyUnlockedOwned[] = "fully_unlocked_owned";

// A solar kit or pump sold on instalments, tied to its device serial: every payment buys days of
// use at the daily rate and a keyed unlock token; paid in full it is unlocked for good.
#define ZUVENIKA_PAYGO_ASSET_TOKEN_ACCOUNT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, account_number) /* "PAYG-SOL-0001" */ \
    F(Text, customer_name) \
    F(Text, customer_phone) \
    F(Text, device_serial_number) /* trimmed, upper case */ \
    F(Text, kit_description, "200W Solar Home + TV Kit") \
    F(Number, total_contract_price, 36000) \
    F(Number, amount_paid_to_date) /* the deposit and the instalments applied */ \
    F(Number, daily_rate_for_unlock, 100, 1) \
    F(Text, unlocked_until_date) /* "yyyy-MM-dd"; "9999-12-31" once owned */ \
    F(Text, last_generated_unlock_token) \
    F(Text, status, kPaygoAssetTokenAccountActiveUnlocked) /* or "fully_unlocked_owned" */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(PaygoAssetTokenAccount, paygoAssetTokenAccountFromJson, paygoAssetTokenAccountToJson,
                       ZUVENIKA_PAYGO_ASSET_TOKEN_ACCOUNT, kPaygoAssetAccounts, kPaygoAccountPolicy);

// The unlock token of a device at the amount paid: "TOK-", or "PERM-" once owned, and three groups of
// four digits from the HMAC-SHA-256 of the account's data under the tenant's code key, so nobody
// without the key computes one. Shown, stored and printed; never verified.
QString mintPaygoToken(const QString& tenantId, const QString& deviceSerial, bool permanent, double amountPaidToDate,
                       const QByteArray& codeKey);

} // namespace zuvenika
