#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// A credit given to a customer for goods brought back or a price adjustment, settled against the
// customer's open invoices or into the customer's wallet.
#define ZUVENIKA_CUSTOMER_CREDIT_NOTE_RECORD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, credit_note_number) /* "CRN-0001" */ \
    F(Text, customer_id) \
    F(Text, customer_name) \
    F(Text, linked_invoice_number) /* the invoice to offset, or the first one the offset reached */ \
    F(Text, item_id) /* empty for a price adjustment without a stock item */ \
    F(Text, item_name) \
    F(Text, unit, "pcs") \
    F(Number, qty_returned, 1) \
    F(Number, unit_price) \
    F(Number, total_credit_amount) \
    F(Flag, restock_inventory, true) \
    F(Text, settlement_mode, "offset_deni_invoice") /* "offset_deni_invoice" or "credit_wallet" */ \
    F(Text, reason) \
    F(Text, journal_number) /* stays empty: the credit-note document carries the credit */ \
    F(Text, doc_id) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(CustomerCreditNoteRecord, customerCreditNoteRecordFromJson, customerCreditNoteRecordToJson,
                       ZUVENIKA_CUSTOMER_CREDIT_NOTE_RECORD, kCustomerCreditNotes);

} // namespace zuvenika
