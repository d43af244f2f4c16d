#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// Cash that enters or leaves the till drawer outside a sale: a safe drop, a petty cash payout, a
// float top-up or deposit taken, a payout to a person for another record. Every writer that moves
// drawer cash records one of these, so the types and what they do to the drawer are kept here.
struct CashDrawerMovement
{
    CashDrawerMovement();

    // The movement types, compared exactly (case-sensitive). Any other text counts as a safe drop.
    static constexpr const char* kSafeDrop = "safe_drop";     // excess cash to the safe or the bank
    static constexpr const char* kPettyCash = "petty_cash";   // a counter expense paid out
    static constexpr const char* kCashIn = "cash_in";         // float top-up, deposit received
    static constexpr const char* kPettyPayout = "petty_payout"; // paid to a person for another record

    QString id;
    QString tenant_id;
    QString ref_number; // the type's code, a hyphen and the counter: "DROP-0001"
    QString movement_type;
    double amount; // always positive; the type gives the direction
    QString currency;
    QString reason;
    QString staff_name;
    QString created_at;

    // Only "cash_in" brings cash into the drawer.
    bool bringsCashIn() const;
    // "FLOAT" for cash in, "PAYOUT" for petty cash, "DROP" for every other type.
    QString referenceCode() const;
    // "info" for cash in, "warning" for cash that leaves.
    QString auditSeverity() const;
    // +amount for cash in, -amount otherwise.
    double drawerEffect() const;
};

CashDrawerMovement cashDrawerMovementFromJson(const QJsonObject& obj);
QJsonObject cashDrawerMovementToJson(const CashDrawerMovement& movement);

} // namespace zuvenika
