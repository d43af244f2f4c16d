// The air waybill, marina berth, advocate trust and safari lodge desks of the sale screen on the
// real page and store: an AWB billed on its chargeable weight with the X-ray clearance attested by
// the press, a berth receipted at departure against the clearance typed, a fee note invoiced under
// the advocate's certificate with the trust left shown never below nothing, a lodge folio settled
// for its party. Gate references start empty; a refusal changes nothing.
#include "../industry/IndustryDialogDriver.h"
#include "PosFixture.h"
#include "TestRegistry.h"

#include "store/families/industry/InvoicedContractsAndLeases.h"
#include "store/families/industry/ReceiptedCounterJobs.h"
#include "ui/registers/RegisterDialog.h"

#include <QSignalSpy>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

enum AirMarinaLawLodgeKind { AirWaybillDesk, MarinaBerthDesk, AdvocateTrustDesk, SafariLodgeDesk };

const char* const kAirMarinaLawLodgeTitles[] = {
    "Air Freight & Express Courier Volumetric Weight (LxWxH/5000) & AWB Billing (AIR-AWB)",
    "Marina & Boatyard Yacht Mooring Berth Tariff, Shore-Power & Slipway Billing (MAR-BRH)",
    "Law Firm Advocate Client Escrow Trust Account & LSK Scale Fee Note Desk (LAW-TRN)",
    "Safari Lodge & Resort Half-Board Sharing, Park Conservancy Levy & Game-Drive Folio (LDG-SAF)"};
const char* const kAirMarinaLawLodgeKeys[] = {"air_freight_awb_shipments_", "marina_yacht_berths_",
                                              "advocate_client_trust_matters_", "safari_lodge_folios_"};
// The client field of each desk, by its placeholder, and the gate reference's hint (none: the
// desk has no reference input).
const char* const kAirMarinaLawLodgeClients[] = {"Shipper / Consignee Name", "Vessel Name & Captain",
                                                 "Client & Conveyancing / Litigation Matter Title",
                                                 "Guest Name & Origin"};
const char* const kAirMarinaLawLodgeReferences[] = {nullptr, "KMA-KLF-2026-304",
                                                    "Adv. W. Chepkoech \u00B7 LSK/2026/04718", nullptr};
// Every desk's three number boxes sit after its two line edits.
constexpr int kAirMarinaLawLodgeFirstBox = 2;

QString airMarinaLawLodgeKey(int desk)
{
    return QString::fromUtf8(kAirMarinaLawLodgeKeys[desk]) + PosFixture::kTenant;
}

void inAirMarinaLawLodge(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(QString::fromUtf8(kAirMarinaLawLodgeTitles[desk]), act, [&f, desk] {
        PosPage& page = f.page();
        if (desk == AirWaybillDesk)
            page.openAirFreightAwbDialog();
        else if (desk == MarinaBerthDesk)
            page.openMarinaYachtBerthsDialog();
        else if (desk == AdvocateTrustDesk)
            page.openAdvocateTrustMattersDialog();
        else
            page.openSafariLodgeFoliosDialog();
    });
}

QLineEdit* airMarinaLawLodgeReference(QDialog* d, int desk)
{
    return kAirMarinaLawLodgeReferences[desk] ? inputShowing(d, kAirMarinaLawLodgeReferences[desk]) : nullptr;
}

// The boxes set in their order; a value below 0 leaves that box at its opening value.
void setAirMarinaLawLodgeBoxes(QDialog* d, const QList<double>& values)
{
    for (int i = 0; i < values.size(); ++i) {
        if (values[i] < 0)
            continue;
        QWidget* box = static_cast<RegisterDialog*>(d)->fields().widget(kAirMarinaLawLodgeFirstBox + i);
        if (auto* whole = qobject_cast<QSpinBox*>(box))
            whole->setValue(int(values[i]));
        else
            qobject_cast<QDoubleSpinBox*>(box)->setValue(values[i]);
    }
}

int airMarinaLawLodgeDocuments(PosFixture& f)
{
    return int(f.store().getNewestDocuments(PosFixture::kTenant, 100).size());
}

