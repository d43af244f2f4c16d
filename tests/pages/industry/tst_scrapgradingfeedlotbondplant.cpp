// The compact inventory registers of the scrap yard, the produce factory, the feedlot, the bonded
// warehouse and the plant hire desk on the real inventory page: what a record shows once stored,
// the inputs kept for the next record, the stock they take in refreshing the page behind, and the
// row steps of the factory's bonus and the bonded lot's releases with their refusals.
#include "IndustryDialogDriver.h"
#include "TestRegistry.h"
#include "../inventory/InventoryFixture.h"

#include "store/frame/FamilyList.h"
#include "store/families/industry/BondedCustomsWarehouseLot.h"
#include "store/families/industry/FactoryProduceGradingTicket.h"
#include "store/families/industry/HeavyPlantWetDryHireContract.h"
#include "store/families/industry/LivestockFeedlotFcrBatch.h"
#include "store/families/industry/ScrapMetalWeighInTicket.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterFormDialog.h"

#include <QPushButton>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// inDeskDialog gets these titles together with the call that opens the register, so a title
// changed in the page has to be changed here too, down to the code in brackets.
const QString kScrapTitle = QStringLiteral("Recycling, Scrap Metal & PET Bailer Weigh-In Payout Desk (SCR-BUY)");
const QString kGradingTitle = QStringLiteral("Tea / Coffee / Macadamia Factory Green-Leaf Grading & Bonus Pool (FAC-GRD)");
const QString kFeedlotTitle = QStringLiteral("Livestock & Poultry Feedlot Batch FCR, Mortality & Dressed Harvest (LVS-FCR)");
const QString kBondTitle = QStringLiteral("Commercial Dry-Port & Bonded Customs Warehouse C-Number Release (BND-WHS)");
const QString kHireTitle = QStringLiteral("Heavy Earthmoving, Excavator & Crane Wet/Dry Hire & Fuel Recovery (CRN-HIR)");

// A register's case: how it opens, what is typed beyond the first line edit, and what the store and
// the row then hold.
struct CompactCase
{
    // A pointer to one of the titles above, which live as long as the program; the two plant hire
    // cases share the same one.
    const QString* title;
    // A plain function pointer, as are the two below, so the table's lambdas can capture nothing:
    // whatever they need comes in as an argument or from the namespace.
    void (*open)(InventoryPage&);
    // Entered with blanks on both sides, while the expected cells hold it without them, so each
    // case also checks the trimming.
    const char* client;
    // Runs after the client is entered and before the main action. An empty body leaves the other
    // inputs at the values the form opens with, and the expected figures rest on those values.
    void (*typed)(QDialog*);
    // The toast, the cells after the number and what else the store holds, read from the store.
    QStringList (*expected)(VaultDatabase&);
    // Whether the main action must raise the page's refresh count. False is checked as well: the
    // count must then stay where it was.
    bool refreshesPage;
};

const QString& compactTenant()
{
    return InventoryFixture::kTenant;
}

// The number of lines on the tenant's invoice, or -1 where no such invoice is found, so a missing
// invoice can't pass for one without lines.
int compactInvoiceLines(VaultDatabase& db, const QString& number)
{
    FinancialDocument doc;
    return db.findDocumentByNumber(compactTenant(), QStringLiteral("invoice"), number, &doc) ? int(doc.line_items.size()) : -1;
}

// The newest hire as its toast and row show it, with its invoice's lines counted.
QStringList compactHireShown(VaultDatabase& db, const char* total)
{
    // Each case runs in a new shop, so the first contract is the one just booked. The total passed
    // in differs by case: 305,000 with the low-loader on a second invoice line, 260,000 without
    // it, which makes the low-loader 45,000.
    const auto h = db.getHeavyPlantHireContracts(compactTenant()).at(0);
    return QStringList{"Plant Hire Invoiced \u2014 CRN-HIR-0001", "Invoice " + h.invoice_doc_number,
                       "Kenya Rural Roads \u00B7 CAT 320D Excavator \u00B7 KHMA-552C", "40.0 hrs", QString::fromUtf8(total),
                       "\u2713 " + h.invoice_doc_number, QString::number(compactInvoiceLines(db, h.invoice_doc_number))};
}

