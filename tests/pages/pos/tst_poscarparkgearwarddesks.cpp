// The car park barrier, studio gear rental and ward admission desks of the sale screen on the real
// page and store: an exit billed by its tariff and receipted, a kit checked out against its deposit
// and returned clean from its row, a patient admitted on a deposit and discharged from the row with
// the bill settled; each refusal the store's text under the desk's own title, nothing changed.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "../industry/IndustryDialogDriver.h"

#include "store/families/industry/CarParkBarrierTicket.h"
#include "store/families/industry/MedicalWardAdmissionStay.h"
#include "store/families/industry/StudioGearRentalCheckout.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QSignalSpy>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

enum CarParkGearWardDesk { CarPark, StudioGear, Ward };

struct CarParkGearWardShape
{
    const char* title;
    void (PosPage::*open)();
    const char* key; // the stored list's key, before the tenant
};

const CarParkGearWardShape kCarParkGearWardShapes[] = {
    {"Commercial Car Park, Valet & Monthly Season Ticket Barrier Desk (PRK-TKT)",
     &PosPage::openCarParkBarrierDeskDialog, "car_park_barrier_tickets_"},
    {"Film, Photography & Sound Studio Gear Rental Kit & Deposit Return (STU-GER)", &PosPage::openStudioGearRentalDialog,
     "studio_gear_rentals_"},
    {"Private Medical Ward Bed-Days, Theatre Consumables & Discharge Clearance (WRD-ADM)",
     &PosPage::openMedicalWardAdmissionsDialog, "medical_ward_admissions_"},
};

void inCarParkGearWardDesk(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
{
    const CarParkGearWardShape& s = kCarParkGearWardShapes[desk];
    inDeskDialog(QString::fromUtf8(s.title), act, [&f, &s] { (f.page().*s.open)(); });
}

QString carParkGearWardStored(PosFixture& f, int desk)
{
    return f.store().getSecret(QString::fromUtf8(kCarParkGearWardShapes[desk].key) + PosFixture::kTenant);
}

// The form row as typed: the line edits, the list's choice, then the number boxes left to right.
struct CarParkGearWardForm
{
    QStringList texts;
    int choice = -1;
    QList<double> numbers;

    static CarParkGearWardForm of(QDialog* d)
    {
        CarParkGearWardForm out;
        for (QLineEdit* e : inputs<QLineEdit>(d))
            out.texts << e->text();
        if (!inputs<QComboBox>(d).isEmpty())
            out.choice = inputs<QComboBox>(d)[0]->currentIndex();
        for (QAbstractSpinBox* b : inputs<QAbstractSpinBox>(d))
            out.numbers << (qobject_cast<QSpinBox*>(b) ? qobject_cast<QSpinBox*>(b)->value()
                                                       : qobject_cast<QDoubleSpinBox*>(b)->value());
        return out;
    }
    void into(QDialog* d) const
    {
        const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
        for (int i = 0; i < texts.size(); ++i)
            edits[i]->setText(texts[i]);
        if (choice >= 0)
            inputs<QComboBox>(d)[0]->setCurrentIndex(choice);
        const QList<QAbstractSpinBox*> boxes = inputs<QAbstractSpinBox>(d);
        for (int i = 0; i < numbers.size(); ++i) {
            if (auto* whole = qobject_cast<QSpinBox*>(boxes[i]))
                whole->setValue(int(numbers[i]));
            else
                qobject_cast<QDoubleSpinBox*>(boxes[i])->setValue(numbers[i]);
        }
    }
    bool operator==(const CarParkGearWardForm&) const = default;
};

int carParkGearWardDocuments(PosFixture& f)
{
    return int(f.store().getNewestDocuments(PosFixture::kTenant, 100).size());
}

} // namespace

Q_DECLARE_METATYPE(CarParkGearWardForm)