// The newest stored record's document number and the gate evidence it holds, as the desk wrote
// them: the AWB's screening flag, the berth's clearance, the advocate's certificate.
std::pair<QString, QString> airMarinaLawLodgeNewest(PosFixture& f, int desk)
{
    const QString tenant = PosFixture::kTenant;
    if (desk == AirWaybillDesk) {
        const AirFreightAwbShipment w = f.store().getAirFreightAwbShipments(tenant).at(0);
        return {w.receipt_doc_number, w.xray_security_cleared ? QStringLiteral("screened") : QStringLiteral("unscreened")};
    }
    if (desk == MarinaBerthDesk) {
        const MarinaYachtBerthStay s = f.store().getMarinaYachtBerthStays(tenant).at(0);
        return {s.receipt_doc_number, s.harbor_master_clearance_ref};
    }
    if (desk == AdvocateTrustDesk) {
        const AdvocateClientTrustMatter m = f.store().getAdvocateTrustMatters(tenant).at(0);
        return {m.fee_note_invoice_doc, m.advocate_name_and_lsk_pc_ref};
    }
    return {f.store().getSafariLodgeFolios(tenant).at(0).receipt_doc_number, QString()};
}

QString withAirMarinaLawLodgeDocument(QString text, const QString& document)
{
    return text.replace(QStringLiteral("{doc}"), document);
}

} // namespace

