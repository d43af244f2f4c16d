#pragma once

#include "store/documents/DocumentLineItem.h"
#include "store/families/counter/LayawayPayment.h"
#include "store/frame/FamilySpec.h"

namespace zuvenika {

// A layaway ("Lipa Pole Pole") plan: goods reserved out of stock for a customer who pays a deposit
// and instalments, released when the plan is paid in full.
#define ZUVENIKA_LAYAWAY_RECORD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, plan_number) /* "LPP-0001" */ \
    F(Text, customer_id) \
    F(Text, customer_name) \
    F(Text, customer_phone) \
    F(Number, total_amount) \
    F(Number, amount_paid) \
    F(Text, status, "active") /* "active", "completed" or "cancelled" */ \
    F(Text, due_date) /* "yyyy-MM-dd" */ \
    F(Text, completed_doc_number) /* the receipt of the instalment that completed the plan */ \
    F(Text, notes) \
    ZUVENIKA_FAMILY_STAMPS(F) \
    F(Text, updated_at) \
    F(List, items, DocumentLineItem, documentLineFromJson, documentLineToJson) \
    F(List, payments, LayawayPayment, layawayPaymentFromJson, layawayPaymentToJson)
struct LayawayRecord
{
    ZUVENIKA_RECORD(LayawayRecord, ZUVENIKA_LAYAWAY_RECORD);

    // What is still owed: nothing once the plan is closed.
    double balance() const;
};
ZUVENIKA_FAMILY_CODEC(LayawayRecord, layawayRecordFromJson, layawayRecordToJson, kLayawayPlans);

} // namespace zuvenika
