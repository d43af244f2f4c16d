// Equipment hire: the hired item stays the shop's (its stock never moves; what is out on hire only
// limits what more can go out) against one paid receipt for the hire, a service, and the refundable
// deposit, held for the customer; at check-in late days and damage are set against the deposit (then
// earned) and what is left of it is paid back on a credit note in the receipt's method.
#include "core/Clock.h"
#include "store/common/JsonFields.h"
#include "store/families/FamilyOperations.h"
#include "store/families/FamilyStock.h"
#include "store/families/contracts/EquipmentRentalContract.h"
#include "store/items/InventoryItem.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(EquipmentRentalContract, ZUVENIKA_EQUIPMENT_RENTAL_CONTRACT);

namespace {

using Rentals = FamilyList<EquipmentRentalContract>;

FamilyPostings::Document checkoutReceipt(const EquipmentRentalContract& c, const QString& paymentMethod)
{
    FamilyPostings::Document r;
    r.currency = c.currency;
    r.customerName = c.customer_name;
    r.customerPhone = c.customer_phone;
    r.paymentMethod = paymentMethod;
    r.notes = QStringLiteral("Equipment Rental %1 (Due back %2)").arg(c.rental_number, c.due_return_date);
    r.kind = FamilyMoney::Kind::Hire;
    r.held = c.security_deposit;
    const double hire = c.daily_rate * c.days_booked;
    r.lines = {FamilyPostings::line(QStringLiteral("%1 Hire (%2d)").arg(c.item_name, QString::number(c.days_booked)), c.unit,
                          c.qty_rented, hire)};
    if (c.security_deposit > 0.005)
        r.lines.append(FamilyPostings::line(QStringLiteral("Refundable Equipment Security Deposit (") + c.rental_number + u')',
                                  QStringLiteral("dep"), 1, c.security_deposit));
    r.amount = c.security_deposit + c.qty_rented * hire;
    return r;
}

// The hired item by exact id, when it is one of the tenant's stock items.
bool rentalItem(const VaultCore& store, const QString& tenant, const QString& itemId, InventoryItem* item)
{
    return !itemId.isEmpty() && store.findInventoryItem(tenant, itemId, item) && item->id == itemId;
}

// The refund goes back the way the check-out receipt was paid, on a credit note of the form a
// counter return gives, so the books take it from that money account.
bool refundDeposit(VaultCore& store, const QString& tenant, const EquipmentRentalContract& c, QString* error)
{
    FinancialDocument receipt;
    const bool found = store.findDocumentByNumber(tenant, QStringLiteral("receipt"), c.receipt_doc_number, &receipt);
    const QString paid = found ? receipt.payment_method.trimmed() : QString();
    const QString method = paid.isEmpty() ? QStringLiteral("Cash") : paid;
    FamilyPostings::Document note;
    note.type = QStringLiteral("credit_note");
    note.currency = c.currency;
    note.customerName = c.customer_name;
    note.customerPhone = c.customer_phone;
    note.paymentMethod = method;
    note.notes = QStringLiteral("Deposit Refund for %1").arg(c.rental_number);
    note.lineName = QStringLiteral("Refundable Equipment Security Deposit Refund (") + c.rental_number + u')';
    note.unit = QStringLiteral("dep");
    note.amount = c.deposit_refunded;
    note.held = c.deposit_refunded;
    note.metadata = json::compact(QJsonObject{{"original_doc_id", found ? receipt.id : QString()},
                                              {"original_doc_number", c.receipt_doc_number},
                                              {"refund_method", method}});
    note.failure = QStringLiteral("Could not save the credit note; nothing was changed.");
    return FamilyPostings::document(store, tenant, note, nullptr, error);
}

// What the check-in keeps of the deposit (late days, damage) is earned then: a receipt paid from
// the deposit held, so no money comes in again.
bool keepDeposit(VaultCore& store, const QString& tenant, const EquipmentRentalContract& c, QString* error)
{
    const double kept = std::min(c.damage_or_late_deduction, std::max(c.security_deposit, 0.0));
    if (!(kept > 0.005))
        return true;
    FamilyPostings::Document r;
    r.currency = c.currency;
    r.customerName = c.customer_name;
    r.customerPhone = c.customer_phone;
    r.paymentMethod = QStringLiteral("Deposit");
    r.notes = QStringLiteral("Deposit applied to %1 (late days and damage)").arg(c.rental_number);
    r.lineName = QStringLiteral("Late Return & Damage Charges set against Deposit (") + c.rental_number + u')';
    r.unit = QStringLiteral("dep");
    r.amount = kept;
    r.kind = FamilyMoney::Kind::Hire;
    r.failure = QStringLiteral("Could not save the receipt; nothing was changed.");
    return FamilyPostings::document(store, tenant, r, nullptr, error);
}

// What of the item is out on hire now, on the contracts not yet checked back in.
double outOnHire(const std::vector<EquipmentRentalContract>& contracts, const QString& itemId)
{
    double out = 0;
    for (const EquipmentRentalContract& c : contracts)
        if (c.item_id == itemId && c.kept_in_stock && c.status != QLatin1String("returned"))
            out += std::max(c.qty_rented, 0.0);
    return out;
}


} // namespace