class TstPosCarParkGearWardDesks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // What each desk opens with: the inputs left to right with their texts, ranges and starting
    // values (none of them a measurement a gate tests, so every number starts at its value).
    void eachDeskOpensOnItsForm_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QStringList>("placeholders");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QStringList>("boxes"); // each as "prefix|suffix|minimum|maximum|value"
        QTest::addColumn<QString>("button");
        QTest::newRow("PRK-TKT") << int(CarPark) << QStringList{"Vehicle Plate (e.g. KDN 882L)"} << QStringList{""}
                                 << QStringList{"Hourly Visitor Tariff=hourly_visitor",
                                                "Lost Ticket Penalty=lost_ticket_penalty",
                                                "Monthly Season Pass=monthly_season_pass"}
                                 << QStringList{"| hrs|0.5|240|3.5", "Rate/hr: ||10|5000|100"}
                                 << "  Open Barrier && Receipt";
        QTest::newRow("STU-GER") << int(StudioGear) << QStringList{"Production Crew / Client Name", ""}
                                 << QStringList{"", "Sony FX6 + 24-70 GM II + Aputure 600d"} << QStringList{}
                                 << QStringList{"| days|1|90|3", "Rate/d: ||500|500000|18000",
                                                "Dep Hold: ||0|1000000|30000"}
                                 << "  Checkout Kit && Receipt";
        QTest::newRow("WRD-ADM") << int(Ward) << QStringList{"Patient Full Name", ""}
                                 << QStringList{"", "Surgical Wing \u00B7 Bed B-04"} << QStringList{}
                                 << QStringList{"Bed/d: ||500|200000|6500", "Deposit: ||0|2000000|15000"}
                                 << "  Admit && Receipt Deposit";
    }
    void eachDeskOpensOnItsForm()
    {
        QFETCH(int, desk);
        QFETCH(QStringList, placeholders);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, choices);
        QFETCH(QStringList, boxes);
        QFETCH(QString, button);
        PosFixture f;
        QVERIFY(f.open());
        inCarParkGearWardDesk(f, desk, [&](QDialog* d) {
            QStringList shownPlaceholders, shownTexts;
            for (QLineEdit* e : inputs<QLineEdit>(d)) {
                shownPlaceholders << e->placeholderText();
                shownTexts << e->text();
            }
            QCOMPARE(shownPlaceholders, placeholders);
            QCOMPARE(shownTexts, texts);
            QStringList shownChoices;
            for (QComboBox* c : inputs<QComboBox>(d)) {
                QCOMPARE(c->currentIndex(), 0);
                for (int i = 0; i < c->count(); ++i)
                    shownChoices << c->itemText(i) + u'=' + c->itemData(i).toString();
            }
            QCOMPARE(shownChoices, choices);
            QStringList shownBoxes;
            for (QAbstractSpinBox* b : inputs<QAbstractSpinBox>(d)) {
                if (auto* whole = qobject_cast<QSpinBox*>(b))
                    shownBoxes << QStringLiteral("%1|%2|%3|%4|%5").arg(whole->prefix(), whole->suffix()).arg(whole->minimum())
                                      .arg(whole->maximum()).arg(whole->value());
                else if (auto* number = qobject_cast<QDoubleSpinBox*>(b))
                    shownBoxes << QStringLiteral("%1|%2|%3|%4|%5").arg(number->prefix(), number->suffix())
                                      .arg(number->minimum(), 0, 'g', 10).arg(number->maximum(), 0, 'g', 10)
                                      .arg(number->value(), 0, 'g', 10);
            }
            QCOMPARE(shownBoxes, boxes);
            QCOMPARE(primaryButton(d)->text(), button);
        });
    }

    // The worked values of each desk stored and shown: the barrier fee of each tariff (every started
    // hour, at least one; the fixed fees whatever the hours), the plate in upper case, a kit's days
    // at its rate with the deposit as held, a ward bed's stay of four days with the theatre and
    // nursing fees; the receipt the toast names is the one the row shows and bills what it shows.
    // Only the first name is emptied for the next record.
    void eachDeskStoresItsWorkedValues_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<CarParkGearWardForm>("form");
        QTest::addColumn<QStringList>("cells"); // columns 1 on, "%doc" the receipt's number
        QTest::addColumn<QString>("toastTitle");
        QTest::addColumn<QString>("toastDetail");
        QTest::addColumn<double>("billed"); // the receipt's total; 0: no receipt
        const QString barrier = QStringLiteral("Barrier Opened \u2014 PRK-TKT-0001");
        const QString kit = QStringLiteral("Kit Checked Out \u2014 STU-GER-0001");
        const QString admitted = QStringLiteral("Patient Admitted \u2014 WRD-ADM-0001");
        QTest::newRow("half an hour billed as one") << int(CarPark) << "KES"
            << CarParkGearWardForm{{"KDN 882L"}, 0, {0.5, 100}}
            << QStringList{"KDN 882L \u00B7 hourly_visitor", "0.5 hrs", "KES 100", "\u2713 %doc"} << barrier
            << "Receipt %doc" << 100.0;
        QTest::newRow("3.5 hours rounded up") << int(CarPark) << "KES"
            << CarParkGearWardForm{{"KDN 882L"}, 0, {3.5, 100}}
            << QStringList{"KDN 882L \u00B7 hourly_visitor", "3.5 hrs", "KES 400", "\u2713 %doc"} << barrier
            << "Receipt %doc" << 400.0;
        QTest::newRow("240 hours at 5,000") << int(CarPark) << "KES"
            << CarParkGearWardForm{{"KDN 882L"}, 0, {240, 5000}}
            << QStringList{"KDN 882L \u00B7 hourly_visitor", "240.0 hrs", "KES 1,200,000", "\u2713 %doc"} << barrier
            << "Receipt %doc" << 1200000.0;
        QTest::newRow("lost ticket whatever the hours") << int(CarPark) << "KES"
            << CarParkGearWardForm{{"KDN 882L"}, 1, {12.25, 300}}
            << QStringList{"KDN 882L \u00B7 lost_ticket_penalty", "12.3 hrs", "KES 1,000", "\u2713 %doc"} << barrier
            << "Receipt %doc" << 1000.0;
        QTest::newRow("season pass whatever the hours") << int(CarPark) << "UGX"
            << CarParkGearWardForm{{"KDN 882L"}, 2, {240, 5000}}
            << QStringList{"KDN 882L \u00B7 monthly_season_pass", "240.0 hrs", "UGX 6,500", "\u2713 %doc"} << barrier
            << "Receipt %doc" << 6500.0;
        QTest::newRow("plate trimmed, upper case") << int(CarPark) << "KES"
            << CarParkGearWardForm{{" kdg 123a "}, 0, {3.5, 100}}
            << QStringList{"KDG 123A \u00B7 hourly_visitor", "3.5 hrs", "KES 400", "\u2713 %doc"} << barrier
            << "Receipt %doc" << 400.0;
        QTest::newRow("3 days at 18,000") << int(StudioGear) << "KES"
            << CarParkGearWardForm{{"  Savannah Films ", "Sony FX6 + 24-70 GM II + Aputure 600d"}, -1, {3, 18000, 30000}}
            << QStringList{"Savannah Films \u00B7 Sony FX6 + 24-70 GM II + Aputure 600d", "KES 54,000", "KES 30,000",
                           "Checked Out", ""}
            << kit << "Receipt %doc" << 84000.0; // the rental and the deposit held
        QTest::newRow("a day, no deposit, own kit") << int(StudioGear) << "TZS"
            << CarParkGearWardForm{{"Savannah Films", " Zoom F8n recorder "}, -1, {1, 500, 0}}
            << QStringList{"Savannah Films \u00B7 Zoom F8n recorder", "TZS 500", "TZS 0", "Checked Out", ""} << kit
            << "Receipt %doc" << 500.0;
        QTest::newRow("6,500 a day") << int(Ward) << "KES"
            << CarParkGearWardForm{{" Grace Njeri ", "Surgical Wing \u00B7 Bed B-04"}, -1, {6500, 15000}}
            << QStringList{"Grace Njeri \u00B7 Surgical Wing \u00B7 Bed B-04", "KES 15,000", "KES 58,000", "Admitted", ""}
            << admitted << "Deposit %doc" << 15000.0;
        QTest::newRow("no deposit, no receipt") << int(Ward) << "KES"
            << CarParkGearWardForm{{"Grace Njeri", "Maternity \u00B7 Bed M-2"}, -1, {9000, 0}}
            << QStringList{"Grace Njeri \u00B7 Maternity \u00B7 Bed M-2", "KES 0", "KES 68,000", "Admitted", ""}
            << admitted << "Deposit " << 0.0;
        QTest::newRow("a deposit rounded to the shilling") << int(Ward) << "KES"
            << CarParkGearWardForm{{"Grace Njeri", "Surgical Wing \u00B7 Bed B-04"}, -1, {6500, 1234567.6}}
            << QStringList{"Grace Njeri \u00B7 Surgical Wing \u00B7 Bed B-04", "KES 1,234,568", "KES 58,000", "Admitted",
                           ""}
            << admitted << "Deposit %doc" << 1234567.6;
    }
    void eachDeskStoresItsWorkedValues()
    {
        QFETCH(int, desk);
        QFETCH(QString, currency);
        QFETCH(CarParkGearWardForm, form);
        QFETCH(QStringList, cells);
        QFETCH(QString, toastTitle);
        QFETCH(QString, toastDetail);
        QFETCH(double, billed);
        PosFixture f;
        QVERIFY(f.open(currency));
        inCarParkGearWardDesk(f, desk, [&](QDialog* d) {
            form.into(d);
            const QStringList toast = press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            const QList<FinancialDocument> docs = f.store().getNewestDocuments(PosFixture::kTenant, 10);
            QCOMPARE(docs.size(), billed > 0 ? 1 : 0);
            const QString doc = docs.isEmpty() ? QString() : docs[0].doc_number;
            if (billed > 0) {
                QVERIFY(doc.startsWith(QStringLiteral("RCP-")));
                QCOMPARE(docs[0].grand_total, billed);
            }
            QCOMPARE(toast, (QStringList{toastTitle, QString(toastDetail).replace(QStringLiteral("%doc"), doc)}));
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), toastTitle.mid(toastTitle.indexOf(u'\u2014') + 2));
            for (int c = 0; c < cells.size(); ++c)
                QCOMPARE(cellText(t, 0, c + 1), QString(cells[c]).replace(QStringLiteral("%doc"), doc));
            // The rows that take a further step offer its button.
            if (desk != CarPark)
                QCOMPARE(rowButtonTexts(t, 0, 5, false),
                         QStringList{desk == StudioGear ? "Clean Return" : "Clear & Discharge"});
            CarParkGearWardForm kept = form;
            kept.texts[0].clear();
            QCOMPARE(CarParkGearWardForm::of(d), kept);
        });
        if (desk == CarPark)
            QCOMPARE(f.store().getCarParkBarrierTickets(PosFixture::kTenant).at(0).vehicle_plate_number,
                     cells[0].section(QStringLiteral(" \u00B7 "), 0, 0));
        else if (desk == Ward)
            QCOMPARE(f.store().getMedicalWardAdmissions(PosFixture::kTenant).at(0).currency, currency);
        else
            QCOMPARE(f.store().getStudioGearRentals(PosFixture::kTenant).at(0).currency, currency);
    }

    // A refusal is the store's text under the desk's title: nothing stored, receipted, audited or
    // told, the list as it was and every input keeping what was typed.
    void aRefusalChangesNothing_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<CarParkGearWardForm>("form");
        QTest::addColumn<QStringList>("toast");
        const QStringList barrier{"Barrier Blocked", "Enter vehicle plate number and valid parking tariff."};
        const QStringList checkout{"Checkout Blocked",
                                   "Enter production client name, serialized gear kit, rental days, and daily rate."};
        const QStringList admission{"Admission Blocked", "Enter patient name, ward/bed label, and daily bed tariff."};
        QTest::newRow("no plate") << int(CarPark) << CarParkGearWardForm{{""}, 1, {7, 250}} << barrier;
        QTest::newRow("blanks for a plate") << int(CarPark) << CarParkGearWardForm{{"   "}, 0, {7, 250}} << barrier;
        QTest::newRow("no client") << int(StudioGear) << CarParkGearWardForm{{" ", "Zoom F8n"}, -1, {5, 900, 100}}
                                   << checkout;
        QTest::newRow("no kit") << int(StudioGear) << CarParkGearWardForm{{"Savannah Films", ""}, -1, {5, 900, 100}}
                                << checkout;
        QTest::newRow("no patient") << int(Ward) << CarParkGearWardForm{{"", "Bed 9"}, -1, {800, 100}} << admission;
        QTest::newRow("no ward bed") << int(Ward) << CarParkGearWardForm{{"Grace Njeri", "  "}, -1, {800, 100}}
                                     << admission;
    }
    void aRefusalChangesNothing()
    {
        QFETCH(int, desk);
        QFETCH(CarParkGearWardForm, form);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        inCarParkGearWardDesk(f, desk, [&](QDialog* d) {
            inputs<QLineEdit>(d)[0]->setText(QStringLiteral("First Record KDA 1"));
            press(d); // one record stored first, with the defaults
            const QString before = carParkGearWardStored(f, desk);
            QVERIFY(!before.isEmpty());
            const int documents = carParkGearWardDocuments(f);
            const int audited = int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size());
            const QString firstRow = cellText(registerTable(d), 0, 1);
            form.into(d);
            QSignalSpy changed(&f.store(), &VaultDatabase::dataChanged);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(carParkGearWardStored(f, desk), before);
            QCOMPARE(changed.count(), 0);
            QCOMPARE(carParkGearWardDocuments(f), documents);
            QCOMPARE(int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size()), audited);
            QCOMPARE(rowCount(registerTable(d)), 1);
            QCOMPARE(cellText(registerTable(d), 0, 1), firstRow);
            QCOMPARE(CarParkGearWardForm::of(d), form);
        });
    }

    // A row's button settles its own record, not the newest: a kit's return releases the whole
    // deposit and posts nothing; a discharge bills four days with the theatre and nursing fees less
    // the deposit, or records that the deposit covered it. The finished row shows its texts and no
    // button; the other row keeps its own.
    void aRowButtonSettlesItsOwnRecord_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<QStringList>("toast"); // "%doc" the settlement's number
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("settled");
        QTest::addColumn<double>("billed"); // the settlement's total; 0: none issued
        QTest::addColumn<double>("refunded"); // the deposit paid back on a credit note ("%note"); 0: none
        QTest::newRow("clean return") << int(StudioGear) << 30000.0
                                      << QStringList{"Gear Kit Returned Clean", "Full security deposit refunded on %note"}
                                      << "\u2713 Refund 30,000" << "\u2713 CLEAN-REFUND" << 0.0 << 30000.0;
        QTest::newRow("clean return, large deposit") << int(StudioGear) << 1000000.0
                                      << QStringList{"Gear Kit Returned Clean", "Full security deposit refunded on %note"}
                                      << "\u2713 Refund 1,000,000" << "\u2713 CLEAN-REFUND" << 0.0 << 1000000.0;
        QTest::newRow("discharge on a receipt") << int(Ward) << 15000.0
                                                << QStringList{"Patient Discharged & Cleared", "Final Settlement %doc"}
                                                << "\u2713 By Attending Clinician" << "\u2713 %doc" << 43000.0 << 0.0;
        QTest::newRow("discharge covered by the deposit")
            << int(Ward) << 58000.0 << QStringList{"Patient Discharged & Cleared", "Final Settlement "}
            << "\u2713 By Attending Clinician" << "\u2713 COVERED-BY-DEPOSIT" << 0.0 << 0.0;
    }
    void aRowButtonSettlesItsOwnRecord()
    {
        QFETCH(int, desk);
        QFETCH(double, deposit);
        QFETCH(QStringList, toast);
        QFETCH(QString, status);
        QFETCH(QString, settled);
        QFETCH(double, billed);
        QFETCH(double, refunded);
        const QString button = desk == StudioGear ? QStringLiteral("Clean Return") : QStringLiteral("Clear & Discharge");
        const QString open = desk == StudioGear ? QStringLiteral("Checked Out") : QStringLiteral("Admitted");
        PosFixture f;
        QVERIFY(f.open());
        inCarParkGearWardDesk(f, desk, [&](QDialog* d) {
            inputs<QDoubleSpinBox>(d).last()->setValue(deposit);
            inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Older Record"));
            press(d);
            inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Newer Record"));
            press(d);
            const int documents = carParkGearWardDocuments(f);
            QTableView* t = registerTable(d);
            QVERIFY(cellText(t, 1, 1).startsWith(QStringLiteral("Older Record")));
            QStringList shown = pressRowReadToast(d, 1, 5, button);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(carParkGearWardDocuments(f), documents + (billed > 0 ? 1 : 0) + (refunded > 0 ? 1 : 0));
            // The older record's settlement, as stored.
            const QString doc = desk == Ward
                ? f.store().getMedicalWardAdmissions(PosFixture::kTenant).at(1).discharge_settlement_doc
                : f.store().getStudioGearRentals(PosFixture::kTenant).at(1).settlement_doc_number;
            if (billed > 0) {
                QVERIFY(doc.startsWith(QStringLiteral("RCP-")));
                const QList<FinancialDocument> docs = f.store().getNewestDocuments(PosFixture::kTenant, 10);
                const auto issued = std::find_if(docs.begin(), docs.end(),
                                                 [&doc](const FinancialDocument& x) { return x.doc_number == doc; });
                QVERIFY(issued != docs.end());
                QCOMPARE(issued->grand_total, billed);
            }
            QString note;
            if (refunded > 0) {
                note = f.store().getStudioGearRentals(PosFixture::kTenant).at(1).deposit_refund_doc;
                FinancialDocument refund;
                QVERIFY(f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("credit_note"), note, &refund));
                QCOMPARE(refund.grand_total, refunded);
            }
            for (QString& s : toast)
                s.replace(QStringLiteral("%doc"), doc).replace(QStringLiteral("%note"), note);
            QCOMPARE(shown, toast);
            QCOMPARE(rowCount(t), 2);
            QVERIFY(cellText(t, 1, 1).startsWith(QStringLiteral("Older Record")));
            QCOMPARE(cellText(t, 1, 4), status);
            QCOMPARE(cellText(t, 1, 5), QString(settled).replace(QStringLiteral("%doc"), doc));
            QCOMPARE(rowButtonTexts(t, 1, 5, false), QStringList());
            QCOMPARE(cellText(t, 0, 4), open);
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{button});
        });
    }

    // The record settled meanwhile from another desk: the button still showing says the record
    // changed, nothing is written again, and the row shows the settlement with no button left.
    void aSecondSettlementSaysTheRecordChanged_data()
    {
        QTest::addColumn<int>("desk");
        QTest::newRow("STU-GER") << int(StudioGear);
        QTest::newRow("WRD-ADM") << int(Ward);
    }
    void aSecondSettlementSaysTheRecordChanged()
    {
        QFETCH(int, desk);
        const QString button = desk == StudioGear ? QStringLiteral("Clean Return") : QStringLiteral("Clear & Discharge");
        PosFixture f;
        QVERIFY(f.open());
        inCarParkGearWardDesk(f, desk, [&](QDialog* d) {
            inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Grace Njeri"));
            press(d);
            // The other desk, open on the same list, settles the record first.
            inCarParkGearWardDesk(f, desk, [&](QDialog* other) {
                QVERIFY(!pressRowReadToast(other, 0, 5, button).isEmpty());
                QVERIFY(!newestToastIsWarningOn(other->window()));
            });
            const QString before = carParkGearWardStored(f, desk);
            const int documents = carParkGearWardDocuments(f);
            QSignalSpy changed(&f.store(), &VaultDatabase::dataChanged);
            QCOMPARE(pressRowReadToast(d, 0, 5, button), recordChangedToast());
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(carParkGearWardStored(f, desk), before);
            QCOMPARE(carParkGearWardDocuments(f), documents);
            QCOMPARE(changed.count(), 0);
            QCOMPARE(rowButtonTexts(registerTable(d), 0, 5, false), QStringList());
        });
    }
};

ZUVENIKA_TEST_MAIN(TstPosCarParkGearWardDesks)
#include "tst_poscarparkgearwarddesks.moc"
