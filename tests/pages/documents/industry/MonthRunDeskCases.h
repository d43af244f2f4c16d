/*
 * Drives register dialogs through their widgets and compares the toasts, table cells and stored
 * data that follow. The ff helpers turn an FfDesk value into an opener, a caption or a store key,
 * so one test body serves several desks. Data functions stream rows through m_rows, which keeps
 * those of the member given to select(), and close with the macro that skips an empty table. A
 * test body prepares a fresh DocumentsFixture, then acts and checks inside the callback it hands
 * to the dialog opener. select() has to come before the tables are made: an unselected m_rows
 * holds key 0, which is FfFranchise.
 */
#pragma once
// The franchise royalty and fibre subscriber desks on the real documents page: a record from the
// form's defaults as its row shows it (with the metered utility desk's reading beside them), the
// month run billing each contract once, the fibre link suspended and reconnected without a bill,
// a run or toggle over a list that cannot be read, a refused form, and a role that may only view.
// Each member's test file in the sector folders runs only its own rows of these cases.
#include "../../industry/IndustryDialogDriver.h"
#include "../DocumentsFixture.h"
#include "MemberRows.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/contracts/UtilitySubMeterReading.h"
#include "store/families/industry/services/FranchiseRoyaltyContract.h"
#include "store/families/industry/services/IspFiberSubscriberAccount.h"
#include "store/families/industry/services/ServicesVault.h"
#include "ui/registers/RegisterDialog.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace month_run_desk_cases {
// The values index the titles in ffTitle, so the order is fixed. The enum is unscoped because the
// desk travels as a plain int through the test tables.
enum FfDesk { FfFranchise, FfFiber, FfMetered };

// Column of the fibre table that holds the Suspend or Reconnect button, just after column 4 with
// the last billing or the deposit receipt.
constexpr int kFfFiberAction = 5;
// A const at namespace scope has internal linkage, so several test sources can include this header
// without a duplicate definition.
const QString kFfOnline = QStringLiteral("\u2713 ONLINE");
const QString kFfSuspended = QStringLiteral("\u26D4 SUSPENDED");

// There is no range check: desk must be 0 to 2, and a new desk needs its title at the position of
// its enum value.
inline const char* ffTitle(int desk)
{
    static const char* const titles[] = {
        "Multi-Branch Franchise Royalty % & Brand Marketing Levy Desk (FRN-ROY)",
        "Telecom & ISP Fiber-to-the-Home (FTTH) Router CPE & Bandwidth Billing (ISP-FBR)",
        "Metered Utility, Sub-Tenant Readings & Service-Charge Billing (MTR)"};
    return titles[desk];
}

// Hands inDeskDialog the desk's title, the checks and the call that opens the dialog; act receives
// the dialog and its register table. By default a failed QVERIFY or QCOMPARE inside act returns
// from that lambda only, so statements after ffOpen in the test still run.
inline void ffOpen(DocumentsFixture& f, int desk, const std::function<void(QDialog*, QTableView*)>& act)
{
    inDeskDialog(QString::fromUtf8(ffTitle(desk)), [&](QDialog* d) { act(d, registerTable(d)); }, [&] {
        if (desk == FfFranchise)
            f.page().openFranchiseRoyaltyDeskDialog();
        else if (desk == FfFiber)
            f.page().openIspFiberSubscribersDialog();
        else
            f.page().openUtilitySubMetersDialog();
    });
}

// Store key of the desk's whole list for the test tenant, used to read the raw text or to spoil
// it. Anything but FfFranchise yields the fibre key, so FfMetered must not be passed.
inline QString ffKey(int desk)
{
    return QString::fromUtf8(desk == FfFranchise ? FamilyRegistry::franchiseRoyaltyContracts.prefix
                                                 : FamilyRegistry::ispFiberSubscribers.prefix)
        + DocumentsFixture::kTenant;
}

// Four-digit year, hyphen, two-digit month, the form in which the toasts and column 4 show a
// billed month. It is read from Clock at every call, not kept.
inline QString ffMonth()
{
    return Clock::today().toString(QStringLiteral("yyyy-MM"));
}

