// The customers page as a whole: the directory's rows over the edge cases of debts, points, tiers,
// the filter and the search; its cards and badges; what each level of the two keys leaves; the
// card clicks; the sent campaigns and the feedback inbox; and one rebuild however many changes
// arrive in one turn, a keystroke narrowing the last read without reading again.
#include "CustomersFixture.h"
#include "TestRegistry.h"

#include "store/customers/CampaignRecord.h"
#include "store/customers/CustomerFeedback.h"

#include <QApplication>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Four customers over the directory's edge cases.
void seedDirectory(CustomersFixture& f)
{
    f.customer(QStringLiteral("Amina Wanjiru"), [](Customer& c) {
        c.phone = QStringLiteral("0722 111 222");
        c.opening_debt = 0.009; // settled, however it is shown
    });
    // The customer with nearly everything set. Its single loyalty point is the least that the
    // loyalty filter lets in, and its tax id holds the letters that the search looks for.
    f.customer(QStringLiteral("Baraka Hardware"), [](Customer& c) {
        c.phone = QStringLiteral("0733 444 555");
        c.tax_id = QStringLiteral("P051PIN99");
        c.opening_debt = 1500;
        c.credit_limit = 5000;
        c.loyalty_points = 1;
        c.price_tier = QStringLiteral("vip");
        c.email = QStringLiteral("accounts@baraka.co.ke");
    });
    f.customer(QStringLiteral("Chebet Stores"), [](Customer& c) {
        c.email = QStringLiteral("chebet@stores.co.ke");
        // Spaces alone, which the tax filter must treat as no tax id.
        c.tax_id = QStringLiteral("   ");
        // The smallest debt that counts as owing, against Amina's 0.009 just below it.
        c.opening_debt = 0.01;
        // The price tier is left at its default; the discount alone is what brings out the RETAIL
        // tag in the row.
        c.tier_discount_percent = 5;
    });
    f.customer(QStringLiteral("Daudi Otieno"), [](Customer& c) {
        c.phone = QStringLiteral("0711 999 000");
        // Bait for the search: it starts like Amina's phone, but a bank account must not match.
        c.bank_account = QStringLiteral("0722 000 111");
        // The same for the tax id search: the letters PIN stand here in a field that is not
        // searched.
        c.lpo_no = QStringLiteral("PIN-LPO-7");
        c.loyalty_points = 40;
    });
}

// Keeps the order of painting, so comparing the ids checks where the buttons stand as well as
// which ones are there.
QList<int> buttonIds(const PaintedButtonRow& row)
{
    QList<int> ids;
    for (const PaintedButton& b : row.buttons)
        ids << b.id;
    return ids;
}

} // namespace