class TstPosAirMarinaLawLodgeDesks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // At opening: the client empty under its hint, the gate's reference empty with the sample only
    // as its hint, the other starting texts (a route, a tent) in place.
    void gateReferencesStartEmpty_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QStringList>("texts");        // each line edit's text, left to right
        QTest::addColumn<QStringList>("placeholders"); // and its hint
        QTest::newRow("air waybill") << int(AirWaybillDesk)
                                     << QStringList{"", "NBO -> LHR \u00B7 Express Commercial"}
                                     << QStringList{"Shipper / Consignee Name", ""};
        QTest::newRow("marina berth") << int(MarinaBerthDesk) << QStringList{"", ""}
                                      << QStringList{"Vessel Name & Captain", "KMA-KLF-2026-304"};
        QTest::newRow("advocate trust")
            << int(AdvocateTrustDesk) << QStringList{"", ""}
            << QStringList{"Client & Conveyancing / Litigation Matter Title", "Adv. W. Chepkoech \u00B7 LSK/2026/04718"};
        QTest::newRow("safari lodge") << int(SafariLodgeDesk) << QStringList{"", "Mara River Luxury Tent #06"}
                                      << QStringList{"Guest Name & Origin", ""};
    }
    void gateReferencesStartEmpty()
    {
        QFETCH(int, desk);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, placeholders);
        PosFixture f;
        QVERIFY(f.open());
        inAirMarinaLawLodge(f, desk, [&](QDialog* d) {
            QStringList shown, hints;
            for (QLineEdit* e : inputs<QLineEdit>(d)) {
                shown << e->text();
                hints << e->placeholderText();
            }
            QCOMPARE(shown, texts);
            QCOMPARE(hints, placeholders);
        });
    }

    // A bill as the desk shows it: the toast naming the record and its document, the new row's
    // cells from the stored fields (the chargeable weight the larger of actual and volumetric,
    // the berth's length and nights as stored, the trust never below nothing, the children's rate
    // and levy only for children), the evidence stored only as attested or typed, and only the
    // client emptied.
    void aBillShowsItsWorkedCells_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QList<double>>("boxes"); // below 0: left at the opening value
        QTest::addColumn<QString>("reference");   // typed into the gate's reference
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<QStringList>("cells"); // columns 2 to 4; {doc} the document's number
        QTest::addColumn<QString>("evidence");  // what the stored record holds for its gate
        const QList<double> opening{-1, -1, -1};
        const QStringList awb{"AWB Uplift Cleared \u2014 AIR-AWB-0001", "Receipt {doc}"};
        QTest::newRow("awb at the opening values, volumetric")
            << int(AirWaybillDesk) << opening << QString() << awb
            << QStringList{"24.0 kg (vol 24.0)", "KES 24,960", "\u2713 {doc}"} << "screened";
        QTest::newRow("awb heavier than its volume")
            << int(AirWaybillDesk) << QList<double>{30, -1, -1} << QString() << awb
            << QStringList{"30.0 kg (vol 24.0)", "KES 30,825", "\u2713 {doc}"} << "screened";
        QTest::newRow("awb longer, the volume wins")
            << int(AirWaybillDesk) << QList<double>{18, 100, 1000} << QString() << awb
            << QStringList{"40.0 kg (vol 40.0)", "KES 47,500", "\u2713 {doc}"} << "screened";
        const QStringList berth{"Vessel Cleared \u2014 MAR-BRH-0001", "Receipt {doc}"};
        QTest::newRow("berth at the opening values")
            << int(MarinaBerthDesk) << opening << "  KMA-KLF-2026-911 " << berth
            << QStringList{"42ft \u00D7 5n", "KES 48,450", "\u2713 KMA-KLF-2026-911 / {doc}"} << "KMA-KLF-2026-911";
        QTest::newRow("berth, shortest stay without shore power")
            << int(MarinaBerthDesk) << QList<double>{10, 1, 0} << "KMA-KLF-2026-912" << berth
            << QStringList{"10ft \u00D7 1n", "KES 19,200", "\u2713 KMA-KLF-2026-912 / {doc}"} << "KMA-KLF-2026-912";
        QTest::newRow("berth, a length in part feet shown whole")
            << int(MarinaBerthDesk) << QList<double>{36.6, 2, 100} << "KMA-KLF-2026-913" << berth
            << QStringList{"37ft \u00D7 2n", "KES 30,284", "\u2713 KMA-KLF-2026-913 / {doc}"} << "KMA-KLF-2026-913";
        const QStringList fee{"Legal Fee Note Billed \u2014 LAW-TRN-0001", "Invoice {doc}"};
        const QString advocate = QStringLiteral("Adv. J. Mwende \u00B7 LSK/2026/11873");
        QTest::newRow("fee note at the opening values")
            << int(AdvocateTrustDesk) << opening << advocate << fee
            << QStringList{"KES 155,000", "KES 345,000", "\u2713 {doc}"} << advocate;
        QTest::newRow("escrow short of the fee note")
            << int(AdvocateTrustDesk) << QList<double>{100000, -1, -1} << advocate << fee
            << QStringList{"KES 155,000", "KES 0", "\u2713 {doc}"} << advocate;
        QTest::newRow("escrow exactly the fee note")
            << int(AdvocateTrustDesk) << QList<double>{155000, -1, -1} << advocate << fee
            << QStringList{"KES 155,000", "KES 0", "\u2713 {doc}"} << advocate;
        QTest::newRow("fee note without disbursements")
            << int(AdvocateTrustDesk) << QList<double>{500000, 1000, 0} << advocate << fee
            << QStringList{"KES 1,000", "KES 499,000", "\u2713 {doc}"} << advocate;
        const QStringList folio{"Lodge Folio Settled \u2014 LDG-SAF-0001", "Receipt {doc}"};
        QTest::newRow("folio at the opening values")
            << int(SafariLodgeDesk) << opening << QString() << folio
            << QStringList{"2A/1C \u00D7 3n", "KES 185,000", "\u2713 {doc}"} << QString();
        QTest::newRow("folio without children")
            << int(SafariLodgeDesk) << QList<double>{2, 0, 3} << QString() << folio
            << QStringList{"2A/0C \u00D7 3n", "KES 146,000", "\u2713 {doc}"} << QString();
        QTest::newRow("folio, one adult one night")
            << int(SafariLodgeDesk) << QList<double>{1, 0, 1} << QString() << folio
            << QStringList{"1A/0C \u00D7 1n", "KES 36,000", "\u2713 {doc}"} << QString();
    }
    void aBillShowsItsWorkedCells()
    {
        QFETCH(int, desk);
        QFETCH(QList<double>, boxes);
        QFETCH(QString, reference);
        QFETCH(QStringList, toast);
        QFETCH(QStringList, cells);
        QFETCH(QString, evidence);
        PosFixture f;
        QVERIFY(f.open());
        inAirMarinaLawLodge(f, desk, [&](QDialog* d) {
            inputShowing(d, kAirMarinaLawLodgeClients[desk])->setText(QStringLiteral("  Amina Otieno "));
            if (QLineEdit* typed = airMarinaLawLodgeReference(d, desk))
                typed->setText(reference);
            setAirMarinaLawLodgeBoxes(d, boxes);
            QStringList kept = formAsShown(d);
            const QStringList shown = press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            const auto [document, held] = airMarinaLawLodgeNewest(f, desk);
            QVERIFY(!document.isEmpty());
            for (QString& text : toast)
                text = withAirMarinaLawLodgeDocument(text, document);
            QCOMPARE(shown, toast);
            QCOMPARE(held, evidence);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), toast.at(0).section(QStringLiteral(" \u2014 "), 1));
            QVERIFY2(cellText(t, 0, 1).startsWith(QStringLiteral("Amina Otieno \u00B7 ")), qPrintable(cellText(t, 0, 1)));
            for (int c = 2; c <= 4; ++c)
                QCOMPARE(cellText(t, 0, c), withAirMarinaLawLodgeDocument(cells.at(c - 2), document));
            // Only the client emptied: the reference stays for the next record, as do the boxes.
            kept[0] = QString();
            QCOMPARE(formAsShown(d), kept);
        });
    }

    // Each refusal: the warning under the desk's title with the store's text, and nothing
    // changed: the list byte for byte, no document, audit row or change told, the table not
    // refilled, every input as it was. A record is billed first; a null client is the second
    // press right after it (the client emptied by the success), a null reference the one typed.
    void refusalsChangeNothing_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("toast");
        const QStringList awbInput{"AWB Security Blocked",
                                   "Enter shipper/consignee name and valid cargo weight/dimensions."};
        QTest::newRow("awb pressed again") << int(AirWaybillDesk) << QString() << QString() << awbInput;
        QTest::newRow("awb with a blank shipper") << int(AirWaybillDesk) << "   " << QString() << awbInput;
        const QString clearanceGate = QStringLiteral(
            "Marina Port Clearance Gate Blocked: Harbor Master / KMA departure clearance sign-off is required.");
        QTest::newRow("berth without a clearance")
            << int(MarinaBerthDesk) << "MY Kilindini \u00B7 Capt. Said" << ""
            << QStringList{"Marina Departure Blocked", clearanceGate};
        QTest::newRow("berth with a blank clearance")
            << int(MarinaBerthDesk) << "MY Kilindini \u00B7 Capt. Said" << "   "
            << QStringList{"Marina Departure Blocked", clearanceGate};
        QTest::newRow("berth pressed again")
            << int(MarinaBerthDesk) << QString() << QString()
            << QStringList{"Marina Departure Blocked", "Enter vessel/captain name and valid berth/slipway tariff."};
        const QString practiceGate =
            QStringLiteral("Advocate Practice Gate Blocked: Active LSK Practicing Certificate reference is mandatory "
                           "before issuing legal fee notes.");
        QTest::newRow("fee note without the advocate")
            << int(AdvocateTrustDesk) << "Wanjiku Estate \u00B7 LR 209/1182" << ""
            << QStringList{"LSK Gate Blocked", practiceGate};
        QTest::newRow("fee note pressed again")
            << int(AdvocateTrustDesk) << QString() << QString()
            << QStringList{"LSK Gate Blocked", "Enter client matter title and valid advocate scale fee / disbursements."};
        const QStringList folioInput{"Safari Folio Blocked",
                                     "Enter guest name/origin and valid safari lodge room/conservancy tariff."};
        QTest::newRow("folio pressed again") << int(SafariLodgeDesk) << QString() << QString() << folioInput;
        QTest::newRow("folio with a blank guest") << int(SafariLodgeDesk) << " " << QString() << folioInput;
    }
    void refusalsChangeNothing()
    {
        QFETCH(int, desk);
        QFETCH(QString, client);
        QFETCH(QString, reference);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        const QString tenant = PosFixture::kTenant;
        inAirMarinaLawLodge(f, desk, [&](QDialog* d) {
            inputShowing(d, kAirMarinaLawLodgeClients[desk])->setText(QStringLiteral("Amina Otieno"));
            QLineEdit* typed = airMarinaLawLodgeReference(d, desk);
            if (typed)
                typed->setText(QStringLiteral("REF-2026-001"));
            QCOMPARE(press(d).size(), 2);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            if (!client.isNull())
                inputShowing(d, kAirMarinaLawLodgeClients[desk])->setText(client);
            if (typed && !reference.isNull())
                typed->setText(reference);
            QTableView* t = registerTable(d);
            const QString stored = f.store().getSecret(airMarinaLawLodgeKey(desk));
            const int documents = airMarinaLawLodgeDocuments(f);
            const int audited = int(f.store().getSecurityAuditLog(tenant, 100).size());
            const QStringList form = formAsShown(d);
            const QStringList rows = cellsAsShown(t);
            QSignalSpy changed(&f.store(), &VaultDatabase::dataChanged);
            QSignalSpy refilled(t->model(), &QAbstractItemModel::modelReset);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(f.store().getSecret(airMarinaLawLodgeKey(desk)), stored);
            QCOMPARE(airMarinaLawLodgeDocuments(f), documents);
            QCOMPARE(int(f.store().getSecurityAuditLog(tenant, 100).size()), audited);
            QCOMPARE(changed.count(), 0);
            QCOMPARE(refilled.count(), 0);
            QCOMPARE(formAsShown(d), form);
            QCOMPARE(cellsAsShown(t), rows);
        });
    }
};

ZUVENIKA_TEST_MAIN(TstPosAirMarinaLawLodgeDesks)
#include "tst_posairmarinalawlodgedesks.moc"