// The data rows of the tests below pick a case by its index here, so a case put in or moved shifts
// the numbers they use. The lists returned have a fixed layout: two toast texts, the row's cells
// from the second column on, and last the extra value the data row names.
const CompactCase kCompactCases[] = {
    {&kScrapTitle, [](InventoryPage& p) { p.openScrapMetalWeighInDialog(); }, "Juma Scrap Collectors", [](QDialog*) {},
     [](VaultDatabase& db) {
         // Read from the store after the action, because the voucher number is made there and
         // can't be written into the table beforehand.
         const auto t = db.getScrapMetalWeighInTickets(compactTenant()).at(0);
         // 100 kg less 5 % leaves 95 kg, and 95 at 800 pays 76,000. The last entry is the bale
         // price, which no cell of the row shows.
         return QStringList{"Scrap Paid \u2014 SCR-BUY-0001", "Voucher " + t.expense_voucher_ref + " + Stock Taken In",
                            "Juma Scrap Collectors \u00B7 Bright Copper Wire", "100.0 \u2192 95.0 kg (-5.0%)",
                            "KES 76,000.00", "\u2713 " + t.expense_voucher_ref,
                            QString::number(t.bale_sell_price_per_kg)};
     },
     true},
    {&kGradingTitle, [](InventoryPage& p) { p.openFactoryProduceGradingDialog(); }, "Wanjiku Smallholding",
     [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(1); },
     [](VaultDatabase& db) {
         // The combo box picks the second produce, whose figures these are: 200 kg less 8 % is 184
         // kg, the advance 184 at 24 is 4,416, and the bonus 184 at 18 is 3,312. "Pay Bonus" is a
         // button's text, not a cell's.
         const auto t = db.getFactoryProduceGradingTickets(compactTenant()).at(0);
         return QStringList{"Produce Graded \u2014 FAC-GRD-0001", "Advance " + t.advance_voucher_ref,
                            "Wanjiku Smallholding \u00B7 AA Parchment Coffee", "184.0 kg", "KES 4,416", "KES 3,312",
                            "Pay Bonus", QString::number(t.accrued_bonus_pool_per_net_kg)};
     },
     true},
    {&kFeedlotTitle, [](InventoryPage& p) { p.openLivestockFeedlotFcrDialog(); }, "Broiler House B", [](QDialog*) {},
     [](VaultDatabase& db) {
         // 485 of 500 heads are left, so 15 died, which is 3.0 %. The status comes last as the
         // extra value, since the row shows the dressed weight in its place.
         const auto b = db.getLivestockFeedlotBatches(compactTenant()).at(0);
         return QStringList{"Flock Harvested \u2014 LVS-FCR-0001", "FCR 1.82 \u00B7 Stock Taken In", "Broiler House B",
                            "485 / 500 (3.0% mort)", "1.82 FCR", "\u2713 733.3 kg taken in (72 % dressing)", b.status};
     },
     true},
    {&kBondTitle, [](InventoryPage& p) { p.openBondedCustomsWarehouseDialog(); }, "Mombasa Steel Importers",
     [](QDialog*) {},
     [](VaultDatabase& db) {
         // The whole lot is still under bond, so the exposure is 200 at 4,200, or 840,000, and the
         // released units in the last entry are 0.
         const auto l = db.getBondedCustomsWarehouseLots(compactTenant()).at(0);
         return QStringList{"Bond Entry Registered \u2014 BND-WHS-0001", "C-2026-MSA-44109",
                            "Mombasa Steel Importers (C-2026-MSA-44109)", "200.0 / 200.0", "KES 840,000",
                            "Under customs bond", "Ex-Bond 50u", QString::number(l.released_ex_bond_units)};
     },
     false},
    {&kHireTitle, [](InventoryPage& p) { p.openHeavyPlantHireDialog(); }, "Kenya Rural Roads", [](QDialog*) {},
     [](VaultDatabase& db) { return compactHireShown(db, "KES 305,000.00"); }, false},
    {&kHireTitle, [](InventoryPage& p) { p.openHeavyPlantHireDialog(); }, "Kenya Rural Roads",
     [](QDialog* d) { inputs<QDoubleSpinBox>(d)[2]->setValue(0); },
     [](VaultDatabase& db) { return compactHireShown(db, "KES 260,000.00"); }, false},
};