// The tests seed the store through the fixture and look at the page through its test access
// object, mostly at the models and not at painted pixels. settle() stands between a change and its
// checks wherever the page may put its work off to a later turn of the event loop.
class TstCustomersDirectory : public QObject
{
    Q_OBJECT

private slots:
    void filterAndSearch_data()
    {
        // The number is the position in the filter box: all, owing, loyalty, tax id.
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("names");
        const QString amina = QStringLiteral("Amina Wanjiru"), baraka = QStringLiteral("Baraka Hardware"),
                      chebet = QStringLiteral("Chebet Stores"), daudi = QStringLiteral("Daudi Otieno");
        QTest::newRow("all") << 0 << "" << QStringList{amina, baraka, chebet, daudi};
        QTest::newRow("owing leaves out 0.009") << 1 << "" << QStringList{baraka, chebet};
        QTest::newRow("loyalty: 1 point and more") << 2 << "" << QStringList{baraka, daudi};
        QTest::newRow("tax pin: spaces are none") << 3 << "" << QStringList{baraka};
        QTest::newRow("0722 by phone, never the bank account") << 0 << "0722" << QStringList{amina};
        // The spaces around the word and its case are ignored. It finds P051PIN99 and passes over
        // PIN-LPO-7.
        QTest::newRow("pin in a tax id, any case, never the LPO") << 0 << "  pin " << QStringList{baraka};
        QTest::newRow("by e-mail") << 0 << "STORES.CO" << QStringList{chebet};
        // Owing leaves Baraka and Chebet, and the phone number then leaves Baraka.
        QTest::newRow("filter and search intersect") << 1 << "0733" << QStringList{baraka};
        // The loyalty filter leaves Baraka and Daudi, and neither matches the search, so the empty
        // state has to show.
        QTest::newRow("nothing left") << 2 << "chebet" << QStringList();
    }
    void filterAndSearch()
    {
        QFETCH(int, filter);
        QFETCH(QString, search);
        QFETCH(QStringList, names);
        CustomersFixture f;
        QVERIFY(f.open());
        seedDirectory(f);
        CustomersPageTestAccess& a = f.a();
        // Taken after seeding and before the filter is touched, so any rebuild that the filter or
        // the search causes would show in the difference.
        const int rebuilds = a.rebuilds();
        a.directoryFilter()->setCurrentIndex(filter);
        a.directorySearch()->setText(search);
        f.settle();
        QCOMPARE(a.directoryNames(), names);
        // The last read is narrowed, not read again; every customer is still counted.
        QCOMPARE(a.rebuilds(), rebuilds);
        QCOMPARE(a.cards().value(0), QStringLiteral("4"));
        // Compares two yes-or-no values: the empty state must show when no name is left, and must
        // not show otherwise.
        QCOMPARE(a.directoryStack()->currentWidget() == a.directoryStack()->emptyStateWidget(), names.isEmpty());
    }

