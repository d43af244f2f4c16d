// The customers page's messaging as a user sees it, in the room the main window gives a page at
// its default size and on a 1366 x 768 screen: the composer with its metrics beside the sent
// campaigns, the feedback tab with a replied entry, and the reminders, direct message, feedback
// and loyalty dialogs; nothing cut short. ZUVENIKA_SHOTS_OUT names a folder for the pictures.
#include "CustomersFixture.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "store/customers/CampaignRecord.h"
#include "store/customers/CustomerFeedback.h"
#include "store/documents/FinancialDocument.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Fills a store with customers, invoices, campaigns and feedback, then photographs the messaging
// parts of the page over them. Each data row builds its own fixture, seeds it before asking for
// the page, and walks the tabs first and the dialogs after. The page stays open behind the
// dialogs, so they work on the same seeded records. A check passes when the helper hands back an
// empty string, and a failure prints what it found instead.
void fillMessaging(CustomersFixture& f)
{
    // The index picks the gaps: even customers have an e-mail, odd ones a debt of 1250 * (i + 1),
    // so Baraka owes 2,500 and Fundi 7,500. Daudi, at 3, owes 5,000 and has neither phone nor
    // e-mail.
    const char* const names[] = {"Amina Wanjiru", "Baraka Hardware & Building Supplies", "Chebet Stores",
                                 "Daudi Otieno", "Esther Njeri", "Fundi Joseph Mwangi"};
    for (int i = 0; i < 6; ++i) {
        const Customer c = f.customer(QString::fromLatin1(names[i]), [&](Customer& x) {
            // Each arg fills the lowest marker left, so customer 1 gets 0711 107 301.
            x.phone = i == 3 ? QString() : QStringLiteral("07%1 %2 %3").arg(10 + i).arg(100 + i * 7).arg(300 + i);
            x.email = i % 2 == 0 ? QStringLiteral("accounts%1@example.co.ke").arg(i) : QString();
            x.opening_debt = i % 2 == 1 ? 1250.0 * (i + 1) : 0.0;
        });
        FinancialDocument d;
        d.id = VaultCore::newUuid();
        d.tenant_id = CustomersFixture::kTenant;
        d.doc_type = QStringLiteral("invoice");
        d.doc_number = QStringLiteral("INV-2026-00%1").arg(40 + i);
        d.status = QStringLiteral("partial");
        d.grand_total = 4200 + 850 * i;
        // Esther's invoice carries a phone but no name, the case where a list has only the number
        // to show.
        d.customer_name = i == 4 ? QString() : c.name;
        d.customer_phone = c.phone;
        // The zero before the marker is fixed text, so the day must stay a single digit; six
        // invoices use 1 to 6.
        d.created_at = QStringLiteral("2026-03-0%1T10:15:00.000Z").arg(1 + i);
        f.store().saveDocument(d, false);
    }
    const char* const titles[] = {"March cement offer: 5% off 50 bags and above", "Weekend paint sale",
                                  "Customer Promotion — 01 Mar 2026"};
    const char* const states[] = {"partial", "sent", "failed"};
    for (int i = 0; i < 3; ++i) {
        CampaignRecord c;
        c.tenant_id = CustomersFixture::kTenant;
        // The third title holds a dash outside Latin-1, so the titles are read as UTF-8, unlike
        // the plain names above.
        c.title = QString::fromUtf8(titles[i]);
        c.channel = i == 1 ? QStringLiteral("whatsapp") : QStringLiteral("sms");
        c.total_recipients = 18;
        // Delivered and failed add up to 18 and agree with the status: 17 and 1 for partial, 18
        // and 0 for sent, 0 and 18 for failed.
        c.delivered_count = i == 2 ? 0 : 17 + i;
        c.failed_count = 18 - c.delivered_count;
        c.status = QString::fromLatin1(states[i]);
        c.created_at = QStringLiteral("2026-03-0%1T09:30:00Z").arg(8 - i);
        f.store().upsertCampaign(c);
    }
    CustomerFeedback open;
    open.tenant_id = CustomersFixture::kTenant;
    open.customer_name = QStringLiteral("Grace Achieng");
    open.customer_phone = QStringLiteral("0716 142 306");
    open.rating = 2;
    open.sentiment = QStringLiteral("issue");
    open.message = QStringLiteral("The roofing nails arrived a day late, but the fundi was happy with them.");
    open.created_at = QStringLiteral("2026-03-09T08:00:00Z");
    f.store().upsertCustomerFeedback(open);
    // The copy keeps the tenant and the creation time of the first entry; what differs is set
    // below.
    CustomerFeedback replied = open;
    // Copied after the first upsert, so any id is dropped here; with a shared id the second upsert
    // could replace the first entry instead of adding one.
    replied.id.clear();
    replied.customer_name = QStringLiteral("Hassan Omar");
    replied.customer_phone = QStringLiteral("0722 555 010");
    replied.channel = QStringLiteral("whatsapp");
    replied.rating = 5;
    replied.sentiment = QStringLiteral("positive");
    replied.message = QStringLiteral("Thank you for the quick delivery of the water tank!");
    replied.reply_text = QStringLiteral("Hi Hassan, thank you for your feedback! Karibu tena.");
    replied.replied_at = QStringLiteral("2026-03-09T10:00:00Z");
    f.store().upsertCustomerFeedback(replied);
}

} // namespace

