#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The rider COD, prepaid kWh token and ambulance dispatch desks of the sale screen on the real
// page and store: each opens on the form a clerk starts from, bills what is typed with the fixed
// parts of the record the desk sets itself, shows the record in its own cells and the document in
// its toast, and leaves everything as it was when the store refuses.
#include "../../industry/IndustryDialogDriver.h"
#include "../PosFixture.h"
#include "NamedBox.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/PrepaidSubMeterTokenVend.h"
#include "store/families/industry/health/AmbulanceDispatchTransferCase.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/transport/RiderCodRemittanceSheet.h"
#include "store/families/industry/transport/TransportVault.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <tuple>

namespace zuvenika::test::remittance_cases {

enum RkaDesk { RkaCod, RkaKwh, RkaAmbulance };

inline const char* const kRkaTitles[] = {
    "Courier & Boda-Boda Rider COD Remittance & Merchant Net Payout (COD-RDR)",
    "Solar Mini-Grid & Estate Prepaid Sub-Meter Token Vending (KWH-VND)",
    "Private Ambulance, Air-Evac & Patient Transfer Oxygen/Paramedic Tariff (AMB-DSP)"};

inline const char* const kRkaListPrefixes[] = {"rider_cod_remittances_", "prepaid_submeter_vends_",
                                        "ambulance_dispatch_cases_"};

inline void inRkaDesk(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(QString::fromUtf8(kRkaTitles[desk]), act, [&f, desk] {
        if (desk == RkaCod)
            f.page().openRiderCodRemittanceDialog();
        else if (desk == RkaKwh)
            f.page().openPrepaidKwhTokenVendingDialog();
        else
            f.page().openAmbulanceDispatchDialog();
    });
}

// What the form holds, left to right: each line edit's text, each number box's value and each
// list box's current data, as one list.
inline QStringList rkaFormValues(QDialog* d)
{
    QStringList out;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        out << e->text();
    for (QDoubleSpinBox* b : inputs<QDoubleSpinBox>(d))
        out << QString::number(b->value(), 'f', 2);
    for (QComboBox* c : inputs<QComboBox>(d))
        out << c->currentData().toString();
    return out;
}

// The form typed: the two texts (null: left as it is), the two numbers and, where there is one,
// the list box's entry.
inline void rkaType(QDialog* d, const QString& first, const QString& second, double a, double b, int choice)
{
    const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
    if (!first.isNull())
        texts[0]->setText(first);
    if (!second.isNull())
        texts[1]->setText(second);
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    boxes[0]->setValue(a);
    boxes[1]->setValue(b);
    if (choice >= 0)
        inputs<QComboBox>(d)[0]->setCurrentIndex(choice);
}

// The newest record's number, the document the store issued for it and (the kWh desk) its token.
struct RkaStored
{
    QString number;
    QString document;
    QString token;
};

// The newest of a list (a default record when nothing is stored, so a failed check reads on).
template <typename R>
R rkaFirstOf(const std::vector<R>& list)
{
    return list.empty() ? R{} : list.front();
}

inline RkaStored rkaNewest(VaultDatabase& db, int desk)
{
    if (desk == RkaCod) {
        const RiderCodRemittanceSheet s =
            rkaFirstOf(faceOf<TransportVault>(db).getRiderCodRemittances(PosFixture::kTenant));
        return {s.remittance_number, s.delivery_fee_receipt_doc, {}};
    }
    if (desk == RkaKwh) {
        const PrepaidSubMeterTokenVend v =
            rkaFirstOf(faceOf<EnergyVault>(db).getPrepaidSubMeterTokenVends(PosFixture::kTenant));
        return {v.vend_number, v.receipt_doc_number, v.token_code_20_digit};
    }
    const AmbulanceDispatchTransferCase c =
        rkaFirstOf(faceOf<HealthVault>(db).getAmbulanceDispatchCases(PosFixture::kTenant));
    return {c.dispatch_number, c.doc_number, {}};
}

inline QString rkaFilled(QString text, const RkaStored& s)
{
    return text.replace(QLatin1String("%number"), s.number)
        .replace(QLatin1String("%doc"), s.document)
        .replace(QLatin1String("%token"), s.token);
}

inline void theFormOpensAsTheCounterStartsIt_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QStringList>("form");
}

inline void theFormOpensAsTheCounterStartsIt()
{
    QFETCH(int, desk);
    QFETCH(QStringList, form);
    PosFixture f;
    QVERIFY(f.open());
    inRkaDesk(f, desk, [&](QDialog* d) {
        QStringList shown;
        for (QLineEdit* e : inputs<QLineEdit>(d))
            shown << QStringLiteral("line|%1|%2").arg(e->text(), e->placeholderText());
        for (QDoubleSpinBox* b : inputs<QDoubleSpinBox>(d))
            shown << QStringLiteral("box|%1|%2|%3|%4|%5|%6")
                         .arg(zuvenika::test::nameAndPrefix(b), b->suffix())
                         .arg(b->minimum(), 0, 'f', 0)
                         .arg(b->maximum(), 0, 'f', 0)
                         .arg(b->decimals())
                         .arg(b->value(), 0, 'f', 0);
        for (QComboBox* c : inputs<QComboBox>(d)) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i) + u'=' + c->itemData(i).toString();
            shown << QStringLiteral("list|%1|%2").arg(items.join(u';')).arg(c->currentIndex());
        }
        QCOMPARE(shown, form);
    });
}
inline void aBillShowsItsWorkedValues_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("toast");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("documentPrefix");
    QTest::addColumn<QList<int>>("emptied");
}

