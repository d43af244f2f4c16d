// The fishery landing, flower export packhouse, coffee roastery and honey bottling registers on the
// real inventory page: what each stores and shows from the form, the readings the user must enter,
// and the refusals that leave the store, the form and the page as they were.
#include "TestRegistry.h"
#include "InventoryFixture.h"
#include "../industry/IndustryDialogDriver.h"

#include "store/families/industry/ApiaryHoneyExtractionBatch.h"
#include "store/families/industry/CoffeeRoasteryBatchRun.h"
#include "store/families/industry/FisheryCatchLandingFilletBatch.h"
#include "store/families/industry/FloricultureExportPackBatch.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The values index kCatchFlowerOpenings, so both lists must keep the same order. The data tables
// pass them as int, which QtTest can store in a column without further registration.
enum CatchFlowerRegister { Fishery, Flowers, Coffee, Honey };

// Ties the window title a test looks for to the page method that opens that dialog. The title is
// plain UTF-8 bytes, so it is decoded before it is compared with anything shown.
struct CatchFlowerOpening
{
    const char* title;
    void (InventoryPage::*open)();
};

// Looked up by position with no bounds check: entry 0 is the fishery and entry 3 the honey
// register, as in CatchFlowerRegister.
const CatchFlowerOpening kCatchFlowerOpenings[] = {
    {"Commercial Fishery Boat Catch Landing & Cold-Fillet Recovery (FSH-LND)",
     &InventoryPage::openFisheryCatchLandingDialog},
    {"Greenhouse & Floriculture Cut-Flower Export Packhouse Stem Grading (FLR-EXP)",
     &InventoryPage::openFloricultureExportPackhouseDialog},
    {"Coffee Roastery Green-Bean Weight Loss, Cupping QC & Retail Packs (RST-COF)",
     &InventoryPage::openCoffeeRoasteryBatchesDialog},
    {"Apiary Honey Raw Comb Extraction, Moisture Brix QC (<= 20%) & Jar Bottling (HNY-EXT)",
     &InventoryPage::openApiaryHoneyBatchesDialog}};

// Compared with a box's text and not its value, because a spin box returns a number from value()
// even while no reading has been entered.
const QString kCatchFlowerUnset = QStringLiteral("\u2014 not measured \u2014");

// How many records the register's family holds, and the newest one's posted number (its voucher or
// invoice), as the store has them.
std::pair<std::size_t, QString> catchFlowerStored(InventoryFixture& f, int which)
{
    const QString& t = InventoryFixture::kTenant;
    // Honey is served by the default branch, so a register added to the enum needs its own case
    // here or it would be answered with the honey records.
    switch (which) {
    case Fishery: {
        // The emptiness check comes before l[0] because the refusal tests call this with nothing
        // stored; they then get a count of 0 and a null number.
        const auto l = f.store().getFisheryCatchLandings(t);
        return {l.size(), l.empty() ? QString() : l[0].payout_voucher_ref};
    }
    case Flowers: {
        const auto l = f.store().getFloricultureExportBatches(t);
        return {l.size(), l.empty() ? QString() : l[0].invoice_doc_number};
    }
    // A roast has no voucher or invoice to return, so its number is always null and callers must
    // not insist on one.
    case Coffee:
        return {f.store().getCoffeeRoasteryBatches(t).size(), QString()};
    default: {
        const auto l = f.store().getApiaryHoneyBatches(t);
        return {l.size(), l.empty() ? QString() : l[0].payout_voucher_ref};
    }
    }
}

// The form filled left to right: the first line edit's text (null: as it opened), the number
// boxes' values (a negative one leaves a reading unset) and the whole-number boxes'.
void catchFlowerFill(QDialog* d, const QString& name, const QList<double>& numbers, const QList<int>& wholes)
{
    // Null and empty differ here: QString() leaves the sample text in place, while "" wipes it.
    // The "no consignee" row depends on that, because the flower form opens with a consignee
    // already filled in.
    if (!name.isNull())
        inputs<QLineEdit>(d).value(0)->setText(name);
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    // Boxes and values are matched by position, so the sizes are compared first. A field added to
    // a form then fails here and does not shift the later values or read past the end of the list.
    QCOMPARE(boxes.size(), numbers.size());
    for (int i = 0; i < boxes.size(); ++i)
        measure(boxes[i], numbers[i]);
    const QList<QSpinBox*> counts = inputs<QSpinBox>(d);
    // Of the four registers, the rows give whole numbers for flowers alone (gross stems, then
    // rejects). The others pass an empty list, which also asserts that their forms have no such
    // box.
    QCOMPARE(counts.size(), wholes.size());
    for (int i = 0; i < counts.size(); ++i)
        counts[i]->setValue(wholes[i]);
}

} // namespace

