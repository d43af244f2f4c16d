// The membership register driven as a user would: a visit pack checked in to its last visit, the
// state cell of passes read from the store, a renewal that acts on the pass as stored, a free pass
// without a receipt, and a check-in the store refuses.
#include "CustomerRegisters.h"
#include "TestRegistry.h"

#include "store/customers/CustomerMembershipPass.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kPassTitle = QStringLiteral("Recurring Customer Memberships, Subscriptions & Access Passes (SUB-XXXX)");

// Writes the tenant's whole pass list as one JSON array under its key, so a second call replaces
// the first. That lets a test change a pass behind an open register.
void storePasses(CustomersFixture& f, const QString& json)
{
    QVERIFY(f.store().setSecret("customer_memberships_" + CustomersFixture::kTenant, json));
}

// Looks the button up anew on each call, because a click may rebuild the rows and their buttons.
// Events run before the lookup and again after the click, so queued work is done before the caller
// reads the table. With no match value(0) is null, and QVERIFY2 names the missing text before the
// pointer is used.
void clickFirst(QDialog* d, const QString& text)
{
    QCoreApplication::processEvents();
    QPushButton* b = crmButtons(d, text).value(0);
    QVERIFY2(b, qPrintable(text));
    b->click();
    QCoreApplication::processEvents();
}

} // namespace

