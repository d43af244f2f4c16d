// The hotel folio desk of the sale screen on the real page and store: a guest checked in against a
// receipted deposit, audited night by night with the room charges, and checked out with one receipt
// for what is still due, paid the way the form shows at the click; a folio's stay read as the
// store keeps it; a step on a folio closed elsewhere said to be refused, changing nothing.
#include "../../../industry/IndustryDialogDriver.h"
#include "../../PosFixture.h"
#include "TestRegistry.h"

#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kHotelFolios = QStringLiteral("Hotel / Guest-House Room Folio, Night-Audit & Checkout (HTL-FOL)");
const QString kHotelFolioKey = QStringLiteral("hotel_room_folios_") + PosFixture::kTenant;
constexpr int kHotelFolioActions = 5;

void inHotelFolios(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kHotelFolios, act, [&f] { f.page().openHotelRoomFoliosDialog(); });
}

QStringList checkInHotelGuest(QDialog* d, const QString& room = QStringLiteral(" rm-104 "))
{
    inputShowing(d, "e.g. RM-104")->setText(room);
    inputShowing(d, "Guest Full Name")->setText(QStringLiteral(" Wanjiru Kamau "));
    inputShowing(d, "National ID / Passport #")->setText(QStringLiteral("A1234567"));
    return press(d);
}

HotelGuestRoomFolio storedHotelFolio(PosFixture& f, int at = 0)
{
    return faceOf<HospitalityVault>(f.whole()).getHotelRoomFolios(PosFixture::kTenant).at(at);
}

// Presses a row's painted button and reads the toast it left (title first, then detail); names the
// button instead when the row does not offer it.
QStringList pressHotelRowReadToast(QDialog* d, int row, const QString& text)
{
    clearToastsOn(d->window());
    if (!pressRowButton(registerTable(d), row, kHotelFolioActions, text, true))
        return {QStringLiteral("no button ") + text};
    QCoreApplication::processEvents();
    return toastTextsOn(d->window());
}

QStringList hotelRowButtons(QDialog* d, int row)
{
    return rowButtonTexts(registerTable(d), row, kHotelFolioActions, true);
}

FinancialDocument hotelReceipt(PosFixture& f, const QString& number)
{
    FinancialDocument receipt;
    if (!f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("receipt"), number, &receipt))
        qWarning("no receipt %s", qPrintable(number));
    return receipt;
}

} // namespace

