// The serial / IMEI ledger: pasted serials registered once each, the ledger limited to the row's
// item, the warranty cell and the lookup's answer around the warranty date, an unknown status,
// the stock the registration adds (or not), and the rights registration and stock need.
#include "TestRegistry.h"
#include "InventoryFixture.h"
#include "RawSqlite.h"
#include "StockDialogDriver.h"

#include "pages/inventory/SerialWarrantyDialog.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Joins the five columns of each row into one string, such as "P-1 | Phone | IN STOCK | Received
// 2026-03-10 | 12 mos", so one comparison covers a whole row. Column 2 is a widget and not an
// item, so its text is gathered from the labels inside it.
QStringList ledgerRows(QDialog* d)
{
    auto* t = d->findChild<QTableWidget*>();
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r) {
        QString chipText;
        for (QLabel* l : t->cellWidget(r, 2)->findChildren<QLabel*>())
            chipText += l->text();
        out << QStringList{t->item(r, 0)->text(), t->item(r, 1)->text(), chipText.trimmed(), t->item(r, 3)->text(),
                           t->item(r, 4)->text()}
                   .join(" | ");
    }
    return out;
}

// Counts the stock adjustments among the audit entries fetched, at most 50, which is ample for a
// store made fresh for each row. Each comparison adds 0 or 1.
int serialStockEvents(VaultCore& db)
{
    int n = 0;
    for (const SecurityAuditEvent& e : db.getSecurityAuditLog(InventoryFixture::kTenant, 50))
        n += e.event_type == QLatin1String("stock_adjust");
    return n;
}

} // namespace

// The tests drive the dialog's own methods and read its widgets, then check the store once it has
// closed; the warranty texts come from static functions and need no dialog.
class TstSerialLedger : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;

    // A null item opens the ledger over all items, a given one limits it to that item. The cast
    // gives the body access to registerSerials and lookup.
    void withLedger(const InventoryItem* item, const std::function<void(SerialWarrantyDialog*)>& body)
    {
        QVERIFY(whileDialogShows([&] { f->page().openSerialWarrantyDialog(item); },
                                 [&](QDialog* d) { body(qobject_cast<SerialWarrantyDialog*>(d)); }));
    }
    // Calls registerSerials directly and not through the button, so it also runs when the role has
    // the controls disabled; registrationRights depends on that.
    void paste(SerialWarrantyDialog* d, const QString& text, bool addToStock)
    {
        d->findChild<QPlainTextEdit*>()->setPlainText(text);
        d->findChild<QCheckBox*>()->setChecked(addToStock);
        d->registerSerials();
    }