inline void aBillShowsItsWorkedValues()
{
    QFETCH(int, desk);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, choice);
    QFETCH(QStringList, toast);
    QFETCH(QStringList, cells);
    QFETCH(QString, documentPrefix);
    QFETCH(QList<int>, emptied);
    PosFixture f;
    QVERIFY(f.open());
    inRkaDesk(f, desk, [&](QDialog* d) {
        rkaType(d, first, second, a, b, choice);
        QStringList before = rkaFormValues(d);
        const QStringList shownToast = press(d);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        const RkaStored s = rkaNewest(f.whole(), desk);
        QVERIFY2(s.document.startsWith(documentPrefix), qPrintable(s.document));
        QStringList expectedToast;
        for (const QString& t : toast)
            expectedToast << rkaFilled(t, s);
        QCOMPARE(shownToast, withReceiptNotice(expectedToast, s.document));
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 0), s.number);
        for (int c = 0; c < cells.size(); ++c)
            QCOMPARE(cellText(t, 0, c + 1), rkaFilled(cells[c], s));
        // Only the named texts are emptied; the numbers and the list keep what was chosen.
        for (int i : emptied)
            before[i].clear();
        QCOMPARE(rkaFormValues(d), before);
    });
    // What the desk sets itself, beside the form.
    if (desk == RkaCod) {
        const RiderCodRemittanceSheet s =
            rkaFirstOf(faceOf<TransportVault>(f.whole()).getRiderCodRemittances(PosFixture::kTenant));
        QCOMPARE(s.rider_cash_remitted, s.gross_cod_collected);
        QCOMPARE(s.gross_cod_collected, a);
        QCOMPARE(s.parcels_delivered_count, 12);
        QCOMPARE(s.currency, QStringLiteral("KES"));
    } else if (desk == RkaKwh) {
        const PrepaidSubMeterTokenVend v =
            rkaFirstOf(faceOf<EnergyVault>(f.whole()).getPrepaidSubMeterTokenVends(PosFixture::kTenant));
        QCOMPARE(v.standing_charge_deducted, 150.0);
        QCOMPARE(v.rate_per_kwh, b);
        // Twenty digits in five groups of four, as the meter takes it.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}(-\\d{4}){4}$")).match(v.token_code_20_digit).hasMatch(),
                 qPrintable(v.token_code_20_digit));
    } else {
        const AmbulanceDispatchTransferCase c =
            rkaFirstOf(faceOf<HealthVault>(f.whole()).getAmbulanceDispatchCases(PosFixture::kTenant));
        QCOMPARE(c.settlement_mode,
                 choice == 1 ? QStringLiteral("direct_patient_receipt") : QStringLiteral("insurer_preauth_invoice"));
        QCOMPARE(c.loaded_patient_km, a);
        QCOMPARE(std::tuple(c.base_dispatch_fee, c.rate_per_loaded_km, c.rate_per_oxygen_liter,
                            c.icu_paramedic_standby_fee),
                 std::tuple(8500.0, 250.0, 15.0, 4500.0));
    }
}
inline void aRefusalChangesNothing_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QStringList>("toast");
}

inline void aRefusalChangesNothing()
{
    QFETCH(int, desk);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QStringList, toast);
    PosFixture f;
    QVERIFY(f.open());
    const QString key = QString::fromUtf8(kRkaListPrefixes[desk]) + PosFixture::kTenant;
    inRkaDesk(f, desk, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        QSignalSpy refills(t->model(), &QAbstractItemModel::modelReset);
        // A record of the worked values first, so there is a list to keep.
        rkaType(d, QStringLiteral("Stored First"), QStringLiteral("Stored Second"), 48000, 3600, -1);
        QVERIFY(!press(d).isEmpty() && !newestToastIsWarningOn(d->window()));
        QCOMPARE(rowCount(t), 1);
        QVERIFY(refills.count() > 0); // the spy sees a fill when there is one
        const QString stored = f.store().getSecret(key);
        QVERIFY(!stored.isEmpty());
        const int documents = int(f.store().getNewestDocuments(PosFixture::kTenant, 100).size());
        const int audited = int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size());
        rkaType(d, first, second, a, b, -1);
        const QStringList typed = rkaFormValues(d);
        refills.clear();
        QSignalSpy changed(&f.whole(), &VaultCore::dataChanged);
        QCOMPARE(press(d), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(f.store().getSecret(key), stored);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(int(f.store().getNewestDocuments(PosFixture::kTenant, 100).size()), documents);
        QCOMPARE(int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size()), audited);
        QCOMPARE(refills.count(), 0);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(rkaFormValues(d), typed);
    });
}
} // namespace zuvenika::test::remittance_cases