class TstHotelRoomFolios : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // Checked in: the room kept in capitals, the deposit receipted and named; two night audits make
    // three nights with the room charges; the checkout receipt charges the stay less the deposit in
    // the way asked when Checkout is pressed, the prompt opening on the way the deposit was paid
    // (with nothing due nothing is asked, and the receipt keeps the deposit's way), and the row then
    // names it alone.
    void aGuestIsCheckedInAuditedAndCheckedOut_data()
    {
        QTest::addColumn<double>("deposit");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("gross");
        QTest::addColumn<double>("charged");
        QTest::addColumn<QStringList>("asked"); // the prompt's title, label and the way it opened on
        QTest::addColumn<QString>("receiptMethod");
        QTest::newRow("deposit, paid in cash")
            << 3000.0 << "Cash" << "KES 20,700 (Due: 17,700)" << 17700.0
            << QStringList{"Checkout \u2014 HTL-FOL-0001", "Balance due KES 17,700 (RM-104 \u2014 Wanjiru Kamau), paid by:",
                           "Bank Transfer"}
            << "Cash";
        QTest::newRow("no deposit, by bank transfer")
            << 0.0 << "Bank Transfer" << "KES 20,700 (Due: 20,700)" << 20700.0
            << QStringList{"Checkout \u2014 HTL-FOL-0001", "Balance due KES 20,700 (RM-104 \u2014 Wanjiru Kamau), paid by:",
                           "M-Pesa"}
            << "Bank Transfer";
        QTest::newRow("deposit above the stay, nothing asked")
            << 25000.0 << "Card" << "KES 20,700 (Due: 0)" << 0.0 << QStringList() << "Bank Transfer";
    }
    void aGuestIsCheckedInAuditedAndCheckedOut()
    {
        QFETCH(double, deposit);
        QFETCH(QString, mode);
        QFETCH(QString, gross);
        QFETCH(double, charged);
        QFETCH(QStringList, asked);
        QFETCH(QString, receiptMethod);
        PosFixture f;
        QVERIFY(f.open());
        inHotelFolios(f, [&](QDialog* d) {
            QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
            QCOMPARE(boxes.size(), 2);
            QCOMPARE(boxes[0]->prefix(), QStringLiteral("KES "));
            QCOMPARE(boxes[0]->value(), 6500.0);
            boxes[1]->setValue(deposit);
            // The deposit is taken by bank transfer.
            inputs<QComboBox>(d)[0]->setCurrentText(QStringLiteral("Bank Transfer"));
            const QStringList checkedIn = checkInHotelGuest(d);
            HotelGuestRoomFolio folio = storedHotelFolio(f);
            QCOMPARE(folio.room_number, QStringLiteral("RM-104"));
            QCOMPARE(folio.guest_full_name, QStringLiteral("Wanjiru Kamau"));
            QCOMPARE(folio.guest_id_or_passport, QStringLiteral("A1234567"));
            QCOMPARE(folio.deposit_paid, deposit);
            QCOMPARE(folio.deposit_receipt_number.isEmpty(), deposit <= 0);
            QCOMPARE(checkedIn, (QStringList{"Guest Checked In \u2014 HTL-FOL-0001",
                                             deposit > 0 ? "RM-104 \u00B7 Deposit Receipt " + folio.deposit_receipt_number
                                                         : QStringLiteral("RM-104")}));
            if (deposit > 0)
                QCOMPARE(hotelReceipt(f, folio.deposit_receipt_number).grand_total, deposit);
            for (const char* cleared : {"e.g. RM-104", "Guest Full Name", "National ID / Passport #"})
                QCOMPARE(inputShowing(d, cleared)->text(), QString());
            QCOMPARE(boxes[1]->value(), deposit);

            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("RM-104 \u2014 Wanjiru Kamau"));
            QCOMPARE(hotelRowButtons(d, 0),
                     (QStringList{"+1 Night / Charge", "Checkout"}));
            QStringList seen;
            answerPrompts({"1200"}, &seen);
            QCOMPARE(pressHotelRowReadToast(d, 0, QStringLiteral("+1 Night / Charge")),
                     (QStringList{"Night Audit Posted \u2014 HTL-FOL-0001", "RM-104"}));
            QCOMPARE(seen, (QStringList{"Night Audit & Room Service \u2014 RM-104",
                                        "Optional Restaurant / Laundry charge to add with +1 Night:", "0"}));
            answerPrompts({"0"}, nullptr);
            pressHotelRowReadToast(d, 0, QStringLiteral("+1 Night / Charge"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("3n \u00D7 6,500 = 19,500"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 1,200"));
            QCOMPARE(cellText(t, 0, 4), gross);

            // The way of paying is asked at the click; the form's list is the next guest's.
            inputs<QComboBox>(d)[0]->setCurrentText(QStringLiteral("Card"));
            seen.clear();
            answerPrompts({mode}, &seen);
            const QStringList out = pressHotelRowReadToast(d, 0, QStringLiteral("Checkout"));
            QCOMPARE(seen, asked);
            folio = storedHotelFolio(f);
            QCOMPARE(out, (QStringList{"Guest Checked Out \u2014 HTL-FOL-0001",
                                       "Receipt " + folio.settlement_invoice_number + receiptNotPrinted()}));
            const FinancialDocument receipt = hotelReceipt(f, folio.settlement_invoice_number);
            QCOMPARE(receipt.payment_method, receiptMethod);
            QCOMPARE(receipt.grand_total, charged);
            QCOMPARE(folio.status, QStringLiteral("checked_out"));
            QCOMPARE(cellText(t, 0, kHotelFolioActions), QStringLiteral("\u2713 ") + folio.settlement_invoice_number);
            QCOMPARE(hotelRowButtons(d, 0), QStringList());
        });
    }

    // A folio reads as the store keeps it: the nights as stored, at least one billed; room charges
    // and a deposit below nothing count as nothing; what is due never goes below nothing.
    void aStoredStayReadsAsBilled_data()
    {
        QTest::addColumn<int>("nights");
        QTest::addColumn<double>("roomService");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<QString>("stay");
        QTest::addColumn<QString>("gross");
        QTest::newRow("three nights") << 3 << 1200.0 << 3000.0 << "3n \u00D7 6,500 = 19,500"
                                      << "KES 20,700 (Due: 17,700)";
        // The store reads a folio of no night as one night, as the checkout bills it.
        QTest::newRow("no night stored") << 0 << 0.0 << 3000.0 << "1n \u00D7 6,500 = 6,500" << "KES 6,500 (Due: 3,500)";
        QTest::newRow("deposit above the gross") << 1 << 0.0 << 9000.0 << "1n \u00D7 6,500 = 6,500"
                                                 << "KES 6,500 (Due: 0)";
        QTest::newRow("charges and deposit below nothing") << 2 << -500.0 << -1000.0 << "2n \u00D7 6,500 = 13,000"
                                                           << "KES 13,000 (Due: 13,000)";
    }
    void aStoredStayReadsAsBilled()
    {
        QFETCH(int, nights);
        QFETCH(double, roomService);
        QFETCH(double, deposit);
        QFETCH(QString, stay);
        QFETCH(QString, gross);
        PosFixture f;
        QVERIFY(f.open());
        inHotelFolios(f, [&](QDialog* d) { checkInHotelGuest(d); });
        QJsonArray list = QJsonDocument::fromJson(f.store().getSecret(kHotelFolioKey).toUtf8()).array();
        QJsonObject folio = list[0].toObject();
        folio[QStringLiteral("nights_stayed")] = nights;
        folio[QStringLiteral("room_service_charges")] = roomService;
        folio[QStringLiteral("deposit_paid")] = deposit;
        list[0] = folio;
        QVERIFY(
            f.store().setSecret(kHotelFolioKey, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))));
        inHotelFolios(f, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 2), stay);
            QCOMPARE(cellText(t, 0, 4), gross);
        });
    }

    // The night audit asks for the charge first: confirmed at 0 it adds the night alone; cancelled,
    // it adds nothing and says nothing.
    void theNightAuditAddsOneNight_data()
    {
        QTest::addColumn<QString>("answer"); // empty: cancelled
        QTest::addColumn<int>("nights");
        QTest::addColumn<double>("roomService");
        QTest::addColumn<QString>("stay");
        QTest::newRow("confirmed at 0") << "0" << 2 << 0.0 << "2n \u00D7 6,500 = 13,000";
        QTest::newRow("with a charge") << "850" << 2 << 850.0 << "2n \u00D7 6,500 = 13,000";
        QTest::newRow("cancelled") << "" << 1 << 0.0 << "1n \u00D7 6,500 = 6,500";
    }
    void theNightAuditAddsOneNight()
    {
        QFETCH(QString, answer);
        QFETCH(int, nights);
        QFETCH(double, roomService);
        QFETCH(QString, stay);
        PosFixture f;
        QVERIFY(f.open());
        inHotelFolios(f, [&](QDialog* d) {
            checkInHotelGuest(d);
            const QString before = f.store().getSecret(kHotelFolioKey);
            answerPrompts({answer}, nullptr);
            const QStringList toast = pressHotelRowReadToast(d, 0, QStringLiteral("+1 Night / Charge"));
            const HotelGuestRoomFolio folio = storedHotelFolio(f);
            QCOMPARE(folio.nights_stayed, nights);
            QCOMPARE(folio.room_service_charges, roomService);
            QCOMPARE(cellText(registerTable(d), 0, 2), stay);
            if (answer.isEmpty()) {
                QCOMPARE(toast, QStringList());
                QCOMPARE(f.store().getSecret(kHotelFolioKey), before);
            } else {
                QCOMPARE(toast, (QStringList{"Night Audit Posted \u2014 HTL-FOL-0001", "RM-104"}));
            }
        });
    }

    // A folio checked out elsewhere while the desk is open: either row step asks nothing and says
    // the record changed, nothing is stored and the row shows the folio closed, with no step left.
    void aFolioClosedElsewhereIsRefused_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answer");
        QTest::newRow("checkout") << "Checkout" << "Cash";
        QTest::newRow("night audit") << "+1 Night / Charge" << "0";
    }
    void aFolioClosedElsewhereIsRefused()
    {
        QFETCH(QString, button);
        QFETCH(QString, answer);
        PosFixture f;
        QVERIFY(f.open());
        inHotelFolios(f, [&](QDialog* d) {
            checkInHotelGuest(d);
            QVERIFY(faceOf<HospitalityVault>(f.whole()).checkoutHotelGuestFolio(
                PosFixture::kTenant, storedHotelFolio(f).id, QStringLiteral("Cash"), nullptr));
            const QString before = f.store().getSecret(kHotelFolioKey);
            QStringList asked;
            if (!answer.isEmpty())
                answerPrompts({answer}, &asked);
            QCOMPARE(pressHotelRowReadToast(d, 0, button), recordChangedToast());
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(asked, QStringList());
            QCOMPARE(f.store().getSecret(kHotelFolioKey), before);
            QCOMPARE(hotelRowButtons(d, 0), QStringList());
        });
    }
};

ZUVENIKA_TEST_MAIN(TstHotelRoomFolios)
#include "tst_hotelroomfolios.moc"
