#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The outwork and maintenance-contract desks of the sale screen on the real page and store: work
// sent out to a specialist and received back with its vendor bill, the finished job loaded into the
// sale once its billed state is stored; contracts enrolled with their invoice, each preventive visit
// logged with the technician's notes, the due date red once it is due. A step the store refuses
// says so and leaves the table and the stored list as they were.
#include "../PosFixture.h"
#include "RawSqlite.h"
#include "ShotsOut.h"
#include "../../industry/IndustryDialogDriver.h"
#include "core/Clock.h"
#include "store/families/contracts/AmcServiceContract.h"
#include "store/families/suppliers/ExternalOutworkOrder.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/Vendor.h"
#include "ui/registers/RegisterDialog.h"

#include <QDate>
#include <QDateEdit>
#include <QtTest/QTest>

namespace zuvenika::test::vendor_visit_cases {

enum OutworkContractDesk { Outwork, Contracts };

inline const QString kOutworkTitle = QStringLiteral("Sub-Contracted External Lab / Workshop Outwork Orders (OUT)");

inline const QString kContractsTitle =
    QStringLiteral("SLA / Annual Maintenance Contracts & Preventive Service Visits (AMC)");

inline const QString kOutworkKey = QStringLiteral("external_outwork_orders_") + PosFixture::kTenant;

inline const QString kContractsKey = QStringLiteral("amc_service_contracts_") + PosFixture::kTenant;

constexpr char kOutworkJobHint[] =
    "Item / Outwork Specification (e.g. Progressive Photochromic Lens Glazing / Crankshaft Regrind)";

constexpr char kContractClientHint[] = "Corporate Client Name (e.g. Aga Khan Hospital Kisumu)";

constexpr char kContractAssetsHint[] = "Covered Assets (e.g. 150 kVA Perkins Generator + Cold-Room Chiller Unit)";

inline void openOutworkOrContracts(PosFixture& f, int desk)
{
    if (desk == Outwork)
        f.page().openExternalOutworkDialog();
    else
        f.page().openAmcServiceContractsDialog();
}

inline void inOutworkOrContracts(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(desk == Outwork ? kOutworkTitle : kContractsTitle, act, [&f, desk] { openOutworkOrContracts(f, desk); });
}

// An outwork order as typed at the counter: customer and phone, the work, its cost and charge.
inline void typeOutworkOrder(QDialog* d, const QString& customer, const QString& phone, const QString& work, double cost,
                      double charge)
{
    inputShowing(d, "Customer Name")->setText(customer);
    inputShowing(d, "+2547XXXXXXXX")->setText(phone);
    inputShowing(d, kOutworkJobHint)->setText(work);
    inputs<QDoubleSpinBox>(d)[0]->setValue(cost);
    inputs<QDoubleSpinBox>(d)[1]->setValue(charge);
}

inline void typeContract(QDialog* d, const QString& client, const QString& assets, double fee)
{
    inputShowing(d, kContractClientHint)->setText(client);
    inputShowing(d, kContractAssetsHint)->setText(assets);
    inputs<QDoubleSpinBox>(d)[0]->setValue(fee);
}

inline ExternalOutworkOrder outworkSent(PosFixture& f, const QString& customer, const QString& phone, double cost = 2500)
{
    ExternalOutworkOrder o;
    o.customer_name = customer;
    o.customer_phone = phone;
    o.specialist_vendor_name = QStringLiteral("Kisumu Precision Optics");
    o.item_or_work_description = QStringLiteral("Progressive Lens Glazing");
    o.vendor_cost = cost;
    o.customer_charge = 4500;
    o.expected_return_date = QStringLiteral("2026-03-04");
    [&] { QVERIFY(f.store().upsertExternalOutworkOrder(PosFixture::kTenant, o)); }();
    return o;
}

inline AmcServiceContract contractEnrolled(PosFixture& f, const QString& nextDue, int visitsDone, int visitsPerYear = 4)
{
    AmcServiceContract c;
    c.client_name = QStringLiteral("Lakeside Clinic");
    c.covered_equipment = QStringLiteral("150 kVA Generator");
    c.annual_fee = 96000;
    c.preventive_visits_per_year = visitsPerYear;
    c.visits_completed = visitsDone;
    c.next_service_due_date = nextDue;
    [&] { QVERIFY(f.store().enrollAmcServiceContract(PosFixture::kTenant, c, true)); }();
    return c;
}

// Every later write of the stored list fails in the store's own database, as a full disk would.
inline bool outworkContractWritesFail(PosFixture& f, const QString& key)
{
    RawSqlite raw(f.dbPath());
    for (const char* when : {"UPDATE", "INSERT"})
        if (!raw.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %2 ON secure_kv WHEN NEW.k = '%3' "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                          .arg(QString::fromLatin1(when).toLower(), QString::fromLatin1(when), key)))
            return false;
    return true;
}

// The newest stored record (a blank one when none is stored, so a check fails rather than stops).
template <typename R>
R outworkContractNewest(const std::vector<R>& stored)
{
    return stored.empty() ? R{} : stored.front();
}

inline QString isoDaysFromToday(int days)
{
    return Clock::today().addDays(days).toString(Qt::ISODate);
}

inline void theFormStoresARecord_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QString>("party"); // the customer or the client, as typed
    QTest::addColumn<double>("amount"); // the vendor cost, or the annual fee
    QTest::addColumn<QStringList>("toast"); // "{doc}": the contract's invoice number
    QTest::addColumn<QStringList>("cells"); // columns 1 to 4
    QTest::addColumn<QStringList>("buttons");
}

inline void theFormStoresARecord()
{
    QFETCH(int, desk);
    QFETCH(QString, party);
    QFETCH(double, amount);
    QFETCH(QStringList, toast);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, buttons);
    PosFixture f;
    QVERIFY(f.open());
    inOutworkOrContracts(f, desk, [&](QDialog* d) {
        QString doc, due;
        QString kept, emptied; // the typed party kept, the work or assets emptied
        QStringList shown;
        if (desk == Outwork) {
            // Due back two days on unless changed.
            QCOMPARE(inputs<QDateEdit>(d)[0]->date(), Clock::today().addDays(2));
            QCOMPARE(inputs<QDateEdit>(d)[0]->displayFormat(), QStringLiteral("dd MMM yyyy"));
            QCOMPARE(inputs<QDoubleSpinBox>(d)[0]->prefix(), QStringLiteral("KES "));
            typeOutworkOrder(d, party, QString(), QStringLiteral(" Crankshaft Regrind "), amount, 4500);
            shown = press(d);
            const ExternalOutworkOrder o = outworkContractNewest(f.store().getExternalOutworkOrders(PosFixture::kTenant));
            QCOMPARE(o.customer_name, party.trimmed().isEmpty() ? QStringLiteral("Walk-in Client") : party.trimmed());
            QCOMPARE(o.status, QStringLiteral("sent_out"));
            QCOMPARE(o.currency, QStringLiteral("KES"));
            QVERIFY(o.linked_job_number.isEmpty());
            due = o.expected_return_date;
            QCOMPARE(due, Clock::today().addDays(2).toString(Qt::ISODate));
            kept = inputShowing(d, "Customer Name")->text();
            emptied = inputShowing(d, kOutworkJobHint)->text();
        } else {
            typeContract(d, party, QStringLiteral("Cold-Room Chiller"), amount);
            shown = press(d);
            const AmcServiceContract c = outworkContractNewest(f.store().getAmcServiceContracts(PosFixture::kTenant));
            QCOMPARE(c.invoice_doc_number.isEmpty(), amount <= 0);
            doc = c.invoice_doc_number;
            due = c.next_service_due_date;
            kept = inputShowing(d, kContractClientHint)->text();
            emptied = inputShowing(d, kContractAssetsHint)->text();
        }
        QCOMPARE(kept, party);
        QCOMPARE(emptied, QString());
        for (QString& s : toast)
            s.replace(QStringLiteral("{doc}"), doc);
        QCOMPARE(shown, toast);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 0), desk == Outwork ? QStringLiteral("OUT-0001") : QStringLiteral("AMC-0001"));
        QVERIFY(cellBold(t, 0, 0));
        for (int c = 0; c < cells.size(); ++c)
            QCOMPARE(cellText(t, 0, c + 1),
                     QString(cells[c]).replace(QStringLiteral("{doc}"), doc).replace(QStringLiteral("{due}"), due));
        QVERIFY(cellBold(t, 0, 4));
        QCOMPARE(cellColour(t, 0, 4), QColor(desk == Outwork ? "#D97706" : "#059669"));
        QCOMPARE(rowButtonTexts(t, 0, 5, false), buttons);
    });
}
inline void missingDetailsStoreNothing_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("detail"); // the work or the assets
    QTest::addColumn<QStringList>("toast");
}

