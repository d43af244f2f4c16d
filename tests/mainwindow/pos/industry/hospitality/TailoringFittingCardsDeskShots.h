/*
 * Stocks the vault with four tailoring orders and lists the pictures to take of the desk that
 * shows them. Each table entry pairs that fill with the page method that opens the dialog and,
 * where needed, an action to run on the open dialog. The actions work on the records the fill left
 * behind, so their row number and the expected row counts depend on the order and number of those
 * orders.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/TailoringMeasurementFittingCard.h"

namespace zuvenika::test::shots {

// Four fitting cards: collected, ready for fitting, and two still being sewn (one for a school
// uniform order with a long garment and measurements), the newest first.
inline void cutFourFittingCards(VaultDatabase& db)
{
    struct Order
    {
        const char* client;
        const char* garment;
        const char* measurements;
        double yardage, price, deposit;
        const char* status;
    };
    // Stored from first to last, so the last order is the newest and takes the top row. A null
    // status leaves the card as creation made it.
    const Order orders[] = {
        {"Otieno Brian", "2-Piece Business Suit", "Chest 40, Waist 32, Sleeve 24", 3.5, 14500, 14500, "collected"},
        {"Amina Hassan", "Kitenge Dress", "Bust 36, Waist 28, Length 44", 4.0, 6500, 2000, "ready_for_fitting"},
        {"St. Mary's Girls High School (Form One Intake)", "40 Blouses & 40 Pleated Skirts",
         "Per size chart S/M/L \u2014 Chest 30\u201336, Waist 24\u201330, Length 22\u201326", 120.0, 168000, 50000,
         nullptr},
        {"Wanjiru Kamau", "3-Piece Wedding Suit", "Chest 42, Waist 34, Sleeve 25, Length 31", 3.5, 18500, 8000,
         nullptr}};
    for (const Order& o : orders) {
        TailoringMeasurementFittingCard c;
        c.client_name = QString::fromUtf8(o.client);
        c.garment_description = QString::fromUtf8(o.garment);
        c.measurements_summary = QString::fromUtf8(o.measurements);
        c.fabric_yardage_meters = o.yardage;
        c.agreed_tailoring_price = o.price;
        c.deposit_paid = o.deposit;
        // Creation has to come first, since the status change below addresses the stored card by
        // c.id. A failed QVERIFY returns from the function, so the later orders would be missing
        // too.
        QVERIFY(faceOf<HospitalityVault>(db).createTailoringFittingCard(WindowFixture::kTenantId, c));
        if (o.status)
            QVERIFY(faceOf<HospitalityVault>(db).advanceOrCollectTailoringCard(WindowFixture::kTenantId, c.id, QString::fromUtf8(o.status),
                                                     QStringLiteral("M-Pesa")));
    }
}

// The tailoring desk after its worked save, and after its newest card was collected.
inline void afterFittingCardSaved(QDialog* d)
{
    // Without an entry coded TLR-FIT nothing is typed or pressed, and no fifth card appears.
    for (const BuiltDialog& b : kBuiltDialogs)
        if (qstrcmp(b.code, "TLR-FIT") == 0) {
            typeClient(d);
            b.passing(d);
            press(d);
        }
}

// The answer is lined up before the press, because the press is what raises the prompt. Row 0 is
// the wedding suit, on which 18500 - 8000 = 10500 is still owed.
inline void afterGarmentCollected(QDialog* d)
{
    answerPrompts({QStringLiteral("Cash")}, nullptr);
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Collect & Pay"), false);
}

// Saving adds a card, so that entry expects 5 rows; collecting one or being refused leaves 4.
inline const Shot kTailoringFittingCardsDeskShots[] = {
    {.name = "industry-fitting-cards", .page = "pos", .open = onPos<&PosPage::openTailoringFittingCardsDialog>,
     .fill = cutFourFittingCards, .rows = 4,
     .launchTitle = "Tailoring, Bespoke Apparel & Uniform Measurement Fitting Card (TLR-FIT)", .module = "TLR-FIT"},
    {.name = "industry-fitting-cards-saved", .page = "pos", .open = onPos<&PosPage::openTailoringFittingCardsDialog>,
     .fill = cutFourFittingCards, .rows = 5, .act = afterFittingCardSaved},
    {.name = "industry-fitting-cards-collected", .page = "pos",
     .open = onPos<&PosPage::openTailoringFittingCardsDialog>, .fill = cutFourFittingCards, .rows = 4,
     .act = afterGarmentCollected},
    {.name = "industry-fitting-cards-refused", .page = "pos", .open = onPos<&PosPage::openTailoringFittingCardsDialog>,
     .fill = cutFourFittingCards, .rows = 4, .act = afterRefusal},
};

} // namespace zuvenika::test::shots