// The row's cells from the second on, the action column's button text where it offers one.
QStringList compactRowShown(QDialog* d, int row)
{
    // Starts at column 1, because the record's number in column 0 is checked separately. Entry i
    // of the result is therefore column i + 1: the action in column 5 is entry 4.
    QTableView* t = registerTable(d);
    QStringList out;
    for (int c = 1; c < t->model()->columnCount(); ++c) {
        // Buttons are looked for first, as painted ones. A cell that offers none, such as a
        // finished row's action, gives its text instead.
        const QStringList buttons = rowButtonTexts(t, row, c, true);
        out << (buttons.isEmpty() ? cellText(t, row, c) : buttons.join(QLatin1Char('|')));
    }
    return out;
}

// Answers the bonded lot's entry prompt: the title, whether the reference opened empty and OK
// disabled, then `typed` entered and OK (or, empty, Cancel; "<escape>", Escape).
void answerBondEntry(const QString& typed, QStringList* seen)
{
    // Must be called before the press that opens the prompt, since that press doesn't return until
    // the prompt is left. The text is captured by value because the answer runs later; the list is
    // written through the pointer and has to live until then.
    answerWhen<QDialog>([typed, seen](QDialog* modal) {
        // A modal dialog of another kind is closed at once, so the test can go on, and `seen`
        // stays empty, which the caller's comparison shows up.
        auto* prompt = dynamic_cast<RegisterFormDialog*>(modal);
        if (!prompt) {
            modal->reject();
            return;
        }
        *seen << prompt->windowTitle() << prompt->fields().edit(0)->text()
              << (prompt->okButton()->isEnabled() ? "ok enabled" : "ok disabled");
        // Escape is pressed with nothing typed, so `seen` ends after its first three entries. The
        // marker is compared whole and isn't typed into the field.
        if (typed == QLatin1String("<escape>")) {
            QTest::keyClick(prompt, Qt::Key_Escape);
            return;
        }
        // An empty text types nothing, so OK keeps the state it opened in; the state is recorded
        // again to show what the typing changed.
        QTest::keyClicks(prompt->fields().edit(0), typed);
        *seen << (prompt->okButton()->isEnabled() ? "ok enabled" : "ok disabled");
        // A click on a disabled button does nothing and would leave the prompt waiting, so a
        // reference that doesn't enable OK leaves by rejecting the prompt.
        if (prompt->okButton()->isEnabled())
            prompt->okButton()->click();
        else
            prompt->reject();
    });
}

// A lot of 200 units at the duty of 4,200 under bond in a new shop.
BondedCustomsWarehouseLot compactBondedLot(InventoryFixture& f)
{
    // Only the importer is set; the units and the duty are the record's own initial values, and
    // the figures in the release tests depend on them.
    BondedCustomsWarehouseLot lot;
    lot.importer_name = QStringLiteral("Mombasa Steel Importers");
    if (!f.open() || !f.store().registerBondedCustomsWarehouseLot(InventoryFixture::kTenant, lot, nullptr))
        lot.id.clear();
    // A failed opening or registration is reported as an empty id, since QVERIFY can't be used in
    // a function that returns a value. Callers check the id before going on, and don't open the
    // shop themselves.
    return lot;
}