// Each data row opens its own fixture, which is why the expected record number ends in 0001 in
// every row and a single stored record is the whole register.
class TstCatchFlowerCoffeeHoney : public QObject
{
    Q_OBJECT

    static void inRegister(InventoryFixture& f, int which, const std::function<void(QDialog*)>& act)
    {
        // The reference points into a constant array that lives as long as the program, so the
        // lambda may capture it by reference. The title, the actions and the opening call all come
        // from the same index.
        const CatchFlowerOpening& o = kCatchFlowerOpenings[which];
        inDeskDialog(QString::fromUtf8(o.title), act, [&f, &o] { (f.page().*o.open)(); });
    }

private slots:
    // QtTest calls this after each data row, including one that stopped at a failed check, so
    // answers left over from one dialog cannot reach the next.
    void cleanup() { dropDeskAnswers(); }

    // A record stored from the form: its toast, its row as the table shows it ("{doc}" the number
    // the store posted), the page refreshed where stock came in, and the form ready for the next.
    void aRecordIsStoredAndShown_data()
    {
        // The values streamed into a row must follow the order of these columns; QtTest matches
        // them by position and checks their types.
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<QList<int>>("wholes");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<QStringList>("row");
        // What the first line edit should hold after saving: empty where a name was typed, the
        // opening sample where the row left it alone.
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<bool>("refreshed");
        // The flower form's opening text. The flower rows pass a null name, so this string is
        // expected both at the start of the table cell and in the field afterwards.
        const QString consignee = QStringLiteral("Nairobi Flower Auction \u00B7 Consignee 12");
        // 200 kg less 35 % leaves 130 kg of fillets, yet the boat is paid for the gross catch: 200
        // x 320 = 64,000. The spaces typed around the name must be gone from the table.
        QTest::newRow("FSH-LND 200 kg at 35 %")
            << int(Fishery) << "  MV Baraka  " << QList<double>{200, 35, 320} << QList<int>{}
            << QStringList{"Catch Landed \u2014 FSH-LND-0001", "Voucher {doc} + Fillets Taken In"}
            << QStringList{"FSH-LND-0001", "MV Baraka \u00B7 Nile Perch", "200.0 kg -> 130.0 kg fillets",
                           "KES 64,000", "\u2713 {doc}"}
            << "" << true;
        // A loss of 0 is a valid entry and not a missing one. Gross and fillet weight are then
        // equal, and 180.5 x 300 = 54,150.
        QTest::newRow("FSH-LND no loss")
            << int(Fishery) << "MV Baraka" << QList<double>{180.5, 0, 300} << QList<int>{}
            << QStringList{"Catch Landed \u2014 FSH-LND-0001", "Voucher {doc} + Fillets Taken In"}
            << QStringList{"FSH-LND-0001", "MV Baraka \u00B7 Nile Perch", "180.5 kg -> 180.5 kg fillets",
                           "KES 54,150", "\u2713 {doc}"}
            << "" << true;
        // 75 % off 200 kg leaves 50 kg, while the payment stays at 64,000 because the loss does
        // not touch the purchase.
        QTest::newRow("FSH-LND at the highest loss the form takes")
            << int(Fishery) << "MV Baraka" << QList<double>{200, 75, 320} << QList<int>{}
            << QStringList{"Catch Landed \u2014 FSH-LND-0001", "Voucher {doc} + Fillets Taken In"}
            << QStringList{"FSH-LND-0001", "MV Baraka \u00B7 Nile Perch", "200.0 kg -> 50.0 kg fillets",
                           "KES 64,000", "\u2713 {doc}"}
            << "" << true;
        // 10,000 - 400 = 9,600 good stems, which fill 9,600 / 200 = 48 boxes and are invoiced at
        // 9,600 x 38 = 364,800.
        QTest::newRow("FLR-EXP 10,000 less 400")
            << int(Flowers) << QString() << QList<double>{38} << QList<int>{10000, 400}
            << QStringList{"Export Packed \u2014 FLR-EXP-0001", "Invoice {doc}"}
            << QStringList{"FLR-EXP-0001", consignee + " \u00B7 Red Naomi Roses \u00B7 60cm", "9600 stems (48 boxes)",
                           "KES 364,800", "\u2713 {doc}"}
            << consignee << false;
        // 999 stems make 4.995 boxes and the table shows 4, so the box count is cut down and not
        // rounded. The invoice still covers all the stems: 999 x 40 = 39,960.
        QTest::newRow("FLR-EXP a part box")
            << int(Flowers) << QString() << QList<double>{40} << QList<int>{1000, 1}
            << QStringList{"Export Packed \u2014 FLR-EXP-0001", "Invoice {doc}"}
            << QStringList{"FLR-EXP-0001", consignee + " \u00B7 Red Naomi Roses \u00B7 60cm", "999 stems (4 boxes)",
                           "KES 39,960", "\u2713 {doc}"}
            << consignee << false;
        // The loss is (50 - 41) / 50 = 18 %, and 41 kg in 250 g packs gives 164.
        QTest::newRow("RST-COF 50 -> 41 kg")
            << int(Coffee) << QString() << QList<double>{50, 41, 86.5} << QList<int>{}
            << QStringList{"Roast Batch Packed \u2014 RST-COF-0001", "164 packs added to stock"}
            << QStringList{"RST-COF-0001", "Nyeri AA Washed \u00B7 Medium Espresso", "18.0% loss", "86.5 pts \u2713",
                           "164 \u00D7 250g packs"}
            << "Nyeri AA Washed \u00B7 Medium Espresso" << true;
        // Two edges at once: a score equal to the threshold passes, and so does a roast that
        // weighs as much as its green beans. 40 kg gives 160 packs.
        QTest::newRow("RST-COF on the threshold")
            << int(Coffee) << QString() << QList<double>{40, 40, 80} << QList<int>{}
            << QStringList{"Roast Batch Packed \u2014 RST-COF-0001", "160 packs added to stock"}
            << QStringList{"RST-COF-0001", "Nyeri AA Washed \u00B7 Medium Espresso", "0.0% loss", "80.0 pts \u2713",
                           "160 \u00D7 250g packs"}
            << "Nyeri AA Washed \u00B7 Medium Espresso" << true;
        // The beekeeper is paid for the raw comb, 80 x 450 = 36,000, while the jars come from the
        // extracted honey, 60 / 0.5 = 120.
        QTest::newRow("HNY-EXT 60 kg")
            << int(Honey) << "Baringo Bee Co-op" << QList<double>{80, 60, 17.8, 450} << QList<int>{}
            << QStringList{"Honey Bottled \u2014 HNY-EXT-0001", "120 jars added \u00B7 Paid {doc}"}
            << QStringList{"HNY-EXT-0001", "Baringo Bee Co-op \u00B7 Acacia Highland \u00B7 Baringo", "17.8% \u2713",
                           "KES 36,000", "120 \u00D7 500g jars"}
            << "" << true;
        // 2.25 kg would fill 4.5 jars and 4 are counted. A moisture of exactly 20 % still passes,
        // and the comb costs 10 x 500 = 5,000.
        QTest::newRow("HNY-EXT on the limit")
            << int(Honey) << "Baringo Bee Co-op" << QList<double>{10, 2.25, 20, 500} << QList<int>{}
            << QStringList{"Honey Bottled \u2014 HNY-EXT-0001", "4 jars added \u00B7 Paid {doc}"}
            << QStringList{"HNY-EXT-0001", "Baringo Bee Co-op \u00B7 Acacia Highland \u00B7 Baringo", "20.0% \u2713",
                           "KES 5,000", "4 \u00D7 500g jars"}
            << "" << true;
    }
    void aRecordIsStoredAndShown()
    {
        QFETCH(int, which);
        QFETCH(QString, name);
        QFETCH(QList<double>, numbers);
        QFETCH(QList<int>, wholes);
        QFETCH(QStringList, toast);
        QFETCH(QStringList, row);
        QFETCH(QString, nameAfter);
        QFETCH(bool, refreshed);
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        inRegister(f, which, [&](QDialog* d) {
            catchFlowerFill(d, name, numbers, wholes);
            // Read after the form is filled and just before the button is pressed, so refreshes
            // from opening the page or the dialog are not counted.
            const int refreshes = f.a().refreshes();
            const QStringList shown = press(d);
            // The posted number is not known in advance, so it is read back from the store and put
            // into the expected texts. This proves that the toast and the table show the number
            // actually stored.
            const auto [count, doc] = catchFlowerStored(f, which);
            QCOMPARE(count, std::size_t(1));
            // With an empty number the placeholder would vanish from the expected texts, and a
            // screen showing no number at all could still match.
            if (which != Coffee)
                QVERIFY(!doc.isEmpty());
            QStringList wanted = toast;
            wanted.replaceInStrings(QStringLiteral("{doc}"), doc);
            QCOMPARE(shown, wanted);
            QStringList cells = row;
            cells.replaceInStrings(QStringLiteral("{doc}"), doc);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            // Just the cells listed in the row are compared, from the left; further columns would
            // go unchecked.
            for (int c = 0; c < cells.size(); ++c)
                QCOMPARE(cellText(t, 0, c), cells[c]);
            // Where a refresh is expected, one or several will do; where none is expected, the
            // counter must not have moved.
            QCOMPARE(f.a().refreshes() > refreshes, refreshed);
            // The free texts as the register leaves them; every reading unset again, the other
            // number boxes as typed.
            QCOMPARE(inputs<QLineEdit>(d).value(0)->text(), nameAfter);
            const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
            for (int i = 0; i < boxes.size(); ++i) {
                // A box that is unset again no longer holds the typed number, so it is skipped.
                // The two checks below fix which box that has to be: index 2, the cupping score or
                // the moisture.
                if (boxes[i]->text() != kCatchFlowerUnset)
                    QCOMPARE(boxes[i]->value(), numbers[i]);
            }
            if (which == Coffee)
                QCOMPARE(boxes[2]->text(), kCatchFlowerUnset);
            if (which == Honey)
                QCOMPARE(boxes[2]->text(), kCatchFlowerUnset);
        });
        // The selling price is not on the form; the record derives it from the buying rate, so 320
        // per kg gives 320 x 2.4 = 768.
        if (which == Fishery)
            QCOMPARE(f.store().getFisheryCatchLandings(InventoryFixture::kTenant)[0].fillet_sell_price_per_kg,
                     numbers[2] * 2.4);
        // Neither value is typed by the test. The 200 stems are the divisor behind the box counts
        // in the rows, and the variety is the form's opening text.
        if (which == Flowers) {
            const auto batches = f.store().getFloricultureExportBatches(InventoryFixture::kTenant);
            QCOMPARE(batches[0].stems_per_export_box, 200);
            QCOMPARE(batches[0].variety_and_length_grade, QStringLiteral("Red Naomi Roses \u00B7 60cm"));
        }
        // The moisture is stored as it was read, which matters because the box on the form has
        // already been reset.
        if (which == Honey)
            QCOMPARE(f.store().getApiaryHoneyBatches(InventoryFixture::kTenant)[0].moisture_refractometer_pct,
                     numbers[2]);
    }