private slots:
    // Runs before every data row, so stock starts at 50 and no serial is registered yet.
    void init()
    {
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
    }
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    // Two unique serials raise the stock from 50 to 52 but write one audit event for the whole
    // paste, not one per serial. The item becomes serial-tracked only when the units are added to
    // stock.
    void registration_data()
    {
        QTest::addColumn<bool>("addToStock");
        QTest::addColumn<double>("stock");
        QTest::addColumn<int>("events");
        QTest::addColumn<bool>("tracked");
        QTest::newRow("added to stock") << true << 52.0 << 1 << true;
        QTest::newRow("stock left alone") << false << 50.0 << 0 << false;
    }
    void registration()
    {
        QFETCH(bool, addToStock);
        const InventoryItem phone = f->item("Phone", 15000);
        withLedger(&phone, [&](SerialWarrantyDialog* d) {
            // Commas, semicolons and line breaks all separate, blanks are trimmed and empty pieces
            // dropped. That leaves IMEI-1, IMEI-2, IMEI-2 and imei-1; the repeat goes, and so does
            // the last one since case is ignored, which makes 2.
            paste(d, "IMEI-1, IMEI-2;IMEI-2\n imei-1 \n;;", addToStock);
            QCOMPARE(toastTextsOn(d), (QStringList{"Serials Registered", "Added 2 unique Serial / IMEI unit(s) into stock."}));
            QCOMPARE(d->findChild<QTableWidget*>()->rowCount(), 2);
            // The field is emptied after a successful registration, so a second press cannot send
            // the same serials again.
            QVERIFY(d->findChild<QPlainTextEdit*>()->toPlainText().isEmpty());
        });
        // QTEST compares with the data column of that name. The item is read back from the store,
        // as the phone held here is a copy from before the registration.
        QTEST(f->stored(phone.id).stock_qty, "stock");
        QTEST(serialStockEvents(f->store()), "events");
        QTEST(f->stored(phone.id).track_serials, "tracked");
        // The page shows the raised stock once the ledger closes.
        QCOMPARE(f->a().model()->itemAt(0)->stock_qty, f->stored(phone.id).stock_qty);
    }

    void onlySeparatorsRegisterNothing()
    {
        const InventoryItem phone = f->item("Phone", 15000);
        withLedger(&phone, [&](SerialWarrantyDialog* d) {
            // Every piece is empty after trimming, so nothing is written and no toast appears, not
            // even a warning.
            paste(d, " ,;\n ", true);
            QVERIFY(toastTextsOn(d).isEmpty());
        });
        QVERIFY(f->store().getSerialUnits(InventoryFixture::kTenant, phone.id, QString()).isEmpty());
    }

    void ledgerListsTheRowsItem()
    {
        const InventoryItem phone = f->item("Phone", 15000);
        const InventoryItem radio = f->item("Radio", 3000);
        // The last argument leaves the stock alone, which is why the item list below still shows
        // 50 pcs after a unit is registered.
        QCOMPARE(f->store().registerSerialUnits(InventoryFixture::kTenant, phone.id, "", {"P-1"}, 12, false), 1);
        QCOMPARE(f->store().registerSerialUnits(InventoryFixture::kTenant, radio.id, "", {"R-1"}, 0, false), 1);
        // Written straight into the table to give the unit a status the ledger does not know. It
        // must then show as SOLD, with its warranty EXPIRED although 2026-12-31 is still ahead.
        RawSqlite(f->dbPath()).exec("UPDATE product_serials SET status = 'returned', sold_doc_number = 'INV-9', "
                                    "warranty_expires_at = '2026-12-31' WHERE serial_number = 'R-1';");
        withLedger(&phone, [](SerialWarrantyDialog* d) {
            QCOMPARE(ledgerRows(d), QStringList{"P-1 | Phone | IN STOCK | Received 2026-03-10 | 12 mos"});
            QCOMPARE(d->findChild<QComboBox*>()->currentText(), QStringLiteral("Phone  (Stock: 50 pcs)"));
        });
        withLedger(nullptr, [](SerialWarrantyDialog* d) {
            // Both items' units are listed; the check looks for the row anywhere, so it does not
            // depend on the ledger's order.
            QCOMPARE(ledgerRows(d).size(), 2);
            QVERIFY2(ledgerRows(d).contains("R-1 | Radio | SOLD | INV-9 | EXPIRED (2026-12-31)"),
                     qPrintable(ledgerRows(d).join('\n')));
        });
    }

    // Today is 2026-03-10.
    void warrantyAroundItsDate_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("expires");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("answer");
        // The middle of every answer: %1 takes the document and %2 the customer part, and each row
        // appends its own warranty wording.
        const QString sold = QStringLiteral(" \u2014 Phone \u2022 Sold on %1 (2026-01-10)%2 \u2022 Warranty: ");
        // From 2026-03-10 to 2026-03-13 is 3 days. The expiry carries a time here, and only its
        // date part may appear in the texts.
        QTest::newRow("3 days ahead") << "sold" << "2026-03-13T00:00:00Z" << "INV-7" << "ACTIVE (3d left \u00B7 2026-03-13)"
                                      << "#059669"
                                      << "\u2713 UNDER ACTIVE WARRANTY" + sold.arg("INV-7", " to Amina")
                                             + "3 days remaining (expires 2026-03-13)";
        // The expiry date itself is still covered, with 0 days left; the warranty ends on the
        // following day, as the next row shows.
        QTest::newRow("on the date") << "sold" << "2026-03-10" << "INV-7" << "ACTIVE (0d left \u00B7 2026-03-10)"
                                     << "#059669"
                                     << "\u2713 UNDER ACTIVE WARRANTY" + sold.arg("INV-7", " to Amina")
                                            + "0 days remaining (expires 2026-03-10)";
        QTest::newRow("the day after") << "sold" << "2026-03-09" << "INV-7" << "EXPIRED (2026-03-09)" << "#DC2626"
                                       << "\u26A0 WARRANTY EXPIRED / NONE" + sold.arg("INV-7", " to Amina")
                                              + "Expired on 2026-03-09";
        // Without an expiry date the cell falls back to the months on the unit, with no colour,
        // and the answer says None. An empty document number reads as POS.
        QTest::newRow("no date, sold at the till")
            << "sold" << "" << "" << "12 mos" << ""
            << "\u26A0 WARRANTY EXPIRED / NONE" + sold.arg("POS", " to Amina") + "None";
        QTest::newRow("unknown status") << "returned" << "2026-12-31" << "INV-7" << "EXPIRED (2026-12-31)" << "#DC2626"
                                        << "\u26A0 WARRANTY EXPIRED / NONE" + sold.arg("INV-7", " to Amina")
                                               + "Expired on 2026-12-31";
    }
    void warrantyAroundItsDate()
    {
        QFETCH(QString, status);
        QFETCH(QString, expires);
        QFETCH(QString, document);
        // Built in memory, because both functions work from the record alone and read nothing from
        // the store.
        SerialUnitRecord unit;
        unit.item_name = "Phone";
        unit.serial_number = "IMEI-1";
        unit.status = status;
        unit.warranty_months = 12;
        unit.warranty_expires_at = expires;
        unit.sold_doc_number = document;
        unit.sold_at = "2026-01-10T08:00:00Z";
        unit.customer_name = "Amina";
        // warrantyCell fills this through the pointer, so the call has to come before the colour
        // is compared.
        QString colour;
        QTEST(SerialWarrantyDialog::warrantyCell(unit, &colour), "cell");
        QTEST(colour, "colour");
        QString style;
        QTEST(SerialWarrantyDialog::lookupAnswer(&unit, "IMEI-1", &style), "answer");
        // The answer is green exactly when the cell is, so the two cannot disagree about cover. In
        // the row without a date the colour is empty and the answer must not be green.
        QCOMPARE(style.contains("#059669"), colour == QLatin1String("#059669"));
    }

    void lookupInTheDialog()
    {
        const InventoryItem phone = f->item("Phone", 15000);
        QCOMPARE(f->store().registerSerialUnits(InventoryFixture::kTenant, phone.id, "", {"IMEI-9"}, 6, false), 1);
        withLedger(nullptr, [](SerialWarrantyDialog* d) {
            auto* field = d->findChild<QLineEdit*>();
            // Found before the first lookup, since the lookup replaces the very text it is found
            // by; the pointer stays good for the later answers.
            QLabel* result = labelWith(d, "Scan any Serial");
            QVERIFY(result);
            // Typed with blanks and in lower case, it must still find IMEI-9, and the answer shows
            // the serial as stored.
            field->setText(" imei-9 ");
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(result->text(), QStringLiteral("\u2713 IN STOCK \u2014 Phone (SN/IMEI: IMEI-9 \u2022 6 months warranty on sale)"));
            field->setText("X-1");
            // The first lookup went through the Return key; this one calls the slot itself, so
            // both ways in are covered.
            d->lookup();
            QCOMPARE(result->text(), QStringLiteral("\u2717 Serial / IMEI \"X-1\" was not found in this shop's vault."));
            QVERIFY(result->styleSheet().contains("#DC2626"));
        });
    }

    // Registering needs the catalogue, adding to stock the stock adjustments, each checked as it runs.
    void registrationRights_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("buttonEnabled");
        QTest::addColumn<bool>("boxEnabled");
        QTest::addColumn<int>("units");
        QTest::newRow("catalog view-only") << "inventory.catalog" << false << false << 0;
        // This role may register serials, but a paste that also asks for stock is refused as a
        // whole: 0 units, not one unit without stock.
        QTest::newRow("stock view-only") << "inventory.stock_adjust" << true << false << 0;
    }
    void registrationRights()
    {
        QFETCH(QString, key);
        QFETCH(int, units);
        const InventoryItem phone = f->item("Phone", 15000);
        QVERIFY(f->operateAs({{key, AccessLevel::ViewOnly}}));
        withLedger(&phone, [&](SerialWarrantyDialog* d) {
            // The caption is matched in full, including its two leading spaces. If no button
            // matched, the loop would check nothing and the test would still pass this point.
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("  Register Serials into Stock"))
                    QTEST(b->isEnabled(), "buttonEnabled");
            QTEST(d->findChild<QCheckBox*>()->isEnabled(), "boxEnabled");
            // With stock view-only the box must start unticked, so the role's ordinary
            // registration does not ask for stock it may not change. The catalogue case is exempt.
            QVERIFY(!d->findChild<QCheckBox*>()->isChecked() || key == QLatin1String("inventory.catalog"));
            paste(d, "IMEI-1", true); // forced past the disabled controls: the write checks again
            QCOMPARE(toastTextsOn(d), (QStringList{"Restricted", "Your role can view these records but not change them."}));
        });
        // Checked in the store as well as by the toast: a refusal must leave neither a serial nor
        // a changed stock of 50 behind.
        QCOMPARE(int(f->store().getSerialUnits(InventoryFixture::kTenant, phone.id, QString()).size()), units);
        QCOMPARE(f->stored(phone.id).stock_qty, 50.0);
    }
};

ZUVENIKA_TEST_MAIN(TstSerialLedger)
#include "tst_serialledger.moc"