// Presses the release button in column 5 and returns the toasts that follow. The prompt's answer
// has to be armed before the call.
QStringList pressBondRelease(QDialog* d, int row)
{
    // Without this, toasts of an earlier release would be returned along with this one's.
    clearToastsOn(d->window());
    // A button that isn't there gives a text of its own, so the caller's comparison fails with the
    // reason and isn't mistaken for a release that showed no toast.
    if (!pressRowButton(registerTable(d), row, 5, QStringLiteral("Ex-Bond 50u"), true))
        return {QStringLiteral("no button")};
    QCoreApplication::processEvents();
    return toastTextsOn(d->window());
}

} // namespace

// Each test row builds its own InventoryFixture, so the first record is numbered 0001 and row 0 is
// the record under test. The checks run inside the open register, through the callback given to
// the helpers.
class TstScrapGradingFeedlotBondPlant : public QObject
{
    Q_OBJECT

    static void inCompact(InventoryFixture& f, const QString& title, void (*open)(InventoryPage&),
                          const std::function<void(QDialog*)>& act)
    {
        inDeskDialog(title, act, [&f, open] { open(f.page()); });
    }
    // The case's register over a new shop.
    static void inCompactCase(InventoryFixture& f, const CompactCase& c, const std::function<void(QDialog*)>& act)
    {
        // QVERIFY returns from this helper alone: if the shop doesn't open, the register isn't
        // opened and `act` doesn't run.
        QVERIFY(f.open());
        inCompact(f, *c.title, c.open, act);
    }

private slots:
    // Qt Test runs this after every data row, failed ones too. It matters for the rows that arm an
    // answer to a prompt which must not appear, so that the answer doesn't reach the next row.
    void cleanup() { dropDeskAnswers(); }

    void aMainActionStoresWhatItsRowShows_data()
    {
        // The index into kCompactCases; each row's name describes the case at that index.
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("extra"); // what else the store holds, as the case reads it
        // 1040 is written as QString::number gives it, without the thousands separator the row's
        // amounts carry.
        QTest::newRow("SCR-BUY 100 kg at 5 % and 800: bale price 1,040") << 0 << "1040";
        QTest::newRow("FAC-GRD 200 kg at 8 % with 24 advance: bonus 18 a kg") << 1 << "18";
        QTest::newRow("LVS-FCR initial values, harvested") << 2 << "harvested_to_coldroom";
        QTest::newRow("BND-WHS 200 at 4,200, nothing released") << 3 << "0";
        // This row and the next open the same register and differ in one input, the low-loader's
        // charge: set to 0, it takes its line off the invoice.
        QTest::newRow("CRN-HIR initial values: two invoice lines") << 4 << "2";
        QTest::newRow("CRN-HIR no low-loader: the hire line alone") << 5 << "1";
    }
    void aMainActionStoresWhatItsRowShows()
    {
        QFETCH(int, at);
        QFETCH(QString, extra);
        const CompactCase& c = kCompactCases[at];
        InventoryFixture f;
        inCompactCase(f, c, [&](QDialog* d) {
            QLineEdit* client = inputs<QLineEdit>(d).value(0);
            client->setText(QStringLiteral("  %1  ").arg(QString::fromUtf8(c.client)));
            c.typed(d);
            // Taken after all typing and before the press, so any input the action changes shows
            // up in the comparison below.
            const QStringList before = formAsShown(d);
            const int refreshes = f.a().refreshes();
            const QStringList toast = press(d);
            // Must follow the press, because the case reads the first stored record, and the new
            // shop has none before it.
            QStringList want = c.expected(f.store());
            // The extra value has to come off first. The scrap case's seven entries then leave two
            // toast texts and four cells, so mid(2) below is exactly the row.
            QCOMPARE(want.takeLast(), extra);
            QCOMPARE(toast, want.mid(0, 2));
            // The part of the toast's title after the dash: "Scrap Paid — SCR-BUY-0001" gives
            // "SCR-BUY-0001". Comparing the toast first makes sure there is a title to read.
            QCOMPARE(cellText(registerTable(d), 0, 0), toast[0].section(QStringLiteral(" \u2014 "), 1));
            QCOMPARE(compactRowShown(d, 0), want.mid(2));
            // Only the first line edit is emptied, ready for the next record.
            QStringList after = before;
            // Relies on formAsShown listing the first line edit first; every other entry must be
            // as it was before the press.
            after[0].clear();
            QCOMPARE(formAsShown(d), after);
            // How many refreshes there are isn't fixed: a case that takes in stock needs at least
            // one more than before, the others none.
            QCOMPARE(f.a().refreshes() > refreshes, c.refreshesPage);
        });
    }