    // A refusal under the register's title with the store's or the form's own text: nothing is
    // stored, the page is not refreshed and every input keeps what it holds.
    void aRefusalChangesNothing_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<QList<int>>("wholes");
        // The toast's title followed by its message, compared as a whole list, so an additional
        // toast would fail the row too.
        QTest::addColumn<QStringList>("toast");
        // A name made of spaces counts as missing. The numbers are those of the first stored
        // landing, so the name alone causes the refusal.
        QTest::newRow("FSH-LND no boat")
            << int(Fishery) << "   " << QList<double>{200, 35, 320} << QList<int>{}
            << QStringList{"Landing Blocked",
                           "Enter boat/fisherman name, gross catch kg, valid gutting/ice loss %, and buy rate/kg."};
        QTest::newRow("FLR-EXP no consignee")
            << int(Flowers) << "" << QList<double>{38} << QList<int>{10000, 400}
            << QStringList{"Packhouse Blocked", "Enter buyer/auction consignee, gross stems, valid defect count "
                                                "(< gross), stems/box, and FOB price."};
        // 500 - 500 leaves nothing to pack: the rejects must be strictly fewer than the gross
        // stems.
        QTest::newRow("FLR-EXP every stem rejected")
            << int(Flowers) << QString() << QList<double>{38} << QList<int>{500, 500}
            << QStringList{"Packhouse Blocked", "Enter buyer/auction consignee, gross stems, valid defect count "
                                                "(< gross), stems/box, and FOB price."};
        // The -1 leaves the score unset. That is refused under its own title, so a forgotten
        // reading is not reported as a poor one.
        QTest::newRow("RST-COF cupping not measured")
            << int(Coffee) << QString() << QList<double>{50, 41, -1} << QList<int>{}
            << QStringList{"Not Measured", "Enter the measured Cupping Score; nothing was saved."};
        // One tenth below the row that passes at 80.0. The weights are valid, so the score alone
        // decides.
        QTest::newRow("RST-COF below the threshold")
            << int(Coffee) << QString() << QList<double>{50, 41, 79.9} << QList<int>{}
            << QStringList{"Roastery QC Blocked",
                           "Roastery Cupping QC Blocked: Batch scored 79.9 pts vs specialty threshold 80.0 pts."};
        // The score would pass, but 52 kg cannot come out of 50 kg of green beans. Equal weights
        // are accepted, as the threshold row above shows.
        QTest::newRow("RST-COF more roasted than green")
            << int(Coffee) << QString() << QList<double>{50, 52, 86.5} << QList<int>{}
            << QStringList{"Roastery QC Blocked",
                           "Enter origin/roast profile, green bean kg, and valid roasted output (<= green input)."};
        QTest::newRow("HNY-EXT moisture not measured")
            << int(Honey) << "Baringo Bee Co-op" << QList<double>{80, 60, -1, 450} << QList<int>{}
            << QStringList{"Not Measured", "Enter the measured Moisture; nothing was saved."};
        // One tenth over the limit that still passes at 20.0; together the two rows pin the
        // boundary.
        QTest::newRow("HNY-EXT too wet")
            << int(Honey) << "Baringo Bee Co-op" << QList<double>{80, 60, 20.1, 450} << QList<int>{}
            << QStringList{"Honey Moisture QC Blocked", "Honey Moisture QC Blocked: Refractometer reading 20.1% "
                                                        "exceeds safe fermentation limit 20.0%."};
        // The moisture of 17.8 would pass. The title still speaks of moisture because the register
        // uses it for its other refusals as well.
        QTest::newRow("HNY-EXT no beekeeper")
            << int(Honey) << "" << QList<double>{80, 60, 17.8, 450} << QList<int>{}
            << QStringList{"Honey Moisture QC Blocked", "Enter beekeeper/apiary name, raw comb kg, extracted clean "
                                                        "honey kg (<= comb kg), and buy rate."};
    }
    void aRefusalChangesNothing()
    {
        QFETCH(int, which);
        QFETCH(QString, name);
        QFETCH(QList<double>, numbers);
        QFETCH(QList<int>, wholes);
        QFETCH(QStringList, toast);
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        inRegister(f, which, [&](QDialog* d) {
            catchFlowerFill(d, name, numbers, wholes);
            // Taken after filling and before pressing, so the later comparison is with what the
            // user typed and not with the form as it opened.
            const QStringList held = formAsShown(d);
            const int refreshes = f.a().refreshes();
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(catchFlowerStored(f, which).first, std::size_t(0));
            QCOMPARE(rowCount(registerTable(d)), 0);
            QCOMPARE(formAsShown(d), held);
            // Exact equality, unlike the stored case: a refusal may not cause even one refresh.
            QCOMPARE(f.a().refreshes(), refreshes);
        });
    }

    // The readings open unset, whatever a record's default holds; the descriptive texts open with
    // their sample, the names under their hints.
    void theFormOpensAsTheShopNeedsIt_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("form");
        // The texts are compared as displayed, with units and decimals, so a changed suffix or
        // precision fails here as well as a changed default.
        QTest::newRow("FSH-LND") << int(Fishery)
                                 << QStringList{"", "200.00 kg whole", "35.00% gut/ice", "320.00"};
        QTest::newRow("FLR-EXP") << int(Flowers)
                                 << QStringList{"Nairobi Flower Auction \u00B7 Consignee 12", "Red Naomi Roses \u00B7 60cm",
                                                "10000 stems", "400 reject", "FOB: 38.00"};
        // The weights open with sample figures but the score does not, so saving without tasting
        // runs into the "Not Measured" refusal.
        QTest::newRow("RST-COF") << int(Coffee)
                                 << QStringList{"Nyeri AA Washed \u00B7 Medium Espresso", "50.00 kg green",
                                                "41.00 kg roasted", kCatchFlowerUnset};
        QTest::newRow("HNY-EXT") << int(Honey)
                                 << QStringList{"", "80.00 kg comb", "60.00 kg honey", kCatchFlowerUnset,
                                                "450.00"};
    }
    void theFormOpensAsTheShopNeedsIt()
    {
        QFETCH(int, which);
        QFETCH(QStringList, form);
        InventoryFixture f;
        QVERIFY(f.open());
        // Nothing is typed or pressed; the check covers the state straight after opening.
        inRegister(f, which, [&](QDialog* d) { QCOMPARE(formAsShown(d), form); });
    }
};

ZUVENIKA_TEST_MAIN(TstCatchFlowerCoffeeHoney)
#include "tst_catchflowercoffeehoney.moc"