// Matches the whole caption, leading spaces included, and returns the first hit among all nested
// buttons, those in table rows too. Without a match the result is null, and callers that click at
// once rely on the caption being exact.
inline QPushButton* ffButton(QDialog* d, const char* text)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8(text))
            return b;
    return nullptr;
}

// The desk's month run, the second button of its form row.
inline QPushButton* ffRun(QDialog* d, int desk)
{
    // As in ffKey, a desk other than FfFranchise is taken for fibre, so the metered desk has no
    // run to find here.
    return ffButton(d, desk == FfFranchise ? "  Bill Month Royalties" : "  Bill Active Links");
}

// Returns only the toasts act raised: older ones are cleared first, and pending events are
// processed before reading so that a toast shown through a queued call is counted. The title comes
// first in the list, then its text.
inline QStringList ffToastsAfter(QDialog* d, const std::function<void()>& act)
{
    clearToastsOn(d->window());
    act();
    QCoreApplication::processEvents();
    return toastTextsOn(d->window());
}

// Sets only the name and the sales; the rates stay at the record's defaults. A refusal is merely
// logged, so a caller that depends on the contract has to look at the returned record, as ffSeed
// does with its id.
inline FranchiseRoyaltyContract ffEnrolBranch(DocumentsFixture& f, const QString& branch)
{
    FranchiseRoyaltyContract c;
    c.franchisee_branch_name = branch;
    c.reported_monthly_gross_sales = 1500000;
    if (!faceOf<ServicesVault>(f.whole()).enrollOrUpdateFranchiseRoyaltyContract(DocumentsFixture::kTenant, c))
        qWarning("contract not enrolled");
    return c;
}

// Only the name is set, so the 4,500.00 that theMonthIsBilledOnce expects comes from the account's
// default tariff.
inline IspFiberSubscriberAccount ffActivate(DocumentsFixture& f, const QString& name)
{
    IspFiberSubscriberAccount a;
    a.subscriber_name = name;
    if (!faceOf<ServicesVault>(f.whole()).enrollIspFiberSubscriber(DocumentsFixture::kTenant, a,
                                                                   QStringLiteral("M-Pesa")))
        qWarning("subscriber not activated");
    return a;
}

// Reads the list from the store again at each call, so it shows what a click has just changed. An
// unknown name gives a default-constructed account and no error; callers should check a field
// before trusting the result.
inline IspFiberSubscriberAccount ffSubscriber(DocumentsFixture& f, const QString& name)
{
    for (const IspFiberSubscriberAccount& a :
         faceOf<ServicesVault>(f.whole()).getIspFiberSubscribers(DocumentsFixture::kTenant))
        if (a.subscriber_name == name)
            return a;
    return {};
}

// A branch enrolled; or a link suspended ("Apt 3B", second in the table) and one online.
inline bool ffSeed(DocumentsFixture& f, int desk)
{
    if (desk == FfFranchise)
        return !ffEnrolBranch(f, QStringLiteral("Westlands Branch")).id.isEmpty();
    // The order sets the row numbers: the link activated first ends up in row 1 and the later one
    // in row 0, and tests address them by those numbers.
    const IspFiberSubscriberAccount held = ffActivate(f, QStringLiteral("Apt 3B"));
    // An empty month together with a link id makes this call the suspension, not a billing run.
    // The && activates the second link only if the suspension succeeded.
    return faceOf<ServicesVault>(f.whole()).billIspSubscribersOrToggleSuspension(DocumentsFixture::kTenant, QString(),
                                                                                 held.id, true)
        && !ffActivate(f, QStringLiteral("Westlands Branch")).id.isEmpty();
}

// The page hears of new documents only from the desk itself.
inline void ffQuietPage(DocumentsFixture& f)
{
    // Comes before the disconnect because disconnecting removes only connections that exist at
    // that moment; one made later would still refresh the page.
    f.a();
    // The null slot cuts every connection from this signal to the page, while other receivers of
    // dataChanged keep theirs.
    QObject::disconnect(&f.store(), &VaultCore::dataChanged, &f.page(), nullptr);
}

} // namespace month_run_desk_cases