    void rowCells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("debt");
        QTest::addColumn<QString>("debtColour");
        QTest::addColumn<QString>("debtTip");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("pointsColour");
        QTest::addColumn<QList<int>>("buttons");
        using B = CustomerTableModel;
        // The two lists differ in the pay button alone, which stands first and is there for a
        // customer who owes.
        const QList<int> settled{B::StatementButton, B::MessageButton, B::EditButton, B::RemoveButton};
        const QList<int> owing{B::PayDebtButton, B::StatementButton, B::MessageButton, B::EditButton,
                               B::RemoveButton};
        QTest::newRow("0.009 is settled") << 0 << "Amina Wanjiru" << "Settled" << "#059669" << "" << "0 pts"
                                          << "#64748B" << settled;
        // The cell writes the limit without decimals to save room, and the tooltip gives it in
        // full. Customers without a limit have no tooltip.
        QTest::newRow("limit, tax id, vip tag") << 1 << "Baraka Hardware  \u00B7  P051PIN99  [VIP]"
                                                << "KES 1,500.00  /  5,000" << "#DC2626"
                                                << "Credit Limit: KES 5,000.00" << "1 pts" << "#B45309" << owing;
        // A retail customer is tagged because of the 5 percent discount; the next row has the same
        // tier without one and stays untagged.
        QTest::newRow("0.01 owes, retail with a discount tagged")
            << 2 << "Chebet Stores  [RETAIL]" << "KES 0.01" << "#DC2626" << "" << "0 pts" << "#64748B" << owing;
        QTest::newRow("retail without discount: no tag")
            << 3 << "Daudi Otieno" << "Settled" << "#059669" << "" << "40 pts" << "#B45309" << settled;
    }
    void rowCells()
    {
        QFETCH(int, row);
        QFETCH(QString, customer);
        QFETCH(QString, debt);
        QFETCH(QString, debtColour);
        QFETCH(QString, debtTip);
        QFETCH(QString, points);
        QFETCH(QString, pointsColour);
        QFETCH(QList<int>, buttons);
        CustomersFixture f;
        QVERIFY(f.open());
        seedDirectory(f);
        // Row numbers are the order of seeding: Amina, Baraka, Chebet, Daudi.
        CustomerTableModel* m = f.a().directoryModel();
        QCOMPARE(m->index(row, CustomerTableModel::CustomerColumn).data().toString(), customer);
        QCOMPARE(m->index(row, CustomerTableModel::DebtColumn).data().toString(), debt);
        QCOMPARE(m->index(row, CustomerTableModel::DebtColumn).data(Qt::ForegroundRole).value<QColor>(),
                 QColor(debtColour));
        QCOMPARE(m->index(row, CustomerTableModel::DebtColumn).data(Qt::ToolTipRole).toString(), debtTip);
        // Points are painted as a chip, so text and colour come from the delegate's own role and
        // not from the display text. The colour is held as a string, and its spelling must match
        // as well.
        const auto chip = m->index(row, CustomerTableModel::LoyaltyColumn).data(PosCellDelegate::ChipRole)
                              .value<PaintedChip>();
        QCOMPARE(chip.text, points);
        QCOMPARE(chip.colour, pointsColour);
        QCOMPARE(buttonIds(f.a().directoryButtons(row)), buttons);
    }

    void cardsAndBadges()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        seedDirectory(f);
        // Offer 0 delivers 10 of 10 on 1 March, Offer 1 has 9 and 1 failed on the 2nd, Offer 2 has
        // 8 and 2 failed on the 3rd.
        for (int i = 0; i < 3; ++i) {
            CampaignRecord c;
            c.tenant_id = CustomersFixture::kTenant;
            c.title = QStringLiteral("Offer %1").arg(i);
            c.total_recipients = 10;
            c.delivered_count = 10 - i;
            c.failed_count = i;
            c.status = i == 0 ? QStringLiteral("sending") : QStringLiteral("partial");
            c.created_at = QStringLiteral("2026-03-0%1T09:30:00Z").arg(i + 1);
            QVERIFY(f.store().upsertCampaign(c));
        }
        // Adds one feedback entry; whether it counts as answered depends on the reply text.
        const auto feedback = [&](const QString& name, const QString& phone, const QString& reply) {
            CustomerFeedback e;
            e.tenant_id = CustomersFixture::kTenant;
            e.customer_name = name;
            e.customer_phone = phone;
            e.message = QStringLiteral("Asante for the quick delivery");
            e.reply_text = reply;
            QVERIFY(f.store().upsertCustomerFeedback(e));
        };
        // No name, so the customer column has to fall back to the phone.
        feedback(QString(), QStringLiteral("0722 000 333"), QString());
        // A reply of two spaces is no reply: this entry still counts as waiting.
        feedback(QStringLiteral("Wanjiku"), QString(), QStringLiteral("  "));
        feedback(QStringLiteral("Otieno"), QStringLiteral("0711"), QStringLiteral("Karibu tena"));
        CustomersPageTestAccess& a = f.a();
        // The debt card adds 1,500 and 0.01. Amina's 0.009 is left out; with it the sum would be
        // 1,500.019 and show as 1,500.02. The last card counts the two entries without a real
        // reply.
        QCOMPARE(a.cards(), (QStringList{"4", "KES 1,500.01", "3", "2"}));
        // The badge counts the customers who owe, Baraka and Chebet, and not the amount.
        QCOMPARE(a.tabs()->segmentBadge(0), QStringLiteral("2 Deni"));
        // Campaigns carry no badge, even with three of them stored.
        QCOMPARE(a.tabs()->segmentBadge(1), QString());
        QCOMPARE(a.tabs()->segmentBadge(2), QStringLiteral("2"));

        CampaignTableModel* c = a.campaignsModel();
        QCOMPARE(c->rowCount(), 3);
        // The newest campaign is on top, so the last row is Offer 0. The time loses its T, its
        // seconds and its zone letter.
        QCOMPARE(c->index(2, CampaignTableModel::DateColumn).data().toString(), QStringLiteral("2026-03-01 09:30"));
        QCOMPARE(c->index(2, CampaignTableModel::DeliveredColumn).data().toString(), QStringLiteral("10 / 10"));
        // A campaign still sending with no failure shows green; one with failures amber.
        QCOMPARE(c->index(2, CampaignTableModel::StatusColumn).data(PosCellDelegate::ChipRole).value<PaintedChip>().colour,
                 QStringLiteral("#059669"));
        QCOMPARE(c->index(0, CampaignTableModel::StatusColumn).data(PosCellDelegate::ChipRole).value<PaintedChip>().colour,
                 QStringLiteral("#D97706"));

        // Gathered from all rows and searched by content, because the checks do not depend on the
        // order of the inbox.
        QStringList customers, messages;
        FeedbackTableModel* fb = a.feedbackModel();
        for (int r = 0; r < fb->rowCount(); ++r) {
            customers << fb->index(r, FeedbackTableModel::CustomerColumn).data().toString();
            messages << fb->index(r, FeedbackTableModel::MessageColumn).data().toString();
        }
        QVERIFY2(customers.contains(QStringLiteral("0722 000 333")), qPrintable(customers.join(u'|')));
        QVERIFY(customers.contains(QStringLiteral("Wanjiku")));
        // With both known, the phone follows the name in brackets; with one of them missing, the
        // other stands alone.
        QVERIFY(customers.contains(QStringLiteral("Otieno (0711)")));
        // The reply is joined to the message in the same cell, so an answered entry can be told
        // from an open one in the list.
        QVERIFY(messages.contains(QStringLiteral("Asante for the quick delivery  |  Replied: \"Karibu tena\"")));
        // The reply text is not searched.
        a.feedbackSearch()->setText(QStringLiteral("karibu"));
        QCOMPARE(fb->rowCount(), 0);
        // Finds the entry by name in any case. The count is read at once, without settle(), so the
        // narrowing has to happen as the text changes.
        a.feedbackSearch()->setText(QStringLiteral("WANJIKU"));
        QCOMPARE(fb->rowCount(), 1);
    }

    void levelsGate_data()
    {
        // In these rows 2 is full access, 1 view-only and 0 hidden; a key may also be left out
        // altogether.
        QTest::addColumn<QString>("rights"); // permissions JSON of the role
        QTest::addColumn<bool>("barShown");
        QTest::addColumn<bool>("campaignCards");
        QTest::addColumn<bool>("headerWrites"); // "  Loyalty" and "  Add Customer"
        QTest::addColumn<QList<int>>("buttons"); // of an owing customer with a phone
        QTest::addColumn<bool>("replyEnabled");
        using B = CustomerTableModel;
        const QList<int> all{B::PayDebtButton, B::StatementButton, B::MessageButton, B::EditButton, B::RemoveButton};
        QTest::newRow("full") << R"({"customers": 2, "customers.directory": 2, "customers.campaigns": 2})" << true
                              << true << true << all << true;
        // Without campaigns the directory is the one tab left, so the whole tab bar goes, and with
        // it the two cards, the message button and the right to reply.
        QTest::newRow("campaigns hidden") << R"({"customers": 2, "customers.directory": 2, "customers.campaigns": 0})"
                                          << false << false << true
                                          << QList<int>{B::PayDebtButton, B::StatementButton, B::EditButton,
                                                        B::RemoveButton}
                                          << false;
        // Seeing campaigns is enough for the tabs and cards, but writing to a customer or
        // answering feedback needs the full level.
        QTest::newRow("campaigns view-only")
            << R"({"customers": 2, "customers.directory": 2, "customers.campaigns": 1})" << true << true << true
            << QList<int>{B::PayDebtButton, B::StatementButton, B::EditButton, B::RemoveButton} << false;
        // What changes a customer or a balance disappears: pay, edit, remove and the two header
        // buttons. The statement stays, and so does messaging, which hangs on the campaigns key.
        QTest::newRow("directory view-only")
            << R"({"customers": 2, "customers.directory": 1, "customers.campaigns": 2})" << true << true << false
            << QList<int>{B::StatementButton, B::MessageButton} << true;
        // A key that was not stored gives the same result as one stored as hidden; a gap in the
        // rights must not open anything.
        QTest::newRow("campaigns not stored: locked") << R"({"customers.directory": 2})" << false << false << true
                                                      << QList<int>{B::PayDebtButton, B::StatementButton,
                                                                    B::EditButton, B::RemoveButton}
                                                      << false;
        // The expected result is that of the view-only directory: reading stays and the writing
        // buttons are gone.
        QTest::newRow("directory not stored: locked") << R"({"customers.campaigns": 2})" << true << true << false
                                                      << QList<int>{B::StatementButton, B::MessageButton} << true;
    }
    void levelsGate()
    {
        QFETCH(QString, rights);
        QFETCH(bool, barShown);
        QFETCH(bool, campaignCards);
        QFETCH(bool, headerWrites);
        QFETCH(QList<int>, buttons);
        QFETCH(bool, replyEnabled);
        CustomersFixture f;
        QVERIFY(f.open());
        // Owes money and has a phone, so no button is missing for another reason than the role's
        // level.
        f.customer(QStringLiteral("Baraka Hardware"), [](Customer& c) {
            c.phone = QStringLiteral("0733 444 555");
            c.opening_debt = 100;
        });
        CustomerFeedback e;
        e.tenant_id = CustomersFixture::kTenant;
        e.customer_name = QStringLiteral("Wanjiku");
        e.message = QStringLiteral("Hello");
        QVERIFY(f.store().upsertCustomerFeedback(e));
        CustomersPageTestAccess& a = f.a();
        // The feedback tab is opened before the role changes, so that the fallback to the
        // directory can be seen when its segment hides.
        a.tabs()->setCurrentIndex(2);
        // Given to a page that is already built, so it has to take up the new level while open.
        QVERIFY(f.operateAsJson(rights));
        f.settle();
        // The page is not shown in this test, so isVisible() would be false throughout;
        // isVisibleTo asks whether the widget would show together with the page.
        QCOMPARE(a.tabs()->isVisibleTo(&f.page()), barShown);
        QCOMPARE(a.tabs()->isSegmentVisible(1), barShown);
        QCOMPARE(a.tabs()->isSegmentVisible(2), barShown);
        QCOMPARE(a.campaignsCard()->isVisibleTo(&f.page()), campaignCards);
        QCOMPARE(a.feedbackCard()->isVisibleTo(&f.page()), campaignCards);
        QCOMPARE(a.loyaltyButton()->isVisibleTo(&f.page()), headerWrites);
        QCOMPARE(a.addCustomerButton()->isVisibleTo(&f.page()), headerWrites);
        QCOMPARE(buttonIds(a.directoryButtons(0)), buttons);
        // The tab on show falls back to the directory when its segment hides.
        QCOMPARE(a.stack()->currentIndex(), barShown ? 2 : 0);
        // Read from the model, so it can be checked even in the rows where the tab itself is
        // hidden.
        const auto reply = a.feedbackModel()->index(0, FeedbackTableModel::ActionColumn)
                               .data(PosCellDelegate::ButtonRowRole)
                               .value<PaintedButtonRow>();
        QCOMPARE(reply.buttons.value(0).enabled, replyEnabled);
    }

    void theMessageButtonNeedsAPhoneOrAnEmail()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        f.customer(QStringLiteral("Nobody Reachable"));
        f.customer(QStringLiteral("Mail Only"), [](Customer& c) { c.email = QStringLiteral("m@x.co.ke"); });
        // Rows follow the order of adding and not the names: Nobody Reachable is row 0 and must be
        // disabled, Mail Only is row 1 and must be enabled, as an e-mail is enough without a
        // phone.
        for (int row = 0; row < 2; ++row) {
            const PaintedButtonRow buttons = f.a().directoryButtons(row);
            bool enabled = false;
            for (const PaintedButton& b : buttons.buttons)
                if (b.id == CustomerTableModel::MessageButton)
                    enabled = b.enabled;
            QCOMPARE(enabled, row == 1);
        }
    }

    void cardClicks()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        seedDirectory(f);
        CustomersPage& page = f.page();
        // Shown and exposed first, since the clicks and the focus check below work on a live
        // window.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        CustomersPageTestAccess& a = f.a();
        a.clickCard(1); // CREDIT / DENI OWED
        // Checked by the entry's data and not its position, so the card keeps its meaning if the
        // filter box is put in another order.
        QCOMPARE(a.directoryFilter()->currentData().toString(), QStringLiteral("owing"));
        QVERIFY(f.toasts().contains(QStringLiteral("Credit (\"Deni\") Ledger")));
        // A search and another tab are set on purpose, on top of the owing filter, so the next
        // card click has all three to undo.
        a.directorySearch()->setText(QStringLiteral("0733"));
        a.tabs()->setCurrentIndex(1);
        a.clickCard(0); // TOTAL CUSTOMERS
        QCOMPARE(a.tabs()->currentIndex(), 0);
        QCOMPARE(a.directoryFilter()->currentIndex(), 0);
        QCOMPARE(a.directorySearch()->text(), QString());
        // focusWidget() gives the child that last asked for the focus, so this holds even if the
        // platform does not make the window active.
        QCOMPARE(page.focusWidget(), a.directorySearch());
        // Daudi and the others are listed again, which shows that the filter and the search were
        // really lifted and not just emptied on screen.
        QCOMPARE(a.directoryNames().size(), 4);
        a.clickCard(3); // FEEDBACK INBOX
        QCOMPARE(a.tabs()->currentIndex(), 2);
    }

    void gatewaysAsksForTheIntegrationSettings()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        // Connected before the click, or the signal would pass uncounted.
        QSignalSpy asked(&f.page(), &CustomersPage::openIntegrationsSettingsRequested);
        QPushButton* gateways = nullptr;
        // The button is found by its tooltip, so changing that text on the page means changing it
        // here.
        for (QPushButton* b : f.page().findChildren<QPushButton*>())
            if (b->toolTip() == QStringLiteral("Configure SMS & WhatsApp API Gateways"))
                gateways = b;
        // Ends the test here if no button matched, before the pointer is used.
        QVERIFY(gateways);
        gateways->click();
        QCOMPARE(asked.count(), 1);
    }

    void oneRebuildPerTurn()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        CustomersPage& page = f.page();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Lets the rebuilds that come from opening the page finish, so they are not counted
        // against the changes below.
        f.settle();
        const int before = f.a().rebuilds();
        // Five changes arrive without a return to the event loop between them, so they have to be
        // gathered into one rebuild: the count rises by 1 and not by 5, and the names show that
        // all five were read.
        for (int i = 0; i < 5; ++i)
            f.customer(QStringLiteral("Customer %1").arg(i));
        f.settle();
        QCOMPARE(f.a().rebuilds(), before + 1);
        QCOMPARE(f.a().directoryNames().size(), 5);
        // A search keystroke narrows the last read: no rebuild.
        f.a().directorySearch()->setText(QStringLiteral("Customer 3"));
        f.settle();
        QCOMPARE(f.a().rebuilds(), before + 1);
        QCOMPARE(f.a().directoryNames(), QStringList{QStringLiteral("Customer 3")});
    }

    void theEmptyDirectoryOffersTheFirstCustomer()
    {
        // No customer is added, so the directory starts out empty and not filtered down to
        // nothing.
        CustomersFixture f;
        QVERIFY(f.open());
        TableViewStack* stack = f.a().directoryStack();
        QCOMPARE(stack->currentWidget(), stack->emptyStateWidget());
        // With no one to add up, the debt card still shows a formatted zero and not an empty text.
        QCOMPARE(f.a().cards().value(1), QStringLiteral("KES 0.00"));
        bool opened = false;
        // Waits for the dialog before the signal is sent. The title decides the result, so another
        // dialog would fail the test, and rejecting it lets the modal loop end.
        whenModalShows<QDialog>([&](QDialog* d) {
            opened = d->windowTitle() == QStringLiteral("Add Customer Account");
            d->reject();
        });
        // Signals are public in Qt, so the test sends the one the empty state's button stands for.
        // The connected code runs inside this call, and the dialog has been opened and closed by
        // the time the next line checks it.
        emit stack->emptyStateWidget()->actionClicked();
        QVERIFY(opened);
    }
};

ZUVENIKA_TEST_MAIN(TstCustomersDirectory)
#include "tst_customersdirectory.moc"