// Each test works in the second lambda given to withCrmRegister, while the dialog is open, and
// copies what it sees to locals that are compared afterwards. A QCOMPARE in the lambda would
// return from the lambda only.
class TstMembershipRegister : public QObject
{
    Q_OBJECT

private slots:
    // A pack ends by its visits as well as by its date: after ten check-ins the cell says EXPIRED
    // although 2026-09-10 is still ahead, and the row offers no further check-in.
    void visitPackToItsLastVisit()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        f.customer("Achieng");
        QString first, last;
        QColor lastColour;
        // A count no list can have, so the comparison with 0 fails if the lambda never got that
        // far.
        int checkInsLeft = -1;
        QStringList seen;
        QVERIFY(withCrmRegister(
            f, kPassTitle, [&] { f.page().openMembershipsDialog(); },
            [&](QDialog* d) {
                auto* cycle = d->findChild<QComboBox*>("PassCycle");
                // Chosen by the stored key, not the shown label. An unknown key gives index -1,
                // which clears the selection.
                cycle->setCurrentIndex(cycle->findData("10_visit_pack"));
                // Qt shows a doubled ampersand as one; a single one would mark a shortcut key.
                clickFirst(d, "  Enroll && Issue Receipt");
                seen = toastTextsOn(d);
                first = cellText(registerTable(d), 0, 3);
                for (int i = 0; i < 10; ++i)
                    clickFirst(d, " Check-In");
                last = cellText(registerTable(d), 0, 3);
                lastColour = cellColour(registerTable(d), 0, 3);
                checkInsLeft = int(crmButtons(d, " Check-In").size());
            }));
        QCOMPARE(seen.value(0), QStringLiteral("Membership Active \u2014 SUB-0001"));
        QCOMPARE(seen.value(1), QStringLiteral("Achieng \u00B7 Valid through 2026-09-10"));
        // From 2026-03-10: 21 days of March, 30, 31, 30, 31 and 31 of April to August, and 10 of
        // September make 184.
        QCOMPARE(first, QStringLiteral("ACTIVE \u00B7 184d left (exp 2026-09-10) \u00B7 10 visits"));
        QCOMPARE(last, QStringLiteral("EXPIRED (2026-09-10) \u00B7 0 visits"));
        QCOMPARE(lastColour, QColor("#DC2626"));
        QCOMPARE(checkInsLeft, 0);
    }

    void stateCell_data()
    {
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<int>("checkIns");
        QTest::newRow("monthly: no count, no check-in")
            << R"({"id":"p1","pass_number":"SUB-0001","billing_cycle":"monthly","expiry_date":"2026-04-10"})"
            << "ACTIVE \u00B7 31d left (exp 2026-04-10)"
            << "#059669" << 0;
        // The expiry day itself still counts as active, and with 2 visits remaining the row keeps
        // its check-in.
        QTest::newRow("expiring today")
            << R"({"id":"p1","pass_number":"SUB-0001","billing_cycle":"10_visit_pack","expiry_date":"2026-03-10",)"
               R"("visits_remaining":2})"
            << "ACTIVE \u00B7 0d left (exp 2026-03-10) \u00B7 2 visits"
            << "#059669" << 1;
        // A date that cannot be read counts as expired, and the cell shows the stored text as it
        // is.
        QTest::newRow("unreadable expiry")
            << R"({"id":"p1","pass_number":"SUB-0001","billing_cycle":"monthly","expiry_date":"soon"})"
            << "EXPIRED (soon)"
            << "#DC2626" << 0;
    }
    void stateCell()
    {
        QFETCH(QString, pass);
        QFETCH(QString, state);
        QFETCH(QString, colour);
        QFETCH(int, checkIns);
        CustomersFixture f;
        QVERIFY(f.open());
        f.customer("Achieng");
        storePasses(f, "[" + pass + "]");
        QString shown;
        QColor shade;
        int offered = -1;
        QVERIFY(withCrmRegister(
            f, kPassTitle, [&] { f.page().openMembershipsDialog(); },
            [&](QDialog* d) {
                QCoreApplication::processEvents();
                shown = cellText(registerTable(d), 0, 3);
                shade = cellColour(registerTable(d), 0, 3);
                offered = int(crmButtons(d, " Check-In").size());
            }));
        QCOMPARE(shown, state);
        QCOMPARE(shade, QColor(colour));
        QCOMPARE(offered, checkIns);
    }

    // A pass changed since the fill (a visit checked in) is not renewed from the row's copy: the
    // first click says the record changed and shows it as stored; the renewal then acts on the
    // stored pass, so the visit is not given back.
    void renewalActsOnTheStoredPass()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        const Customer a = f.customer("Achieng");
        storePasses(f,
                    QStringLiteral(R"([{"id":"p1","pass_number":"SUB-0001","customer_id":"%1",)"
                                   R"("customer_name":"Achieng","plan_name":"Swim","billing_cycle":"10_visit_pack",)"
                                   R"("expiry_date":"2026-04-01","visits_remaining":3}])")
                        .arg(a.id));
        QString last;
        QStringList seen;
        QStringList stale;
        int staleVisits = -1;
        QVERIFY(withCrmRegister(
            f, kPassTitle, [&] { f.page().openMembershipsDialog(); },
            [&](QDialog* d) {
                // Takes the stored count from 3 to 2 while the open row still holds the pass with
                // 3.
                QVERIFY(f.store().checkInMembershipVisit("", "p1", nullptr));
                clickFirst(d, " Renew");
                stale = toastTextsOn(d);
                // Read between the clicks to show that the refused renewal wrote nothing.
                staleVisits = f.store().getCustomerMemberships("").front().visits_remaining;
                clearToastsOn(d);
                clickFirst(d, " Renew");
                last = cellText(registerTable(d), 0, 4);
                seen = toastTextsOn(d);
            }));
        QCOMPARE(stale, recordChangedToast());
        QCOMPARE(staleVisits, 2);
        const CustomerMembershipPass renewed = f.store().getCustomerMemberships("").front();
        // 2 stored visits and the 10 of a new pack; the row's old copy would have given 13.
        QCOMPARE(renewed.visits_remaining, 12);
        // Six months from the stored expiry of 2026-04-01; counted from 2026-03-10 it would be
        // 2026-09-10.
        QCOMPARE(renewed.expiry_date, QStringLiteral("2026-10-01"));
        QCOMPARE(seen.value(0), QStringLiteral("Pass Renewed \u2014 SUB-0001"));
        QCOMPARE(last, QStringLiteral("\u2014")); // the stored pass has no fee: no receipt
        QCOMPARE(seen.value(1), QStringLiteral("Valid until 2026-10-01"));
    }

    // A pass cancelled since the fill: the check-in says the record changed.
    void aCheckInOfAPassChangedSinceTheFill()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        f.customer("Achieng");
        storePasses(f,
                    R"([{"id":"p1","pass_number":"SUB-0001","billing_cycle":"10_visit_pack",)"
                    R"("expiry_date":"2026-04-01","visits_remaining":3}])");
        QStringList seen;
        QVERIFY(withCrmRegister(
            f, kPassTitle, [&] { f.page().openMembershipsDialog(); },
            [&](QDialog* d) {
                // Same id, now cancelled; the row keeps the button it was filled with, so the
                // click meets the changed pass.
                storePasses(f,
                            R"([{"id":"p1","pass_number":"SUB-0001","billing_cycle":"10_visit_pack",)"
                            R"("expiry_date":"2026-04-01","visits_remaining":3,"status":"cancelled"}])");
                clickFirst(d, " Check-In");
                seen = toastTextsOn(d);
            }));
        QCOMPARE(seen, recordChangedToast());
    }
};

ZUVENIKA_TEST_MAIN(TstMembershipRegister)
#include "tst_membershipregister.moc"
