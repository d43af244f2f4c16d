#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// Goods sent out with a rider: recipient, destination, carrier, the cash to collect on the
// doorstep and the four-digit code the recipient gives the rider.
#define ZUVENIKA_DELIVERY_DISPATCH_ORDER(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, dispatch_number) /* "DSP-0001" */ \
    F(Text, doc_id) /* the invoice paid on delivery, or the receipt posted at settlement */ \
    F(Text, doc_number) \
    F(Text, customer_name) \
    F(Text, customer_phone) \
    F(Text, delivery_address) \
    F(Text, rider_name) /* empty while unassigned */ \
    F(Text, rider_phone) \
    F(Text, vehicle_or_plate) \
    F(Number, delivery_fee) /* printed only; never posted */ \
    F(Number, cod_amount) /* 0.005 or less: prepaid */ \
    F(Flag, cod_collected) /* the COD amount has been settled (once) */ \
    F(Text, payment_method, "Cash") \
    F(Text, status, "pending") /* "pending", "dispatched", "delivered", "cancelled" */ \
    F(Text, recipient_otp) \
    F(Text, notes) \
    ZUVENIKA_FAMILY_STAMPS(F) \
    F(Text, delivered_at)
struct DeliveryDispatchOrder
{
    ZUVENIKA_RECORD(DeliveryDispatchOrder, ZUVENIKA_DELIVERY_DISPATCH_ORDER);

    bool prepaid() const { return !(cod_amount > 0.005); }
    // Open dispatches are counted on the desk button and can still be delivered.
    bool open() const;
    // A stable code from 1000 to 9999 for an id: the same id always gives the same code.
    static QString deliveryCodeFor(const QString& id);
};
ZUVENIKA_FAMILY_CODEC(DeliveryDispatchOrder, deliveryDispatchOrderFromJson, deliveryDispatchOrderToJson,
                      kDeliveryDispatches);

} // namespace zuvenika
