// The outwork and maintenance-contract desks of the sale screen on the real page and store: work
// sent out to a specialist and received back with its vendor bill, the finished job loaded into the
// sale once its billed state is stored; contracts enrolled with their invoice, each preventive visit
// logged with the technician's notes, the due date red once it is due. A step the store refuses
// says so and leaves the table and the stored list as they were.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "RawSqlite.h"
#include "ShotsOut.h"
#include "../industry/IndustryDialogDriver.h"

#include "core/Clock.h"
#include "store/families/contracts/AmcServiceContract.h"
#include "store/families/suppliers/ExternalOutworkOrder.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/Vendor.h"
#include "ui/registers/RegisterDialog.h"

#include <QDate>
#include <QDateEdit>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

enum OutworkContractDesk { Outwork, Contracts };

const QString kOutworkTitle = QStringLiteral("Sub-Contracted External Lab / Workshop Outwork Orders (OUT)");
const QString kContractsTitle =
    QStringLiteral("SLA / Annual Maintenance Contracts & Preventive Service Visits (AMC)");
const QString kOutworkKey = QStringLiteral("external_outwork_orders_") + PosFixture::kTenant;
const QString kContractsKey = QStringLiteral("amc_service_contracts_") + PosFixture::kTenant;
constexpr char kOutworkJobHint[] =
    "Item / Outwork Specification (e.g. Progressive Photochromic Lens Glazing / Crankshaft Regrind)";
constexpr char kContractClientHint[] = "Corporate Client Name (e.g. Aga Khan Hospital Kisumu)";
constexpr char kContractAssetsHint[] = "Covered Assets (e.g. 150 kVA Perkins Generator + Cold-Room Chiller Unit)";

void openOutworkOrContracts(PosFixture& f, int desk)
{
    if (desk == Outwork)
        f.page().openExternalOutworkDialog();
    else
        f.page().openAmcServiceContractsDialog();
}

void inOutworkOrContracts(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(desk == Outwork ? kOutworkTitle : kContractsTitle, act, [&f, desk] { openOutworkOrContracts(f, desk); });
}

// An outwork order as typed at the counter: customer and phone, the work, its cost and charge.
void typeOutworkOrder(QDialog* d, const QString& customer, const QString& phone, const QString& work, double cost,
                      double charge)
{
    inputShowing(d, "Customer Name")->setText(customer);
    inputShowing(d, "+2547XXXXXXXX")->setText(phone);
    inputShowing(d, kOutworkJobHint)->setText(work);
    inputs<QDoubleSpinBox>(d)[0]->setValue(cost);
    inputs<QDoubleSpinBox>(d)[1]->setValue(charge);
}

void typeContract(QDialog* d, const QString& client, const QString& assets, double fee)
{
    inputShowing(d, kContractClientHint)->setText(client);
    inputShowing(d, kContractAssetsHint)->setText(assets);
    inputs<QDoubleSpinBox>(d)[0]->setValue(fee);
}

ExternalOutworkOrder outworkSent(PosFixture& f, const QString& customer, const QString& phone, double cost = 2500)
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

AmcServiceContract contractEnrolled(PosFixture& f, const QString& nextDue, int visitsDone, int visitsPerYear = 4)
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
bool outworkContractWritesFail(PosFixture& f, const QString& key)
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

QString isoDaysFromToday(int days)
{
    return Clock::today().addDays(days).toString(Qt::ISODate);
}

} // namespace