using namespace month_run_desk_cases;

// Each data function here has to end with ZUVENIKA_MEMBER_ROWS_END. MemberCasesCheck counts this
// class's slots ending in "_data" and compares that with the tables ended; if one lacks the macro,
// the counts differ and the check for a member without rows is silently passed over. A metered
// member has a row in the first table only, so its other tables end in a skip.
class MonthRunDeskCases : public MemberCases<int>
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, failed ones included, so answers left by one row do
    // not reach the next.
    void cleanup() { dropDeskAnswers(); }

    // The form's defaults as the new row shows them ("%1": the document the record names), the
    // typed name emptied, and the page refreshed only where a document was posted.
    void aRecordFromTheDefaultsShowsItsRow_data()
    {
        QTest::addColumn<int>("desk");
        // Only the start of the title is fixed, since the number that follows is given when the
        // record is made.
        QTest::addColumn<QString>("titlePrefix");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refreshes");
        m_rows.row(int(FfFranchise), "franchise's sales and rates")
            << int(FfFranchise) << "Franchisee Enrolled \u2014 FRN-ROY-" << 2 << "KES 1,500,000 (5.0% + 1.5%)" << false;
        // 1,500,000 at 5.0% is 75,000 and at 1.5% is 22,500, together 97,500.00.
        m_rows.row(int(FfFranchise), "franchise's royalty and levy")
            << int(FfFranchise) << "Franchisee Enrolled \u2014 FRN-ROY-" << 3 << "KES 97,500.00" << false;
        m_rows.row(int(FfFranchise), "franchise pending") << int(FfFranchise) << "Franchisee Enrolled \u2014 FRN-ROY-" << 4
                                           << "Pending" << false;
        m_rows.row(int(FfFiber), "fibre plan") << int(FfFiber) << "FTTH Activated \u2014 ISP-FBR-" << 2 << "KES 4,500/mo" << true;
        m_rows.row(int(FfFiber), "fibre online") << int(FfFiber) << "FTTH Activated \u2014 ISP-FBR-" << 3 << kFfOnline << true;
        m_rows.row(int(FfFiber), "fibre's receipt") << int(FfFiber) << "FTTH Activated \u2014 ISP-FBR-" << 4 << "%1" << true;
        // 1,200 to 1,480 at 28.50 with 1,500 standing.
        m_rows.row(int(FfMetered), "metered reading billed") << int(FfMetered) << "Metered Invoice Issued \u2014 INV-" << 4
                                                << "KES 9,480.00 \u00B7 %1" << true;
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void aRecordFromTheDefaultsShowsItsRow()
    {
        QFETCH(int, desk);
        QFETCH(QString, titlePrefix);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(bool, refreshes);
        DocumentsFixture f;
        QVERIFY(f.open());
        ffQuietPage(f);
        // Listed once the page is refreshed, and not before.
        f.doc(QStringLiteral("INV-OTHER-1"), QStringLiteral("invoice"), QStringLiteral("unpaid"), 500, 1);
        ffOpen(f, desk, [&](QDialog* d, QTableView* t) {
            QLineEdit* name = inputs<QLineEdit>(d)[0];
            // The padding shows whether the name is trimmed on its way to the store: the fibre
            // case later looks the subscriber up without the spaces.
            name->setText(QStringLiteral("  Westlands Branch  "));
            clearToastsOn(d->window());
            // The doubled ampersand is how a button caption writes a literal one, and text()
            // returns both characters, so the search needs them too.
            ffButton(d, desk == FfFranchise ? "  + Enroll Franchisee"
                        : desk == FfFiber   ? "  + Activate FTTH"
                                            : "  Record Reading && Issue Invoice (MTR)")
                ->click();
            const QStringList toast = toastTextsOn(d->window());
            // value(0) gives an empty string when no toast came up, so the check fails with a
            // message instead of reading past the end.
            QVERIFY2(toast.value(0).startsWith(titlePrefix), qPrintable(toast.join(u'|')));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(rowCount(t), 1);
            QString document;
            if (desk == FfFiber) {
                document = ffSubscriber(f, QStringLiteral("Westlands Branch")).initial_deposit_receipt_doc;
                QCOMPARE(toast.value(1), "Receipt " + document + receiptNotPrinted());
                FinancialDocument receipt;
                QVERIFY(f.store().findDocumentByNumber(DocumentsFixture::kTenant, QStringLiteral("receipt"), document,
                                                       &receipt));
                // The receipt taken at activation is for 7,500, not for the 4,500 a month shown in
                // the plan column.
                QCOMPARE(receipt.grand_total, 7500.0);
                QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
                QCOMPARE(receipt.status, QStringLiteral("paid"));
            } else if (desk == FfMetered) {
                document = f.store().getUtilitySubMeterReadings(DocumentsFixture::kTenant)[0].invoice_doc_number;
            } else {
                // Enrolling a branch posts no document, so document stays empty and the last check
                // of this test is left out for this desk.
                QCOMPARE(toast.value(1), QStringLiteral("Westlands Branch"));
            }
            // For the metered row, 1,480 less 1,200 is 280 units; at 28.50 they make 7,980, and
            // the standing 1,500 brings the bill to 9,480.00. The %1 is then replaced by the
            // invoice number read from the store.
            QCOMPARE(cellText(t, 0, column), text.contains(QLatin1String("%1")) ? text.arg(document) : text);
            // The metered desk keeps its stall for the meter's next reading.
            QCOMPARE(name->text(), desk == FfMetered ? QStringLiteral("  Westlands Branch  ") : QString());
            f.a().settle();
            // The extra invoice was stored without the page hearing of it, so it appears only if
            // the desk itself asked for a refresh: expected for fibre and metered, not for
            // franchise.
            QCOMPARE(f.a().numbers().contains(QStringLiteral("INV-OTHER-1")), refreshes);
            if (!document.isEmpty())
                QVERIFY(f.a().numbers().contains(document));
        });
    }

    // The month's run is the desk's main action, the one found by its look; the enrolment beside
    // it takes the style's own look.
    void theMonthRunIsTheMainAction_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("enrol");
        QTest::addColumn<QString>("run");
        m_rows.row(int(FfFranchise), "franchise") << int(FfFranchise) << "  + Enroll Franchisee" << "  Bill Month Royalties";
        m_rows.row(int(FfFiber), "fibre") << int(FfFiber) << "  + Activate FTTH" << "  Bill Active Links";
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void theMonthRunIsTheMainAction()
    {
        QFETCH(int, desk);
        QFETCH(QString, enrol);
        QFETCH(QString, run);
        DocumentsFixture f;
        QVERIFY(f.open());
        ffOpen(f, desk, [&](QDialog* d, QTableView*) {
            QStringList primary;
            for (QPushButton* b : d->findChildren<QPushButton*>(QStringLiteral("PrimaryBtn")))
                primary << b->text();
            // The complete list is compared, so a second button carrying the main action's object
            // name fails as well as a missing one.
            QCOMPARE(primary, QStringList{run});
            QPushButton* enrolment = ffButton(d, enrol.toUtf8().constData());
            QVERIFY(enrolment);
            QCOMPARE(enrolment->objectName(), QString());
        });
    }

    // The month run bills each contract due once, on an owed invoice the refreshed page lists; a
    // second run in the month bills nothing; a suspended link is never billed.
    void theMonthIsBilledOnce_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("first");
        m_rows.row(int(FfFranchise), "franchise royalties") << int(FfFranchise) << "Franchise Royalties Billed (%1)"
                                             << "Generated 1 invoice(s) totaling KES 97,500.00";
        // Two links are seeded, yet one invoice of 4,500.00 is expected and not two making
        // 9,000.00, because the suspended link is passed over.
        m_rows.row(int(FfFiber), "fibre links") << int(FfFiber) << "FTTH Links Billed (%1)"
                                     << "Generated 1 invoice(s) totaling KES 4,500.00";
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void theMonthIsBilledOnce()
    {
        QFETCH(int, desk);
        QFETCH(QString, title);
        QFETCH(QString, first);
        DocumentsFixture f;
        QVERIFY(f.open());
        // The table keeps %1 and the month is filled in here, so the title is built the same way
        // as the other month texts in this test.
        title = title.arg(ffMonth());
        QVERIFY(ffSeed(f, desk));
        // Done after seeding and before the dialog opens, so that the new invoice can reach the
        // page's list only through the desk's own refresh.
        ffQuietPage(f);
        ffOpen(f, desk, [&](QDialog* d, QTableView* t) {
            QCOMPARE(ffToastsAfter(d, [&] { ffRun(d, desk)->click(); }), (QStringList{title, first}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QString invoice;
            if (desk == FfFranchise)
                invoice = faceOf<ServicesVault>(f.whole())
                              .getFranchiseRoyaltyContracts(DocumentsFixture::kTenant)[0]
                              .last_invoice_doc_number;
            else
                invoice = ffSubscriber(f, QStringLiteral("Westlands Branch")).last_invoice_doc_number;
            // Without this, an empty number could slip through the comparisons below, as
            // ffSubscriber returns a blank account for a name it does not find.
            QVERIFY(!invoice.isEmpty());
            QCOMPARE(cellText(t, 0, 4), ffMonth() + QStringLiteral(" \u00B7 ") + invoice);
            if (desk == FfFiber) {
                const IspFiberSubscriberAccount held = ffSubscriber(f, QStringLiteral("Apt 3B"));
                QVERIFY(held.last_billed_year_month.isEmpty());
                // A link never billed shows its deposit receipt in column 4, where a billed one
                // shows month and invoice.
                QCOMPARE(cellText(t, 1, 4), held.initial_deposit_receipt_doc);
            }
            f.a().settle();
            QVERIFY(f.a().numbers().contains(invoice));
            FinancialDocument doc;
            QVERIFY(
                f.store().findDocumentByNumber(DocumentsFixture::kTenant, QStringLiteral("invoice"), invoice, &doc));
            QCOMPARE(doc.status, QStringLiteral("unpaid"));
            QCOMPARE(ffToastsAfter(d, [&] { ffRun(d, desk)->click(); }),
                     (QStringList{QStringLiteral("Nothing to Bill (%1)").arg(ffMonth()),
                                  QStringLiteral("Nothing is due for %1.").arg(ffMonth())}));
            // The first invoice number still stands in the row, so the second run has not replaced
            // it.
            QCOMPARE(cellText(t, 0, 4), ffMonth() + QStringLiteral(" \u00B7 ") + invoice);
        });
    }

    // A list that cannot be read: the run or the toggle does nothing and says so under the desk's
    // blocked title; the table is not filled again, the page not refreshed, the stored text kept.
    void overAnUnreadableListNothingIsDone_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<QStringList>("toast");
        m_rows.row(int(FfFranchise), "franchise run") << int(FfFranchise) << false
                                       << QStringList{"Franchise Blocked", "Nothing was billed."};
        m_rows.row(int(FfFiber), "fibre run") << int(FfFiber) << false << QStringList{"FTTH Blocked", "Nothing was billed."};
        m_rows.row(int(FfFiber), "fibre toggle") << int(FfFiber) << true
                                      << QStringList{"FTTH Blocked", "Stored records could not be read "
                                                                     "(isp_fiber_subscribers_); nothing was changed."};
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void overAnUnreadableListNothingIsDone()
    {
        QFETCH(int, desk);
        QFETCH(bool, toggle);
        QFETCH(QStringList, toast);
        DocumentsFixture f;
        QVERIFY(f.open());
        if (desk == FfFranchise)
            ffEnrolBranch(f, QStringLiteral("Westlands Branch"));
        else
            ffActivate(f, QStringLiteral("Westlands Branch"));
        ffQuietPage(f);
        // Taken before the stray invoice is stored; a refresh would add that invoice and make the
        // lists differ.
        const QStringList listed = f.a().numbers();
        ffOpen(f, desk, [&](QDialog* d, QTableView* t) {
            QCOMPARE(rowCount(t), 1);
            const QStringList before = cellsAsShown(t);
            // The list is spoilt only once the dialog is open and filled, because the toggle needs
            // a row whose button can be pressed. The text is not valid JSON.
            QVERIFY(f.store().setSecret(ffKey(desk), QStringLiteral("{bad")));
            f.doc(QStringLiteral("INV-OTHER-1"), QStringLiteral("invoice"), QStringLiteral("unpaid"), 500, 1);
            QCOMPARE(ffToastsAfter(d, [&] {
                         if (toggle)
                             QVERIFY(pressRowButton(t, 0, kFfFiberAction, "Suspend", true));
                         else
                             ffRun(d, desk)->click();
                     }),
                     toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(cellsAsShown(t), before);
            f.a().settle();
            QCOMPARE(f.a().numbers(), listed);
        });
        // Compared to the letter: a write-back of an empty or partial list would have destroyed
        // text that might still be recovered.
        QCOMPARE(f.store().getSecret(ffKey(desk)), QStringLiteral("{bad"));
    }

    // A form the family refuses: its text under the desk's blocked title, nothing stored, every
    // input as it was.
    void aRefusedFormKeepsItsInputs_data()
    {
        QTest::addColumn<int>("desk");
        // Index of the line edit to blank: 0 overwrites the name just typed, 1 leaves the name
        // valid and blanks the field after it.
        QTest::addColumn<int>("emptied");
        QTest::addColumn<QStringList>("toast");
        m_rows.row(int(FfFranchise), "franchise without its branch")
            << int(FfFranchise) << 0
            << QStringList{"Franchise Blocked",
                           "Enter franchisee branch name, reported monthly gross sales, and royalty/marketing % rates."};
        m_rows.row(int(FfFiber), "fibre without its router serial")
            << int(FfFiber) << 1
            << QStringList{"FTTH Blocked",
                           "Enter subscriber name, ONT/router CPE serial #, and monthly bandwidth plan tariff."};
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void aRefusedFormKeepsItsInputs()
    {
        QFETCH(int, desk);
        QFETCH(int, emptied);
        QFETCH(QStringList, toast);
        DocumentsFixture f;
        QVERIFY(f.open());
        ffOpen(f, desk, [&](QDialog* d, QTableView* t) {
            const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
            texts[0]->setText(QStringLiteral("Westlands Branch"));
            // Spaces rather than nothing, so a form that tests for emptiness without trimming
            // would accept the input and fail the case.
            texts[emptied]->setText(QStringLiteral("   "));
            const QStringList before = formAsShown(d);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(formAsShown(d), before);
            QCOMPARE(rowCount(t), 0);
        });
        const QString stored = f.store().getSecret(ffKey(desk));
        // Both an unwritten key and an empty list count as nothing stored.
        QVERIFY2(stored.isEmpty() || stored == QLatin1String("[]"), qPrintable(stored));
    }

    // Embedded, the form goes into the canvas's record pop-up with its own action, and the month's
    // run stays in view beside the button that opens it, and still runs: with nothing enrolled it
    // says nothing is due.
    void embeddedTheRunStaysInView_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("action");
        m_rows.row(int(FfFranchise), "franchise") << int(FfFranchise) << "  + Enroll Franchisee";
        m_rows.row(int(FfFiber), "fibre") << int(FfFiber) << "  + Activate FTTH";
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void embeddedTheRunStaysInView()
    {
        QFETCH(int, desk);
        QFETCH(QString, action);
        DocumentsFixture f;
        QVERIFY(f.open());
        f.page();
        const bool shown = inEmbeddedHost(
            false,
            [&](QDialog* d) {
                QPushButton* run = ffRun(d, desk);
                QVERIFY(run);
                // A dialog is a window of its own, so a run button moved into the pop-up would
                // report the pop-up here, not the host.
                QCOMPARE(run->window(), d->window());
                QVERIFY(run->isVisible());
                // Looks at direct children only, so a dialog nested deeper is not mistaken for the
                // record pop-up.
                auto* popup = d->findChild<QDialog*>(QString(), Qt::FindDirectChildrenOnly);
                QVERIFY(popup);
                QVERIFY(!popup->isAncestorOf(run));
                QStringList inPopup;
                for (QPushButton* b : popup->findChildren<QPushButton*>())
                    if (b->text() != QLatin1String("Cancel"))
                        inPopup << b->text();
                // Cancel aside, the pop-up may hold the enrolment button alone; a run button
                // copied into it would lengthen the list.
                QCOMPARE(inPopup, QStringList{action});
                QCOMPARE(ffToastsAfter(d, [&] { run->click(); }),
                         (QStringList{QStringLiteral("Nothing to Bill (%1)").arg(ffMonth()),
                                      QStringLiteral("Nothing is due for %1.").arg(ffMonth())}));
            },
            [&] {
                if (desk == FfFranchise)
                    f.page().openFranchiseRoyaltyDeskDialog();
                else
                    f.page().openIspFiberSubscribersDialog();
            },
            true);
        // Checks in the callback run only if the dialog came up, so the host's result is tested
        // too; otherwise the case could pass with nothing checked.
        QVERIFY(shown);
    }

    // A role that may only view: both form buttons and every row button disabled with the tip,
    // also after a fill made while open; Close still closes.
    void viewOnlyDisablesEveryWrite_data()
    {
        QTest::addColumn<int>("desk");
        m_rows.row(int(FfFranchise), "franchise") << int(FfFranchise);
        m_rows.row(int(FfFiber), "fibre") << int(FfFiber);
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void viewOnlyDisablesEveryWrite()
    {
        QFETCH(int, desk);
        DocumentsFixture f;
        QVERIFY(f.open());
        // Seeding writes to the store, so it comes before the role is cut down to viewing; the
        // snapshot on the next line is what must survive.
        QVERIFY(ffSeed(f, desk));
        const QString stored = f.store().getSecret(ffKey(desk));
        QVERIFY(f.operateAs({{QStringLiteral("modules.use"), int(AccessLevel::ViewOnly)}}));
        const QString tip = QString::fromUtf8(UiKit::kViewOnlyButtonTip);
        ffOpen(f, desk, [&](QDialog* d, QTableView* t) {
            // The second pass follows a refill, which fills the rows anew and could bring back
            // enabled buttons.
            for (int fill = 0; fill < 2; ++fill) {
                if (fill == 1)
                    static_cast<RegisterDialog*>(d)->refill();
                int writes = 0;
                for (QPushButton* b : d->findChildren<QPushButton*>()) {
                    if (b->text() == QLatin1String("Close")) {
                        QVERIFY(b->isEnabled());
                        continue;
                    }
                    // Row buttons are left to rowButtonState below, so the count covers the form's
                    // buttons alone.
                    if (t->isAncestorOf(b))
                        continue;
                    ++writes;
                    QVERIFY2(!b->isEnabled(), qPrintable(b->text()));
                    QCOMPARE(b->toolTip(), tip);
                }
                // Enrolment and month run make two. Without the count, a loop that met no button
                // at all would pass.
                QCOMPARE(writes, 2);
                if (desk == FfFiber) {
                    // Row 0 is the online link and offers Suspend; row 1 is the suspended one and
                    // offers Reconnect.
                    QCOMPARE(rowButtonState(t, 0, kFfFiberAction, "Suspend", true), std::pair(false, tip));
                    QCOMPARE(rowButtonState(t, 1, kFfFiberAction, "Reconnect", true), std::pair(false, tip));
                }
            }
            // A click that reaches the run anyway changes nothing.
            emit ffRun(d, desk)->clicked();
        });
        // click() does nothing on a disabled button, hence the signal emitted directly above. The
        // seeded branch or online link is still unbilled, so a run that got through would have
        // recorded a billing and changed this text.
        QCOMPARE(f.store().getSecret(ffKey(desk)), stored);
    }
};

