#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The air waybill, marina berth, advocate trust and safari lodge desks of the sale screen on the
// real page and store: an AWB billed on its chargeable weight with the X-ray clearance attested by
// the press, a berth receipted at departure against the clearance typed, a fee note invoiced under
// the advocate's certificate with the trust left shown never below nothing, a lodge folio settled
// for its party. Gate references start empty; a refusal changes nothing.
#include "../../industry/IndustryDialogDriver.h"
#include "../PosFixture.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/SafariLodgeGuestFolio.h"
#include "store/families/industry/services/AdvocateClientTrustMatter.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/transport/AirFreightAwbShipment.h"
#include "store/families/industry/transport/MarinaYachtBerthStay.h"
#include "store/families/industry/transport/TransportVault.h"
#include "ui/registers/RegisterDialog.h"

#include <QSignalSpy>
#include <QtTest/QTest>

namespace zuvenika::test::worked_bill_cases {

enum AirMarinaLawLodgeKind { AirWaybillDesk, MarinaBerthDesk, AdvocateTrustDesk, SafariLodgeDesk };

inline const char* const kAirMarinaLawLodgeTitles[] = {
    "Air Freight & Express Courier Volumetric Weight (LxWxH/5000) & AWB Billing (AIR-AWB)",
    "Marina & Boatyard Yacht Mooring Berth Tariff, Shore-Power & Slipway Billing (MAR-BRH)",
    "Law Firm Advocate Client Escrow Trust Account & LSK Scale Fee Note Desk (LAW-TRN)",
    "Safari Lodge & Resort Half-Board Sharing, Park Conservancy Levy & Game-Drive Folio (LDG-SAF)"};

inline const char* const kAirMarinaLawLodgeKeys[] = {"air_freight_awb_shipments_", "marina_yacht_berths_",
                                              "advocate_client_trust_matters_", "safari_lodge_folios_"};

// The client field of each desk, by its placeholder, and the gate reference's hint (none: the
// desk has no reference input).
inline const char* const kAirMarinaLawLodgeClients[] = {"Shipper / Consignee Name", "Vessel Name & Captain",
                                                 "Client & Conveyancing / Litigation Matter Title",
                                                 "Guest Name & Origin"};

inline const char* const kAirMarinaLawLodgeReferences[] = {nullptr, "KMA-KLF-2026-304",
                                                    "Adv. W. Chepkoech \u00B7 LSK/2026/04718", nullptr};

// Every desk's three number boxes sit after its two line edits.
constexpr int kAirMarinaLawLodgeFirstBox = 2;

inline QString airMarinaLawLodgeKey(int desk)
{
    return QString::fromUtf8(kAirMarinaLawLodgeKeys[desk]) + PosFixture::kTenant;
}

inline void inAirMarinaLawLodge(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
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

inline QLineEdit* airMarinaLawLodgeReference(QDialog* d, int desk)
{
    return kAirMarinaLawLodgeReferences[desk] ? inputShowing(d, kAirMarinaLawLodgeReferences[desk]) : nullptr;
}

// The boxes set in their order; a value below 0 leaves that box at its opening value.
inline void setAirMarinaLawLodgeBoxes(QDialog* d, const QList<double>& values)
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

inline int airMarinaLawLodgeDocuments(PosFixture& f)
{
    return int(f.store().getNewestDocuments(PosFixture::kTenant, 100).size());
}

// The newest stored record's document number and the gate evidence it holds, as the desk wrote
// them: the AWB's screening flag, the berth's clearance, the advocate's certificate.
inline std::pair<QString, QString> airMarinaLawLodgeNewest(PosFixture& f, int desk)
{
    const QString tenant = PosFixture::kTenant;
    if (desk == AirWaybillDesk) {
        const AirFreightAwbShipment w = faceOf<TransportVault>(f.whole()).getAirFreightAwbShipments(tenant).at(0);
        return {w.receipt_doc_number, w.xray_security_cleared ? QStringLiteral("screened") : QStringLiteral("unscreened")};
    }
    if (desk == MarinaBerthDesk) {
        const MarinaYachtBerthStay s = faceOf<TransportVault>(f.whole()).getMarinaYachtBerthStays(tenant).at(0);
        return {s.receipt_doc_number, s.harbor_master_clearance_ref};
    }
    if (desk == AdvocateTrustDesk) {
        const AdvocateClientTrustMatter m = faceOf<ServicesVault>(f.whole()).getAdvocateTrustMatters(tenant).at(0);
        return {m.fee_note_invoice_doc, m.advocate_name_and_lsk_pc_ref};
    }
    return {faceOf<HospitalityVault>(f.whole()).getSafariLodgeFolios(tenant).at(0).receipt_doc_number, QString()};
}

inline QString withAirMarinaLawLodgeDocument(QString text, const QString& document)
{
    return text.replace(QStringLiteral("{doc}"), document);
}

inline void gateReferencesStartEmpty_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QStringList>("texts");        // each line edit's text, left to right
    QTest::addColumn<QStringList>("placeholders"); // and its hint
}

inline void gateReferencesStartEmpty()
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
inline void aBillShowsItsWorkedCells_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QList<double>>("boxes"); // below 0: left at the opening value
    QTest::addColumn<QString>("reference");   // typed into the gate's reference
    QTest::addColumn<QStringList>("toast");
    QTest::addColumn<QStringList>("cells"); // columns 2 to 4; {doc} the document's number
    QTest::addColumn<QString>("evidence");  // what the stored record holds for its gate
}

inline void aBillShowsItsWorkedCells()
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
        QCOMPARE(shown, withReceiptNotice(toast, document));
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
inline void refusalsChangeNothing_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QStringList>("toast");
}

inline void refusalsChangeNothing()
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
        QSignalSpy changed(&f.store(), &VaultCore::dataChanged);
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
} // namespace zuvenika::test::worked_bill_cases