class TstPosOutworkContractDesks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // The form's action stores what was typed: an empty customer as a walk-in, the sample lab when
    // the shop has no vendor; the toast names the number and the margin, or the invoice (none for
    // a contract without a fee). The row shows the stored record and the buttons its state offers,
    // and only the work or the assets are emptied for the next record.
    void theFormStoresARecord_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("party"); // the customer or the client, as typed
        QTest::addColumn<double>("amount"); // the vendor cost, or the annual fee
        QTest::addColumn<QStringList>("toast"); // "{doc}": the contract's invoice number
        QTest::addColumn<QStringList>("cells"); // columns 1 to 4
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("outwork for a walk-in")
            << int(Outwork) << "  " << 2500.0
            << QStringList{"Outwork Dispatched \u2014 OUT-0001", "Precision Optical & Specialist Lab \u00B7 Margin KES 2,000.00"}
            << QStringList{"Walk-in Client\nLab: Precision Optical & Specialist Lab", "Crankshaft Regrind\nDue: {due}",
                           "Cost 2,500 \u00B7 Charge 4,500\nMargin: KES 2,000", "SENT OUT TO LAB"}
            << QStringList{" Receive & Post Bill", " Load POS"};
        QTest::newRow("outwork charged below its cost")
            << int(Outwork) << " Otieno Motors " << 5000.0
            << QStringList{"Outwork Dispatched \u2014 OUT-0001", "Precision Optical & Specialist Lab \u00B7 Margin KES -500.00"}
            << QStringList{"Otieno Motors\nLab: Precision Optical & Specialist Lab", "Crankshaft Regrind\nDue: {due}",
                           "Cost 5,000 \u00B7 Charge 4,500\nMargin: KES -500", "SENT OUT TO LAB"}
            << QStringList{" Receive & Post Bill", " Load POS"};
        QTest::newRow("contract with its invoice")
            << int(Contracts) << " Lakeside Clinic " << 96000.0
            << QStringList{"AMC Enrolled \u2014 AMC-0001", "Issued Annual Invoice {doc}"}
            << QStringList{"Lakeside Clinic (4h SLA)\nCold-Room Chiller", "KES 96,000\n{doc}", "0 / 4 completed", "{due}"}
            << QStringList{" Log Preventive Visit"};
        QTest::newRow("contract without a fee")
            << int(Contracts) << "Lakeside Clinic" << 0.0
            << QStringList{"AMC Enrolled \u2014 AMC-0001", "Issued Annual Invoice "}
            << QStringList{"Lakeside Clinic (4h SLA)\nCold-Room Chiller", "KES 0", "0 / 4 completed", "{due}"}
            << QStringList{" Log Preventive Visit"};
    }
    void theFormStoresARecord()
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

    // The specialist list is the shop's vendors, in the store's order and carrying their ids, and
    // the vendor stored is the one shown; a shop without vendors starts from the sample lab's name,
    // which may be typed over.
    void theVendorIsOneOfTheShops_data()
    {
        QTest::addColumn<QStringList>("vendors");
        QTest::addColumn<QString>("typed"); // typed over the list (none: as it opens)
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("no vendors") << QStringList() << "" << QStringList() << "Precision Optical & Specialist Lab";
        QTest::newRow("no vendors, one typed") << QStringList() << " Nakuru Embroidery Works " << QStringList()
                                               << "Nakuru Embroidery Works";
        QTest::newRow("two vendors") << QStringList{"Zebra Board Repairs", "acacia Lens Lab"} << ""
                                     << QStringList{"acacia Lens Lab", "Zebra Board Repairs"} << "acacia Lens Lab";
    }
    void theVendorIsOneOfTheShops()
    {
        QFETCH(QStringList, vendors);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, stored);
        PosFixture f;
        QVERIFY(f.open());
        QMap<QString, QString> ids;
        for (const QString& name : vendors) {
            Vendor v;
            v.id = VaultDatabase::newUuid();
            v.tenant_id = PosFixture::kTenant;
            v.name = name;
            QVERIFY(f.store().upsertVendor(v, false));
            ids.insert(name, v.id);
        }
        inOutworkOrContracts(f, Outwork, [&](QDialog* d) {
            QComboBox* lab = inputs<QComboBox>(d)[0];
            QVERIFY(lab->isEditable());
            QStringList listed;
            for (int i = 0; i < lab->count(); ++i) {
                listed << lab->itemText(i);
                QCOMPARE(lab->itemData(i).toString(), ids.value(lab->itemText(i)));
            }
            QCOMPARE(listed, shown);
            if (shown.isEmpty())
                QCOMPARE(lab->currentText(), QStringLiteral("Precision Optical & Specialist Lab"));
            if (!typed.isEmpty())
                lab->setEditText(typed);
            typeOutworkOrder(d, QStringLiteral("Otieno Motors"), QString(), QStringLiteral("Crankshaft Regrind"), 2500,
                             4500);
            QCOMPARE(press(d).value(1), stored + QStringLiteral(" \u00B7 Margin KES 2,000.00"));
        });
        QCOMPARE(outworkContractNewest(f.store().getExternalOutworkOrders(PosFixture::kTenant)).specialist_vendor_name, stored);
    }

    // Nothing is stored without the work, the client or the covered assets: the desk's own
    // warning, what was typed kept and the list as it was.
    void missingDetailsStoreNothing_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("detail"); // the work or the assets
        QTest::addColumn<QStringList>("toast");
        const QStringList outwork{"Missing Outwork Spec", "Describe the item or external lab work."};
        const QStringList contract{"Missing AMC Details", "Enter client name and covered equipment."};
        QTest::newRow("outwork without its work") << int(Outwork) << "Otieno Motors" << "   " << outwork;
        QTest::newRow("contract without a client") << int(Contracts) << " " << "Cold-Room Chiller" << contract;
        QTest::newRow("contract without its assets") << int(Contracts) << "Lakeside Clinic" << "" << contract;
    }
    void missingDetailsStoreNothing()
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

    // Work back from the specialist: its cost owed on a vendor bill named in green on the row, or,
    // for work that cost nothing, ready without one; only "Load POS" is left.
    void receivedWorkShowsItsBill_data()
    {
        QTest::addColumn<double>("cost");
        QTest::addColumn<bool>("billed");
        QTest::newRow("cost billed") << 2500.0 << true;
        QTest::newRow("nothing to bill") << 0.0 << false;
    }
    void receivedWorkShowsItsBill()
    {
        QFETCH(double, cost);
        QFETCH(bool, billed);
        PosFixture f;
        QVERIFY(f.open());
        outworkSent(f, QStringLiteral("Achieng Odhiambo"), QString(), cost);
        inOutworkOrContracts(f, Outwork, [&](QDialog* d) {
            const QStringList toast = pressRowReadToast(d, 0, 5, QStringLiteral(" Receive & Post Bill"));
            const ExternalOutworkOrder o = outworkContractNewest(f.store().getExternalOutworkOrders(PosFixture::kTenant));
            QCOMPARE(o.status, QStringLiteral("returned_ready"));
            QCOMPARE(o.bill_ref_number.isEmpty(), !billed);
            QCOMPARE(toast, (QStringList{"Outwork Returned \u2014 OUT-0001",
                                         billed ? "Posted Vendor A/P " + o.bill_ref_number
                                                : QStringLiteral("Ready for customer collection")}));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("RETURNED \u00B7 ") + (billed ? o.bill_ref_number : "Ready"));
            QCOMPARE(cellColour(t, 0, 4), QColor("#059669"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{" Load POS"});
        });
    }

    // "Load POS" stores its own order billed (the middle of three, the others untouched), then adds
    // it to the sale once as an untaxed service at the customer's charge, the checkout's name and
    // phone taken from the order where it has them, the draft saved; the desk closes and the page
    // says so. A billed order offers nothing more.
    void loadPosTakesTheOrderToTheSale_data()
    {
        QTest::addColumn<QString>("phone"); // the order's
        QTest::addColumn<bool>("returned");
        QTest::addColumn<QString>("shownPhone");
        QTest::newRow("sent out, with a phone") << "+254722000111" << false << "+254722000111";
        QTest::newRow("returned, without a phone") << "" << true << "0711 222333";
    }
    void loadPosTakesTheOrderToTheSale()
    {
        QFETCH(QString, phone);
        QFETCH(bool, returned);
        QFETCH(QString, shownPhone);
        PosFixture f;
        QVERIFY(f.open());
        outworkSent(f, QStringLiteral("Baraka Kiptoo"), QStringLiteral("+254733000222"));
        const ExternalOutworkOrder o = outworkSent(f, QStringLiteral("Achieng Odhiambo"), phone);
        outworkSent(f, QStringLiteral("Otieno Motors"), QStringLiteral("+254744000333"));
        if (returned)
            QVERIFY(f.store().receiveOutworkAndPostVendorBill(PosFixture::kTenant, o.id));
        const std::vector<ExternalOutworkOrder> before = f.store().getExternalOutworkOrders(PosFixture::kTenant);
        f.a().customerNameEdit()->setText(QStringLiteral("Amina Yusuf"));
        f.a().customerPhoneEdit()->setText(QStringLiteral("0711 222333"));
        bool closed = false;
        inOutworkOrContracts(f, Outwork, [&](QDialog* d) {
            QVERIFY(pressRowButton(registerTable(d), 1, 5, QStringLiteral(" Load POS"), false));
            QCoreApplication::processEvents();
            closed = !d->isVisible() && d->result() == QDialog::Accepted;
        });
        QVERIFY(closed);
        const std::vector<ExternalOutworkOrder> after = f.store().getExternalOutworkOrders(PosFixture::kTenant);
        QCOMPARE(after.size(), std::size_t(3));
        QCOMPARE(after[1].id, o.id);
        QCOMPARE(after[1].status, QStringLiteral("billed"));
        QCOMPARE(after[0].status, before[0].status);
        QCOMPARE(after[2].status, before[2].status);
        QCOMPARE(f.a().cartLines().size(), std::size_t(1));
        const PosCartItem& line = f.a().cartLines()[0];
        QCOMPARE(line.item.id, QStringLiteral("out_") + o.id);
        QCOMPARE(line.item.name, QStringLiteral("Progressive Lens Glazing [OUT-0002]"));
        QCOMPARE(line.item.unit, QStringLiteral("service"));
        QCOMPARE(line.item.unit_price, 4500.0);
        QCOMPARE(line.item.cost_price, 2500.0);
        QCOMPARE(line.qty, 1.0);
        QVERIFY(!line.item.is_taxable && !line.item.track_inventory && line.item.is_active);
        QCOMPARE(f.a().customerNameEdit()->text(), QStringLiteral("Achieng Odhiambo"));
        QCOMPARE(f.a().customerPhoneEdit()->text(), shownPhone);
        QVERIFY(f.store().getSecret(QStringLiteral("pos_cart_draft")).contains(QStringLiteral("out_") + o.id));
        QVERIFY(f.toasts().join(u'|').contains(QStringLiteral("Outwork Order Loaded to POS|OUT-0002 \u00B7 Achieng Odhiambo")));
        inOutworkOrContracts(f, Outwork, [&](QDialog* d) {
            QCOMPARE(rowButtonTexts(registerTable(d), 1, 5, false), QStringList());
        });
    }

    // The sale screen as the cashier then finds it: the service line in the cart, the order's
    // customer in the checkout.
    void theSaleAfterLoadPosAsShown()
    {
        PosFixture f;
        QVERIFY(f.open());
        f.item(QStringLiteral("Lens Cleaning Cloth"), 250);
        f.page().reloadCatalog();
        const ExternalOutworkOrder o = outworkSent(f, QStringLiteral("Achieng Odhiambo"), QStringLiteral("+254722000111"));
        f.page().resize(1366, 768);
        f.page().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page()));
        inOutworkOrContracts(f, Outwork, [&](QDialog* d) {
            QVERIFY(pressRowButton(registerTable(d), 0, 5, QStringLiteral(" Load POS"), false));
        });
        QTest::qWait(100);
        QCOMPARE(f.cart(), QStringList{"Progressive Lens Glazing [OUT-0001] x1"});
        QCOMPARE(f.a().customerNameEdit()->text(), QStringLiteral("Achieng Odhiambo"));
        QVERIFY(saveShotIfAsked(grabAsShown(&f.page()), "industry-outwork-loaded-sale.png"));
    }

    // A step the store refuses shows "Not saved" with the plain text (these families give none),
    // and a sale being paid takes no line: the order or contract list byte for byte as before, the
    // table as it was filled, the cart and the checkout's customer untouched and the desk left open.
    void refusedStepsChangeNothing_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("step");
        // What makes it refused, done behind the desk once it shows: none, the record gone, the
        // stored list's writes failing, every visit used, the sale at the counter being paid.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("toast");
        const QStringList notSaved{"Not saved", "The change could not be stored."};
        QTest::newRow("outwork dispatch without a vendor") << int(Outwork) << "dispatch" << "" << notSaved;
        // A record gone or changed since the fill: the record changed, the table filled again.
        QTest::newRow("outwork received back once gone") << int(Outwork) << " Receive & Post Bill" << "gone"
                                                         << recordChangedToast();
        QTest::newRow("outwork loaded, its billing not stored") << int(Outwork) << " Load POS" << "writes" << notSaved;
        QTest::newRow("outwork loaded while the sale is paid")
            << int(Outwork) << " Load POS" << "paying"
            << QStringList{"Sale Being Paid",
                           "Finish or cancel the payment first: the cart cannot change while its sale is being paid."};
        QTest::newRow("contract visit past the last") << int(Contracts) << " Log Preventive Visit" << "visits"
                                                      << recordChangedToast();
        QTest::newRow("contract enrolment not stored") << int(Contracts) << "enrol" << "writes" << notSaved;
    }
    void refusedStepsChangeNothing()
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

    // A visit logged asks for the technician's notes first (Cancel: nothing happens), then counts
    // against the year and moves the due date on; the last one leaves "All Visits Done".
    void aVisitIsLoggedWithItsNotes_data()
    {
        QTest::addColumn<int>("visitsDone");
        QTest::addColumn<QString>("answer"); // empty: cancelled
        QTest::addColumn<QString>("visits");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("first visit") << 0 << "Filters cleaned" << "1 / 4 completed"
                                     << QStringList{" Log Preventive Visit"};
        QTest::newRow("last visit") << 3 << "Chiller regassed" << "4 / 4 completed" << QStringList();
        QTest::newRow("notes cancelled") << 1 << "" << "1 / 4 completed" << QStringList{" Log Preventive Visit"};
    }
    void aVisitIsLoggedWithItsNotes()
    {
        QFETCH(int, visitsDone);
        QFETCH(QString, answer);
        QFETCH(QString, visits);
        QFETCH(QStringList, buttons);
        PosFixture f;
        QVERIFY(f.open());
        contractEnrolled(f, QString(), visitsDone);
        const QString before = f.store().getSecret(kContractsKey);
        inOutworkOrContracts(f, Contracts, [&](QDialog* d) {
            QStringList seen;
            answerPrompts({answer}, &seen);
            const QStringList toast = pressRowReadToast(d, 0, 5, QStringLiteral(" Log Preventive Visit"));
            QCOMPARE(seen, (QStringList{"Complete Preventive Maintenance Visit",
                                        "Technician service checklist notes for AMC-0001 (Lakeside Clinic):",
                                        "Filters cleaned, firmware/voltage inspected & certified OK"}));
            const AmcServiceContract c = outworkContractNewest(f.store().getAmcServiceContracts(PosFixture::kTenant));
            QTableView* t = registerTable(d);
            if (answer.isEmpty()) {
                QCOMPARE(toast, QStringList());
                QCOMPARE(f.store().getSecret(kContractsKey), before);
            } else {
                QCOMPARE(toast, (QStringList{"Preventive Visit Logged \u2014 AMC-0001",
                                             QStringLiteral("Visit %1/4 \u00B7 Next due %2")
                                                 .arg(visitsDone + 1)
                                                 .arg(c.next_service_due_date)}));
                QCOMPARE(cellText(t, 0, 4), c.next_service_due_date);
            }
            QCOMPARE(cellText(t, 0, 3), visits);
            QCOMPARE(rowButtonTexts(t, 0, 5, false), buttons);
            QCOMPARE(cellText(t, 0, 5), buttons.isEmpty() ? QStringLiteral("All Visits Done") : QString());
        });
    }

    // The next visit turns red on its due day and after while the year still owes one, and stays
    // green once every visit is done, even past the date.
    void theDueDateTurnsRedWhenDue_data()
    {
        QTest::addColumn<int>("days"); // the next due date from today
        QTest::addColumn<int>("visitsDone");
        QTest::addColumn<QString>("colour");
        QTest::newRow("due tomorrow") << 1 << 0 << "#059669";
        QTest::newRow("due today") << 0 << 0 << "#DC2626";
        QTest::newRow("overdue") << -20 << 2 << "#DC2626";
        QTest::newRow("overdue, all done") << -20 << 4 << "#059669";
    }
    void theDueDateTurnsRedWhenDue()
    {
        QFETCH(int, days);
        QFETCH(int, visitsDone);
        QFETCH(QString, colour);
        PosFixture f;
        QVERIFY(f.open());
        contractEnrolled(f, isoDaysFromToday(days), visitsDone);
        inOutworkOrContracts(f, Contracts, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 4), isoDaysFromToday(days));
            QVERIFY(cellBold(t, 0, 4));
            QCOMPARE(cellColour(t, 0, 4), QColor(colour));
        });
    }

    // Under a view-only module view every row button, "Load POS" among them, is disabled with the
    // host's tip, also on a fill made while the desk is open; a click that reaches one anyway
    // meets the write check and changes nothing, the cart included.
    void viewOnlyDisablesEveryRowButton_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("button");
        QTest::newRow("outwork receipt") << int(Outwork) << " Receive & Post Bill";
        QTest::newRow("outwork to the sale") << int(Outwork) << " Load POS";
        QTest::newRow("contract visit") << int(Contracts) << " Log Preventive Visit";
    }
    void viewOnlyDisablesEveryRowButton()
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
};

ZUVENIKA_TEST_MAIN(TstPosOutworkContractDesks)
#include "tst_posoutworkcontractdesks.moc"