    void aRefusedMainActionChangesNothing_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("client");
        QTest::addColumn<int>("deaths"); // LVS-FCR: the deaths box (below 0: left as it opens)
        QTest::addColumn<QStringList>("refusal");
        const auto refused = [](const char* name, int at, const char* client, int deaths, const char* title,
                                const char* text) {
            // The title and the text become one list because press returns a toast in that form,
            // so the two compare directly.
            QTest::newRow(name) << at << client << deaths << QStringList{title, text};
        };
        // Blanks are refused with the same text as a missing name would need, which shows that the
        // name is trimmed before it is checked.
        refused("SCR-BUY a name of blanks", 0, "   ", -1, "Scrap Weigh-In Blocked",
                "Enter collector name, scrap material, gross weight (kg), valid contamination %, and buy rate/kg.");
        refused("FAC-GRD no grower", 1, "", -1, "Grading Blocked",
                "Enter grower name, delivered weight (kg), valid moisture tare %, and advance rate/kg.");
        // The form opens with 500 heads, so 500 deaths leave none alive. The name is filled in
        // here, which makes the deaths the reason for the refusal.
        refused("LVS-FCR deaths equal to the heads", 2, "Layer House 2", 500, "Feedlot Batch Blocked",
                "Enter flock/herd title, head count, valid mortality, feed consumed (kg), and live weight (kg).");
        refused("BND-WHS no importer", 3, "", -1, "Bond Entry Blocked",
                "Enter importer name, Customs C-Number, bonded cargo units, and deferred duty per unit.");
        refused("CRN-HIR no client", 4, "", -1, "Plant Hire Blocked",
                "Enter contractor client, machine registration, worked hours/days, and hire rate.");
    }
    void aRefusedMainActionChangesNothing()
    {
        QFETCH(int, at);
        QFETCH(QString, client);
        QFETCH(int, deaths);
        QFETCH(QStringList, refusal);
        InventoryFixture f;
        inCompactCase(f, kCompactCases[at], [&](QDialog* d) {
            inputs<QLineEdit>(d)[0]->setText(client);
            // The second spin box is the deaths box in the feedlot register alone, so the other
            // cases pass -1 and leave their spin boxes as they are.
            if (deaths >= 0)
                inputs<QSpinBox>(d)[1]->setValue(deaths);
            // Taken with the refused values already entered: after the refusal they must still be
            // there to correct, unlike after a stored record, which empties the name.
            const QStringList before = formAsShown(d);
            const int refreshes = f.a().refreshes();
            QCOMPARE(press(d), refusal);
            QCOMPARE(formAsShown(d), before);
            QCOMPARE(registerTable(d)->model()->rowCount(), 0);
            QCOMPARE(f.a().refreshes(), refreshes);
        });
        // All five families are read, whichever register was refused, so a record stored under
        // another one would be found too.
        QVERIFY(f.store().getScrapMetalWeighInTickets(InventoryFixture::kTenant).empty());
        QVERIFY(f.store().getFactoryProduceGradingTickets(InventoryFixture::kTenant).empty());
        QVERIFY(f.store().getLivestockFeedlotBatches(InventoryFixture::kTenant).empty());
        QVERIFY(f.store().getBondedCustomsWarehouseLots(InventoryFixture::kTenant).empty());
        QVERIFY(f.store().getHeavyPlantHireContracts(InventoryFixture::kTenant).empty());
    }

    // The season's bonus from the ticket's row: paid once, then the voucher in its place; a ticket
    // settled elsewhere since the fill says the record changed and shows the voucher; one with no
    // bonus left is refused with the store's text, the rows kept.
    void theBonusIsPaidFromItsRow_data()
    {
        QTest::addColumn<QString>("elsewhere"); // "settled", "soaked" (a 100 % tare) or none
        QTest::addColumn<QStringList>("refusal");
        QTest::newRow("paid") << QString() << QStringList();
        // The row's button was drawn before the bonus was settled, so the press meets a stored
        // ticket that no longer matches the row.
        QTest::newRow("settled elsewhere")
            << "settled" << recordChangedToast();
        // A tare of 100 % leaves a net weight of 0 kg, and a bonus paid per net kilogram then
        // comes to nothing.
        QTest::newRow("a moisture tare of 100 %")
            << "soaked" << QStringList{"Bonus Blocked", "No accrued bonus remaining on this ticket."};
    }
    void theBonusIsPaidFromItsRow()
    {
        QFETCH(QString, elsewhere);
        QFETCH(QStringList, refusal);
        InventoryFixture f;
        QVERIFY(f.open());
        FactoryProduceGradingTicket ticket;
        ticket.grower_name = QStringLiteral("Kamau Estate");
        // The other inputs are the record's initial values. The call also fills in the ticket's
        // id, which the steps below use to find it again.
        QVERIFY(f.store().gradeProducePayAdvanceAndAccrueBonus(InventoryFixture::kTenant, ticket, "M-Pesa", nullptr, nullptr));
        if (elsewhere == QLatin1String("soaked")) {
            QString error;
            // Changes the stored ticket directly, before the register opens, so the row is filled
            // from the soaked ticket. Returning true from the step keeps the change.
            QVERIFY(FamilyList<FactoryProduceGradingTicket>::update(
                f.store(), kFactoryGradingTickets, InventoryFixture::kTenant, ticket.id, nullptr, &error,
                {.step = [](FamilyList<FactoryProduceGradingTicket>&, FactoryProduceGradingTicket& g) {
                    g.moisture_tare_pct = 100;
                    return true;
                }}));
        }
        inCompact(f, kGradingTitle, [](InventoryPage& p) { p.openFactoryProduceGradingDialog(); }, [&](QDialog* d) {
            // Done with the register open and its rows already filled, which is what makes the row
            // out of date; settled any earlier, the row would show the voucher and no button.
            if (elsewhere == QLatin1String("settled"))
                QVERIFY(f.store().settleFactoryGrowerBonus(InventoryFixture::kTenant, ticket.id, "M-Pesa", nullptr, nullptr));
            const QStringList shown = compactRowShown(d, 0);
            // Holds for all three cases: the settled ticket's row hasn't been read again yet, and
            // the soaked ticket still offers its button although no bonus is left to pay.
            QCOMPARE(shown.last(), QStringLiteral("Pay Bonus"));
            // Counted after the settlement elsewhere, so that a refresh caused by it isn't put
            // down to the button.
            const int refreshes = f.a().refreshes();
            clearToastsOn(d->window());
            QVERIFY(pressRowButton(registerTable(d), 0, 5, QStringLiteral("Pay Bonus"), true));
            // The bonus moves no stock: the register leaves the page to its own change signal.
            QCOMPARE(f.a().refreshes(), refreshes);
            // Comes after the refresh count is compared, since events handled here may refresh the
            // page by way of its change signal.
            QCoreApplication::processEvents();
            const QStringList toast = toastTextsOn(d->window());
            const auto stored = f.store().getFactoryProduceGradingTickets(InventoryFixture::kTenant).at(0);
            if (!refusal.isEmpty()) {
                QCOMPARE(toast, refusal);
                // A soaked ticket's row must stay exactly as it was. A settled one changes in its
                // last cell alone, to the voucher of the settlement made elsewhere, so no second
                // voucher was issued.
                QStringList now = shown;
                if (elsewhere == QLatin1String("settled"))
                    now.last() = "\u2713 " + stored.bonus_voucher_ref;
                QCOMPARE(compactRowShown(d, 0), now);
                return;
            }
            QCOMPARE(stored.status, QStringLiteral("bonus_settled"));
            QCOMPARE(toast, (QStringList{"Grower Bonus Paid", "Voucher " + stored.bonus_voucher_ref}));
            QStringList now = shown;
            // Paying replaces the button with the voucher; the weight, the advance and the bonus
            // amount stay as they were.
            now.last() = "\u2713 " + stored.bonus_voucher_ref;
            QCOMPARE(compactRowShown(d, 0), now);
        });
    }

    // Each release asks for the paid entry reference first; four of 50 clear a lot of 200, each
    // with its own invoice.
    void aBondedLotLeavesInReleasesOfFifty()
    {
        InventoryFixture f;
        const BondedCustomsWarehouseLot lot = compactBondedLot(f);
        QVERIFY(!lot.id.isEmpty());
        inCompact(f, kBondTitle, [](InventoryPage& p) { p.openBondedCustomsWarehouseDialog(); }, [&](QDialog* d) {
            QStringList invoices;
            // What the row shows after each release, in step with the list below: with 150 units
            // left, the exposure is 150 at 4,200, or 630,000.
            const QStringList remaining{"150.0 / 200.0", "100.0 / 200.0", "50.0 / 200.0", "0.0 / 200.0"};
            const QStringList exposure{"KES 630,000", "KES 420,000", "KES 210,000", "KES 0"};
            for (int i = 0; i < 4; ++i) {
                QStringList seen;
                // Different for each release and set in blanks, so the stored reference shows both
                // that it was trimmed and that this release replaced the one before.
                const QString ref = QStringLiteral("  EXB-2026-%1  ").arg(i);
                // Armed anew on every pass, because each release opens a prompt of its own.
                answerBondEntry(ref, &seen);
                const QStringList toast = pressBondRelease(d, 0);
                // The empty second entry shows that the prompt doesn't carry over the reference of
                // the release before; OK is enabled only by the typing.
                QCOMPARE(seen, (QStringList{"Ex-Bond 50u \u2014 BND-WHS-0001", "", "ok disabled", "ok enabled"}));
                const auto stored = f.store().getBondedCustomsWarehouseLots(InventoryFixture::kTenant).at(0);
                QCOMPARE(toast, (QStringList{"Ex-Bond Released", "Invoice " + stored.last_invoice_doc_number}));
                QCOMPARE(stored.last_ex_bond_entry_ref, ref.trimmed());
                QVERIFY(!invoices.contains(stored.last_invoice_doc_number));
                invoices << stored.last_invoice_doc_number;
                const QStringList row = compactRowShown(d, 0);
                QCOMPARE(row[1], remaining[i]);
                QCOMPARE(row[2], exposure[i]);
                // The fourth release brings the remaining units to 0, and the button gives way to
                // the cleared mark.
                QCOMPARE(row[4], i < 3 ? QStringLiteral("Ex-Bond 50u") : QStringLiteral("\u2713 Cleared"));
            }
            QCOMPARE(compactRowShown(d, 0)[3], QStringLiteral("Fully ex bonded"));
        });
    }

    // Leaving the entry prompt, or a reference of blanks, calls nothing; a lot released elsewhere
    // after the rows were drawn asks nothing and says the record changed, the rows drawn again.
    void aBondedReleaseWithoutItsEntryOrCargoChangesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("releasedElsewhere");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("cancelled") << QString() << 0.0 << QStringList();
        QTest::newRow("escape") << "<escape>" << 0.0 << QStringList();
        QTest::newRow("blanks") << "    " << 0.0 << QStringList();
        // 180 of the 200 units are gone, so 20 are left, fewer than the 50 the row still offers.
        QTest::newRow("released elsewhere") << "EXB-2026-9" << 180.0 << recordChangedToast();
    }
    void aBondedReleaseWithoutItsEntryOrCargoChangesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(double, releasedElsewhere);
        QFETCH(QStringList, toast);
        InventoryFixture f;
        const BondedCustomsWarehouseLot lot = compactBondedLot(f);
        QVERIFY(!lot.id.isEmpty());
        inCompact(f, kBondTitle, [](InventoryPage& p) { p.openBondedCustomsWarehouseDialog(); }, [&](QDialog* d) {
            // Released after the register has filled its rows, so the row still shows the full lot
            // when its button is pressed.
            if (releasedElsewhere > 0)
                QVERIFY(f.store().releasePartialExBondCargoAndBill(InventoryFixture::kTenant, lot.id, releasedElsewhere,
                                                                   "EXB-ELSEWHERE", nullptr, nullptr));
            // Read after the release elsewhere, so its 180 units and its invoice belong to the
            // starting point and only the button's own effect is compared.
            const auto before = f.store().getBondedCustomsWarehouseLots(InventoryFixture::kTenant).at(0);
            const QStringList shown = compactRowShown(d, 0);
            QStringList seen;
            // Armed even where no prompt is expected: one that did appear would be answered and
            // leave its title in `seen`, which must then be empty.
            answerBondEntry(typed, &seen);
            QCOMPARE(pressBondRelease(d, 0), toast);
            // The reference field must open empty. value() also gives an empty text when no prompt
            // was shown, so the line holds for every case.
            QCOMPARE(seen.value(1), QString());
            const auto after = f.store().getBondedCustomsWarehouseLots(InventoryFixture::kTenant).at(0);
            QCOMPARE(after.released_ex_bond_units, before.released_ex_bond_units);
            QCOMPARE(after.last_invoice_doc_number, before.last_invoice_doc_number);
            if (releasedElsewhere > 0) {
                QVERIFY(seen.isEmpty());
                // The refused press reads the rows again, so the cells no longer match those drawn
                // before the release elsewhere.
                QVERIFY(compactRowShown(d, 0) != shown);
            } else {
                QCOMPARE(compactRowShown(d, 0), shown);
            }
        });
    }

    // A clerk who may only view the modules sees the release offered but disabled, with the tip,
    // and a click on it asks nothing and releases nothing.
    void aViewOnlyClerkReleasesNoBondedCargo()
    {
        InventoryFixture f;
        const BondedCustomsWarehouseLot lot = compactBondedLot(f);
        QVERIFY(!lot.id.isEmpty());
        // The lot is registered first and the role changed after it, so the clerk opens the
        // register on cargo that is already there.
        QVERIFY(f.operateAs({{QStringLiteral("modules.use"), AccessLevel::ViewOnly}}));
        f.page(); // made before the host is armed
        bool prompted = false;
        const bool shown = inEmbeddedHost(
            true,
            [&](QDialog* d) {
                QTableView* t = registerTable(d);
                const auto state = rowButtonState(t, 0, 5, QStringLiteral("Ex-Bond 50u"), true);
                // The row still offers the button's text; the state pairs whether it is enabled
                // with its tip, and both have to match.
                QCOMPARE(state, std::pair(false, QString::fromUtf8(UiKit::kViewOnlyButtonTip)));
                // Armed before the click, so a prompt that opened would be noted and closed, and
                // the test wouldn't be left waiting on it.
                answerWhen<QDialog>([&](QDialog* modal) {
                    prompted = true;
                    modal->reject();
                });
                clickRowAction(t, 0, 5);
                // Gives a prompt or a release queued by the click its chance to happen before the
                // checks below.
                QCoreApplication::processEvents();
            },
            [&] { f.page().openBondedCustomsWarehouseDialog(); }, true);
        // The checks inside the callback count only if it ran, so a register that didn't open in
        // the host must fail the test here.
        QVERIFY(shown);
        QVERIFY(!prompted);
        const auto stored = f.store().getBondedCustomsWarehouseLots(InventoryFixture::kTenant).at(0);
        QCOMPARE(stored.released_ex_bond_units, 0.0);
        QVERIFY(stored.last_invoice_doc_number.isEmpty());
    }
};

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
ZUVENIKA_TEST_MAIN(TstScrapGradingFeedlotBondPlant)
#include "tst_scrapgradingfeedlotbondplant.moc"