inline void missingDetailsStoreNothing()
{
    QFETCH(int, desk);
    QFETCH(QString, party);
    QFETCH(QString, detail);
    QFETCH(QStringList, toast);
    PosFixture f;
    QVERIFY(f.open());
    inOutworkOrContracts(f, desk, [&](QDialog* d) {
        if (desk == Outwork)
            typeOutworkOrder(d, party, QString(), detail, 2500, 4500);
        else
            typeContract(d, party, detail, 96000);
        QCOMPARE(press(d), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(inputs<QLineEdit>(d)[0]->text(), party);
        QCOMPARE(rowCount(registerTable(d)), 0);
    });
    QCOMPARE(f.store().getSecret(desk == Outwork ? kOutworkKey : kContractsKey), QString());
    QVERIFY(f.store().getDocuments(PosFixture::kTenant, QStringLiteral("invoice")).isEmpty());
}
inline void refusedStepsChangeNothing_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("toast");
}

inline void refusedStepsChangeNothing()
{
    QFETCH(int, desk);
    QFETCH(QString, step);
    QFETCH(QString, fault);
    QFETCH(QStringList, toast);
    PosFixture f;
    QVERIFY(f.open());
    const ExternalOutworkOrder o = outworkSent(f, QStringLiteral("Achieng Odhiambo"), QStringLiteral("+254722000111"));
    const AmcServiceContract c = contractEnrolled(f, QString(), 3);
    f.a().customerNameEdit()->setText(QStringLiteral("Amina Yusuf"));
    const QString key = desk == Outwork ? kOutworkKey : kContractsKey;
    QString before;
    bool open = false;
    inOutworkOrContracts(f, desk, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        const QString shown = cellText(t, 0, 4);
        if (fault == QLatin1String("gone"))
            QVERIFY(f.store().setSecret(key, QStringLiteral("[]")));
        else if (fault == QLatin1String("visits"))
            QVERIFY(f.store().completeAmcPreventiveVisit(PosFixture::kTenant, c.id, QString()));
        else if (fault == QLatin1String("writes"))
            QVERIFY(outworkContractWritesFail(f, key));
        f.a().checkoutRunning() = fault == QLatin1String("paying");
        before = f.store().getSecret(key);
        const int documents = int(f.store().getDocuments(PosFixture::kTenant, QStringLiteral("invoice")).size());
        QStringList shownToast;
        if (step == QLatin1String("dispatch")) {
            typeOutworkOrder(d, QStringLiteral("Otieno Motors"), QString(), QStringLiteral("Crankshaft Regrind"), 2500,
                             4500);
            inputs<QComboBox>(d)[0]->setEditText(QString());
            shownToast = press(d);
            QCOMPARE(inputShowing(d, kOutworkJobHint)->text(), QStringLiteral("Crankshaft Regrind"));
        } else if (step == QLatin1String("enrol")) {
            typeContract(d, QStringLiteral("Lakeside Clinic"), QStringLiteral("Cold-Room Chiller"), 96000);
            shownToast = press(d);
            QCOMPARE(inputShowing(d, kContractAssetsHint)->text(), QStringLiteral("Cold-Room Chiller"));
        } else {
            answerPrompts({QStringLiteral("Filters cleaned")}, nullptr);
            f.clearToasts();
            shownToast = pressRowReadToast(d, 0, 5, step);
        }
        f.a().checkoutRunning() = false;
        // The page says why it takes nothing while its sale is being paid.
        const bool paying = fault == QLatin1String("paying");
        QCOMPARE(paying ? f.toasts() : shownToast, toast);
        QVERIFY(newestToastIsWarningOn(paying ? f.page().window() : d->window()));
        QCOMPARE(rowCount(t), fault == QLatin1String("gone") ? 0 : 1);
        if (fault != QLatin1String("gone") && fault != QLatin1String("visits"))
            QCOMPARE(cellText(t, 0, 4), shown);
        QCOMPARE(int(f.store().getDocuments(PosFixture::kTenant, QStringLiteral("invoice")).size()), documents);
        open = d->isVisible();
    });
    QVERIFY(open);
    QCOMPARE(f.store().getSecret(key), before);
    QVERIFY(f.a().cartLines().empty());
    QCOMPARE(f.a().customerNameEdit()->text(), QStringLiteral("Amina Yusuf"));
    QCOMPARE(f.a().customerPhoneEdit()->text(), QString());
    QVERIFY(f.store().getSecret(QStringLiteral("pos_cart_draft")).isEmpty()
            || !f.store().getSecret(QStringLiteral("pos_cart_draft")).contains(QStringLiteral("out_") + o.id));
}
inline void viewOnlyDisablesEveryRowButton_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QString>("button");
}

