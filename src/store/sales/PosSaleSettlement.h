#pragma once

#include "store/counter/HospitalityTabItem.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zuvenika {

// What a point-of-sale sale settles besides itself, written inside the sale's own transaction so
// that the sale and every one of these commit together or not at all. Empty fields settle nothing.
struct PosSaleSettlement
{
    // Draws the sale's grand total from this customer's prepayment wallet.
    QString walletCustomerId;

    // Redeems the voucher or promo code on the amount its discount was worked out on; the
    // redemption must give exactly the discount the cashier saw (in cents), else nothing is sold.
    QString voucherCode;
    double voucherBase = 0;
    double voucherDiscount = 0;

    // Takes the lines loaded into the cart off the hospitality tab they came from (the whole tab
    // when no lines are named); a tab left without lines is freed.
    QString hospitalityTabId;
    QString hospitalityTabLabel;
    QList<HospitalityTabItem> hospitalityTabLines;

    // Completes the bookings whose lines ("apt_" and the booking id) the sale carries; a booking
    // that is gone or no longer open stops the sale.
    QStringList bookingIds;

    // An over-limit credit sale that was approved: the audit event's summary (the sale's number is
    // added) and who approved it.
    QString creditApprovalSummary;
    QString creditApprovedBy;
};

} // namespace zuvenika