class TstCustomerMessagesShots : public QObject
{
    Q_OBJECT

private slots:
    // Applied once, before the first page is built, so both sizes are measured under the same
    // look.
    void initTestCase() { Theme::apply(*qApp, false); }

    void pageAndDialogs_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("default 1112x800") << QSize(1112, 800);
        QTest::newRow("1366x768 1118x690") << QSize(1118, 690);
    }
    void pageAndDialogs()
    {
        QFETCH(QSize, size);
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        fillMessaging(f);
        CustomersPage& page = f.page();
        page.resize(size);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Repeated once the window is up, because the platform may give a shown window another
        // size than the one asked for.
        page.resize(size);
        // Part of each picture's file name, as in 1112x800, so the second row does not overwrite
        // the first row's pictures.
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());

        f.a().tabs()->setCurrentIndex(1);
        page.findChild<QLineEdit*>("CampaignTitle")->setText(QStringLiteral("Month-End Flash Offer"));
        page.findChild<QPlainTextEdit*>("CampaignMessage")
            ->setPlainText(QStringLiteral("Hello {first_name}, your balance is {balance}. Enjoy 10% off cement at "
                                          "{shop} this week! Reply feedback or STOP*456*9*5# to opt out."));
        // Runs the event loop for a while, so that layout, painting and timers started by the
        // typed text are done before the picture and the measuring.
        QTest::qWait(350);
        QVERIFY(saveShotIfAsked(grabAsShown(&page), QStringLiteral("customers_composer_%1.png").arg(tag)));
        QCOMPARE(firstCutControl(&page), QString());
        QCOMPARE(firstColumnOutside(&page), QString()); // the sent campaigns' columns all in view

        f.a().tabs()->setCurrentIndex(2);
        QTest::qWait(350);
        QVERIFY(saveShotIfAsked(grabAsShown(&page), QStringLiteral("customers_feedback_replied_%1.png").arg(tag)));
        QCOMPARE(firstCutControl(&page), QString());

        // Opens one dialog, measures and photographs it, and closes it again. The comparison at
        // its end returns from the lambda alone, so a dialog that fails does not keep the later
        // ones from being tried.
        const auto shoot = [&](const std::function<void()>& open, const QString& name) {
            // Stays as it is when the dialog does not appear, so the comparison with an empty
            // string fails instead of passing unseen.
            QString cut = QStringLiteral("not shown");
            f.driveForm(open,
                        [&](QDialog* d) {
                            QVERIFY(QTest::qWaitForWindowExposed(d));
                            QTest::qWait(120);
                            cut = firstCutControl(d);
                            QVERIFY(saveShotIfAsked(grabAsShown(d), name.arg(tag)));
                            // Leaves by cancelling, so the next dialog opens on the same records.
                            d->reject();
                        },
                        QString());
            QCOMPARE(cut, QString());
        };
        // Read once, after seeding; first() below needs both lists to hold at least one entry.
        const QList<Customer> all = f.store().getCustomers(CustomersFixture::kTenant);
        const QList<CustomerFeedback> inbox = f.store().getCustomerFeedback(CustomersFixture::kTenant);
        shoot([&] { page.openBatchDebtRemindersDialog(); }, QStringLiteral("customers_reminders_%1.png"));
        shoot([&] { page.openDirectMessageDialog(all.first(), QStringLiteral("sms")); },
              QStringLiteral("customers_direct_message_%1.png"));
        shoot([&] { page.openLogFeedbackDialog(); }, QStringLiteral("customers_log_feedback_%1.png"));
        shoot([&] { page.openReplyFeedbackDialog(inbox.first()); }, QStringLiteral("customers_reply_feedback_%1.png"));
        shoot([&] { page.openLoyaltyRulesDialog(); }, QStringLiteral("customers_loyalty_%1.png"));
    }
};

ZUVENIKA_TEST_MAIN(TstCustomerMessagesShots)
#include "tst_customermessagesshots.moc"
