// The hotel's room folios: a check-in receipts its deposit (held for the guest), a night audit adds
// nights and charges, and a checkout receipts the stay less the deposit already receipted, the
// deposit earned with it, each in one commit.
#include "store/families/industry/hospitality/HospitalityOperations.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"

#include <limits>

namespace zuvenika {

using Folio = HotelGuestRoomFolio;

ZUVENIKA_RECORD_DEFINE(HotelGuestRoomFolio, ZUVENIKA_HOTEL_GUEST_ROOM_FOLIO);

namespace {

// The deposit receipt, the checkout receipt and the refund all use this text as customer, so they
// read alike. Passing both values in one arg call keeps a "%2" typed in a name from being replaced
// by the room number.
QString guestOf(const Folio& f)
{
    return QStringLiteral("%1 (%2)").arg(f.guest_full_name, f.room_number);
}

// Guards the night audit alone and demands exactly "checked_in". The checkout uses a repeat rule
// instead, which refuses only "checked_out".
const FamilyGuard<Folio> kOpenFolio{.member = &Folio::status, .only = kHotelGuestRoomFolioCheckedIn,
                                    .message = "Cannot post Night Audit to a checked-out guest folio."};

} // namespace

// Check-in, night audit, checkout and the getters share this spec. A tariff of 0.005 or less is
// refused like a blank room or guest name.
const FamilySpec<Folio> kHotelRoomFolios{
    .family = FamilyRegistry::hotelRoomFolios, .initialStatus = kHotelGuestRoomFolioCheckedIn,
    .notFound = "Hotel room folio not found.",
    .require = {{.texts = {&Folio::room_number, &Folio::guest_full_name}, .above = {{&Folio::nightly_room_rate, 0.005}},
                 .message = "Enter room number, guest full name, and nightly room tariff."}},
    .audit = {.type = "hotel_folio_checkin", .summary = [](const Folio& f) {
                  return QStringLiteral("Checked In %1 (%2 · %3 · %4 %5/night)")
                      .arg(f.folio_number, f.room_number, f.guest_full_name, f.currency, fixed(f.nightly_room_rate, 2));
              }}};
// The document named here is the checkout's receipt; the deposit's receipt has its own field,
// deposit_receipt_number.
const Policy<Folio> industry::kHotelFolioPolicy{
    .spec = kHotelRoomFolios, .party = &Folio::guest_full_name,
    .amount = {.count = &Folio::nights_stayed, .rate = &Folio::nightly_room_rate, .fee = &Folio::room_service_charges},
    .variant = Variant::Receipt, .document = &Folio::settlement_invoice_number};
ZUVENIKA_FAMILY_GETTERS(HospitalityVault::getHotelRoomFolios, HospitalityVault::sharedHotelRoomFolios,
                        kHotelRoomFolios);

// The stay before any deposit is taken off. The night audit's summary and the checkout's total
// both come from here, so they follow one rule.
double hotelFolioGross(const Folio& folio)
{
    return amountOf(kHotelFolioPolicy.amount, folio);
}

bool HospitalityVault::checkInHotelGuestFolio(const QString& tenantId, Folio& folio, const QString& paymentMethod,
                                              QString* error)
{
    // A folio given with 0 or fewer nights is stored with 1.
    const auto atLeastOneNight = [](FamilyList<Folio>&, Folio& f) {
        f.nights_stayed = std::max(f.nights_stayed, 1);
        return true;
    };
    // The number stored in deposit_receipt_number is what the checkout goes by: while that field
    // is empty, it deducts nothing, whatever deposit_paid says.
    const FamilyDocument<Folio> deposit{
        .amount = [](const Folio& f) { return f.deposit_paid; }, .customer = guestOf,
        .method = paymentMethod.trimmed().isEmpty() ? QStringLiteral("M-Pesa") : paymentMethod,
        .notes = [](const Folio& f) { return QStringLiteral("Hotel Folio Deposit %1 (%2)").arg(f.folio_number, f.room_number); },
        .line = [](const Folio& f) { return f.room_number + QStringLiteral(" — Room Deposit"); }, .unit = "deposit",
        .number = &Folio::deposit_receipt_number, .kind = FamilyMoney::Kind::Deposit};
    return FamilyList<Folio>::create(core(), kHotelRoomFolios, tenantId, folio, error,
                                     {.step = atLeastOneNight, .document = deposit});
}

bool HospitalityVault::postHotelNightAuditOrCharge(const QString& tenantId, const QString& folioId, int extraNights,
                                                   double extraCharge, QString* error)
{
    const auto add = [&](FamilyList<Folio>&, Folio& f) {
        // Added in 64 bits and capped, because an int sum past its maximum is undefined:
        // 2147483647 nights plus 1 stays 2147483647. Negative nights count as zero, so an audit
        // can't shorten a stay.
        f.nights_stayed = int(std::min<qint64>(qint64(f.nights_stayed) + std::max(extraNights, 0),
                                               std::numeric_limits<int>::max()));
        // A negative charge is dropped too, so this call can't be used to give a discount.
        f.room_service_charges += extraCharge > 0 ? extraCharge : 0;
        return true;
    };
    const FamilyAudit<Folio> audit{.type = "hotel_folio_night_audit", .summary = [](const Folio& f) {
                                       return QStringLiteral("Night Audit %1 (%2 · %3 night(s) · Gross %4 %5)")
                                           .arg(f.folio_number, f.room_number, QString::number(f.nights_stayed),
                                                f.currency, fixed(hotelFolioGross(f), 2));
                                   }};
    return FamilyList<Folio>::update(core(), kHotelRoomFolios, tenantId, folioId, nullptr, error,
                                     {.step = add, .audit = audit, .guard = kOpenFolio});
}

bool HospitalityVault::checkoutHotelGuestFolio(const QString& tenantId, const QString& folioId,
                                               const QString& paymentMethod, FinancialDocument* receiptOut,
                                               QString* error)
{
    // Shared by the two lambdas below: receipt fills the document and saved copies it out. Both
    // capture the pointer by value, so they see the same document.
    auto posted = std::make_shared<FinancialDocument>();
    // The stay less the deposit its own receipt already holds, so that the two receipts hold it once.
    const auto receipt = [&paymentMethod, posted](VaultCore& store, const FamilySpec<Folio>&, const QString& tenant,
                                                  Folio& f, QString* e) {
        Issue doc{.method = paymentMethod, .currency = f.currency, .customer = guestOf(f), .total = hotelFolioGross(f)};
        doc.notes = QStringLiteral("Hotel Folio Checkout %1 (%2 · %3 night(s))")
                        .arg(f.folio_number, f.room_number, QString::number(f.nights_stayed));
        // Lines and total are built separately and have to agree. Three nights at 5000 with 1200
        // of charges give lines of 15000 and 1200.
        doc.lines = {FamilyPostings::line(f.room_number + QStringLiteral(" — Room Accommodation"),
                                          QStringLiteral("nights"), std::max(f.nights_stayed, 1), f.nightly_room_rate)};
        if (f.room_service_charges > 0.005)
            doc.lines.append(FamilyPostings::line(f.room_number + QStringLiteral(" — Restaurant, Laundry & Minibar Room Charges"),
                                                  QStringLiteral("folio"), 1, f.room_service_charges));
        FinancialDocument deposit;
        // These two keep their values when no deposit was receipted, so nothing is marked as
        // applied and the refund at the end is skipped.
        bool held = false;
        double above = 0;
        if (!f.deposit_receipt_number.isEmpty()) {
            // Splits the deposit into the part the stay uses and the rest. For a stay of 12000, a
            // deposit of 15000 gives less 12000 and above 3000, while one of 5000 gives 5000 and
            // 0. The total must still be the full stay here, and not negative, as clamp needs its
            // upper bound at or above its lower one.
            const double less = std::clamp(f.deposit_paid, 0.0, doc.total);
            above = std::max(f.deposit_paid, 0.0) - less;
            // A quantity of -1 makes the line negative, so the lines still add up to the reduced
            // total.
            doc.lines.append(FamilyPostings::line(
                QStringLiteral("%1 — Less Deposit Received %2").arg(f.room_number, f.deposit_receipt_number),
                QStringLiteral("deposit"), -1, less));
            // Taken off only after the split above has read the full total. In the 15000 example
            // the receipt comes to 0 and is still issued, since it records the stay.
            doc.total -= less;
            // The deposit held for the guest is earned with the stay; one receipted as revenue
            // before deposits were held is not earned twice.
            held = store.findDocumentByNumber(tenant, QStringLiteral("receipt"), f.deposit_receipt_number, &deposit)
                && deposit.metadata.contains(QLatin1String(FamilyMoney::kDepositHeldKey));
            if (held)
                doc.applied = less;
        }
        // Issued before any refund, so a failed receipt ends the step with no money paid back.
        if (!issue(store, tenant, doc, posted.get(), e))
            return false;
        // The audit summary below prints this number, so it has to be set before that summary is
        // made.
        f.settlement_invoice_number = posted->doc_number;
        // A deposit larger than the stay is the guest's: what is above it goes back at once.
        return !(above > 0.005)
            || industry::refund(store, tenant,
                      {.method = paymentMethod.trimmed().isEmpty() ? deposit.payment_method : paymentMethod,
                       .currency = f.currency,
                       .customer = guestOf(f),
                       .notes = QStringLiteral("Hotel Folio Deposit Refund %1 (%2)").arg(f.folio_number, f.room_number),
                       .line = f.room_number + QStringLiteral(" — Deposit Above the Stay Refunded"),
                       .amount = above,
                       .wasHeld = held,
                       .from = deposit},
                      e);
    };
    // Writes the same status that the repeat rule below tests, which is what stops a second
    // checkout from issuing another receipt or refund.
    const auto close = [](FamilyList<Folio>&, Folio& f) {
        f.status = QString::fromLatin1(kHotelGuestRoomFolioCheckedOut);
        return true;
    };
    const FamilyAudit<Folio> audit{.type = "hotel_folio_checkout", .summary = [](const Folio& f) {
                                       return QStringLiteral("Checked Out %1 (%2 · %3 · Receipt %4)")
                                           .arg(f.folio_number, f.room_number, f.guest_full_name,
                                                f.settlement_invoice_number);
                                   }};
    // The caller's document is written only here, not in the receipt step, and a null receiptOut
    // is allowed.
    const auto saved = [receiptOut, posted] {
        if (receiptOut)
            *receiptOut = *posted;
    };
    // The receipt, any refund, the new status and the audit event go through this one update, so a
    // step added to the checkout belongs in these options and not after the call.
    return FamilyList<Folio>::update(
        core(), kHotelRoomFolios, tenantId, folioId, nullptr, error,
        {.step = close, .document = {receipt, saved}, .audit = audit,
         .repeat = {&Folio::status, kHotelGuestRoomFolioCheckedOut, "This guest folio is already checked out."}});
}

} // namespace zuvenika