inline void viewOnlyDisablesEveryRowButton()
{
    QFETCH(int, desk);
    QFETCH(QString, button);
    PosFixture f;
    QVERIFY(f.open());
    outworkSent(f, QStringLiteral("Achieng Odhiambo"), QString());
    contractEnrolled(f, QString(), 0);
    const QString key = desk == Outwork ? kOutworkKey : kContractsKey;
    const QString before = f.store().getSecret(key);
    QVERIFY(f.operateAs({{QStringLiteral("modules.use"), AccessLevel::ViewOnly}}));
    f.page();
    const QString tip = QString::fromUtf8(UiKit::kViewOnlyButtonTip);
    bool prompted = false;
    answerWhen<QInputDialog>([&](QInputDialog* in) {
        prompted = true;
        in->reject();
    });
    const bool shown = inEmbeddedHost(
        true,
        [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowButtonState(t, 0, 5, button, false), std::pair(false, tip));
            static_cast<RegisterDialog*>(d)->refill();
            QCOMPARE(rowButtonState(t, 0, 5, button, false), std::pair(false, tip));
            clearToastsOn(d->window());
            emit rowWidgetButton(t, 0, 5, button)->clicked();
            QVERIFY(newestToastIsWarningOn(d->window()));
        },
        [&] { openOutworkOrContracts(f, desk); }, true);
    QVERIFY(shown);
    QVERIFY(!prompted);
    QCOMPARE(f.store().getSecret(key), before);
    QVERIFY(f.a().cartLines().empty());
}
} // namespace zuvenika::test::vendor_visit_cases