const FamilySpec<EquipmentRentalContract> kEquipmentRentals{
    .family = FamilyRegistry::equipmentRentals,
    .initialStatus = "checked_out",
    .notFound = "Rental contract not found.",
    .require = {{.texts = {&EquipmentRentalContract::customer_name},
                 .above = {{&EquipmentRentalContract::qty_rented, 0}, {&EquipmentRentalContract::daily_rate, 0}},
                 .message = "Enter client name, positive rental quantity, and daily hire rate."}},
    .guard = {.member = &EquipmentRentalContract::status,
              .never = {"returned"},
              .message = "Equipment contract is already checked back in."},
};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getEquipmentRentals, VaultCore::sharedEquipmentRentals, kEquipmentRentals);

bool VaultCore::checkoutEquipmentRental(const QString& tenantId, EquipmentRentalContract& contract,
                                        const QString& paymentMethod, FinancialDocument* outDocument, QString* error)
{
    InventoryItem item;
    bool stocked = false;
    bool takeOut = false;
    FinancialDocument receipt;
    const auto check = [&](Rentals& rentals, EquipmentRentalContract& done) {
        stocked = rentalItem(*this, rentals.tenant(), done.item_id, &item);
        takeOut = stocked && item.track_inventory;
        if (takeOut && !FamilyStock::refuseVariants(item, error))
            return false;
        if (takeOut && FamilyStock::shortOf(item, done.qty_rented + outOnHire(rentals.records(), item.id)))
            return failWith(error, QStringLiteral("Insufficient available stock to hire out requested quantity."));
        return true;
    };
    const auto hireOut = [&](Rentals& rentals, EquipmentRentalContract& done) {
        const QString& tenant = rentals.tenant();
        if (stocked) {
            if (done.item_name.isEmpty())
                done.item_name = item.name;
            done.unit = FamilyStock::unitOf(item);
        }
        done.kept_in_stock = true;
        if (done.days_booked < 2)
            done.days_booked = 1;
        // A negative deposit would take the hire fee down below what its lines show.
        done.security_deposit = std::max(done.security_deposit, 0.0);
        if (done.due_return_date.isEmpty())
            done.due_return_date = Clock::today().addDays(done.days_booked).toString(Qt::ISODate);
        if (!FamilyPostings::document(*this, tenant, checkoutReceipt(done, paymentMethod), &receipt, error))
            return false;
        done.receipt_doc_number = receipt.doc_number;
        return true;
    };
    return familyOut(
        Rentals::create(*this, kEquipmentRentals, tenantId, contract, error, {.check = check, .step = hireOut}),
        outDocument, receipt);
}

bool VaultCore::checkinEquipmentRental(const QString& tenantId, const QString& rentalId, double damageDeduction,
                                       const QString& returnDate, EquipmentRentalContract* outContract, QString* error)
{
    const auto checkIn = [&](Rentals& rentals, EquipmentRentalContract& done) {
        const QString& tenant = rentals.tenant();
        // An empty date is today; a text that is no date counts no late days.
        const QString given = returnDate.trimmed();
        const QDate returned = given.isEmpty() ? Clock::today() : QDate::fromString(given, Qt::ISODate);
        const QDate due = QDate::fromString(done.due_return_date, Qt::ISODate);
        done.overdue_days = due.isValid() && returned.isValid() && returned > due ? int(due.daysTo(returned)) : 0;
        done.returned_date = (returned.isValid() ? returned : Clock::today()).toString(Qt::ISODate);
        done.damage_or_late_deduction = std::max(damageDeduction, 0.0)
            + done.qty_rented * std::max(done.late_fee_per_day, 0.0) * done.overdue_days;
        done.deposit_refunded = std::max(done.security_deposit - done.damage_or_late_deduction, 0.0);
        done.status = QStringLiteral("returned");

        // A contract checked out when hire took the item out of stock brings it back.
        InventoryItem item;
        if (!done.kept_in_stock && rentalItem(*this, tenant, done.item_id, &item) && item.track_inventory) {
            if (!FamilyStock::refuseVariants(item, error)
                || !FamilyPostings::stock(*this, tenant, item.id, done.qty_rented, QString(), error))
                return false;
        }
        return keepDeposit(*this, tenant, done, error)
            && (!(done.deposit_refunded > 0.005) || refundDeposit(*this, tenant, done, error));
    };
    const FamilyAudit<EquipmentRentalContract> returned{
        .type = "equipment_rental_return", .summary = [](const EquipmentRentalContract& c) {
            return QStringLiteral("Returned %1 (%2 · Overdue %3d · Deducted %4 %5 · Refunded Deposit %4 %6)")
                .arg(c.rental_number, c.item_name, QString::number(c.overdue_days), c.currency,
                     familyAmount(c.damage_or_late_deduction),
                     familyAmount(c.deposit_refunded));
        }};
    return Rentals::update(*this, kEquipmentRentals, tenantId, rentalId, outContract, error,
                           {.step = checkIn, .audit = returned});
}

} // namespace zuvenika
