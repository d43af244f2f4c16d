// The delivery dispatch desk driven as a cashier drives it: what a dispatch needs, how the rider
// choice sets its status, the COD it starts from, delivery with and without cash to collect, the
// gate pass as a page, and a role that may only look.
#include "NamedBox.h"
#include "DeskAnswers.h"
#include "OutputReaders.h"
#include "PosFixture.h"
#include "RecordDeskDriver.h"
#include "RegisterCells.h"
#include "TestRegistry.h"
#include "ModalDriver.h"
#include "ToastReader.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/counter/DeliveryDispatchOrder.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Drives the dispatch desk through its fields, buttons and table cells, then compares what it
// shows with what the store holds. Each test starts from its own fixture, and inDesk() opens the
// desk and runs the given steps on the shown dialog. Orders come either from the form, by fill()
// and a click, or straight from the store when the form is not the point. Dialogs that a click
// opens need their answer armed before that click. One data-driven test goes wider and opens the
// container and booking desks as well.
class TstPosDispatchDesk : public QObject
{
    Q_OBJECT

    static void inDesk(PosFixture& f, const std::function<void(QDialog*)>& act)
    {
        // The full name is needed: inside the class this member hides the shared helper of the
        // same name, and a plain call would look only at the two-argument one.
        zuvenika::test::inDesk(f, &PosPage::openDeliveryDispatchDialog, act);
    }
    static void fill(QDialog* d, const QString& name, const QString& address)
    {
        // Fields are found by their visible label, star included. Only the two details a dispatch
        // requires are set here; tests add the others themselves.
        fieldNamed(d, "Customer / Recipient Name *")->setText(name);
        fieldNamed(d, "Delivery Address / Estate / Landmark *")->setText(address);
    }
    static DeliveryDispatchOrder only(PosFixture& f)
    {
        const auto list = f.store().getDeliveryDispatches(PosFixture::kTenant);
        // Calling front() on an empty list is undefined, so a default order stands in when nothing
        // was saved. The tests using this make a single order, so the first one is theirs.
        return list.empty() ? DeliveryDispatchOrder() : list.front();
    }

private slots:
    void cleanup() { dropDeskAnswers(); }

    void missingDetails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        // The name is one space and not empty, so the check has to ignore blanks. The address row
        // uses a truly empty text.
        QTest::newRow("no name") << " " << "Kilimani";
        QTest::newRow("no address") << "Achieng" << "";
    }
    void missingDetails()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        PosFixture f;
        QVERIFY(f.open());
        inDesk(f, [&](QDialog* d) {
            fill(d, name, address);
            buttonNamed(d, "  + Create Dispatch")->click();
            QVERIFY(toastTextsOn(d).contains("Missing Details"));
            QVERIFY(newestToastIsWarningOn(d));
        });
        // The warning alone would not prove that the order was refused, so the store is read as
        // well.
        QVERIFY(f.store().getDeliveryDispatches(PosFixture::kTenant).empty());
    }

    void riderChoiceSetsTheStatus_data()
    {
        QTest::addColumn<QString>("typed"); // empty: the first entry stays
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("riderCell");
        // The rider cell joins the rider, or "Unassigned", with the plate in brackets. The plate
        // is shown even when no rider is chosen.
        QTest::newRow("first entry") << "" << "pending" << "Unassigned [KMFD 412T]";
        QTest::newRow("typed rider") << "Otieno Boda" << "dispatched" << "Otieno Boda [KMFD 412T]";
    }
    void riderChoiceSetsTheStatus()
    {
        QFETCH(QString, typed);
        QFETCH(QString, status);
        QFETCH(QString, riderCell);
        PosFixture f;
        QVERIFY(f.open());
        inDesk(f, [&](QDialog* d) {
            fill(d, "Achieng", "Kilimani, Argwings Kodhek Rd");
            fieldNamed(d, "Bike / Vehicle Reg (e.g. KMFD 412T)")->setText("KMFD 412T");
            auto* rider = d->findChild<QComboBox*>();
            // Makes sure that the combo box found is the rider's and that its first entry is the
            // prompt, which must not be taken for a rider's name.
            QCOMPARE(rider->itemText(0), QStringLiteral("Assign Rider / Courier..."));
            // Sets free text instead of picking an entry, as for a rider who is not on the list.
            // An empty value leaves the prompt selected, which should give a pending order.
            if (!typed.isEmpty())
                rider->setEditText(typed);
            buttonNamed(d, "  + Create Dispatch")->click();
            QTableView* t = deskTable(d);
            QCOMPARE(rowCount(t), 1);
            // The first number in a new store, so it also shows that numbering starts at 1.
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("DSP-0001"));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Achieng · Kilimani, Argwings Kodhek Rd"));
            QCOMPARE(cellText(t, 0, 2), riderCell);
            QCOMPARE(cellText(t, 0, 5), status.toUpper());
            // The form is emptied after a successful create, so the next order does not begin with
            // the last address.
            QVERIFY(fieldNamed(d, "Delivery Address / Estate / Landmark *")->text().isEmpty());
            QVERIFY(toastTextsOn(d).contains("Dispatch Created — DSP-0001"));
        });
        const DeliveryDispatchOrder d = only(f);
        QCOMPARE(d.status, status);
        // A typed name has no phone to go with it, and the prompt has none either, so both rows
        // expect an empty one.
        QVERIFY(d.rider_phone.isEmpty());
        // Read after the desk has closed. The count on the page's button is 1 for a pending order
        // as well as a dispatched one.
        QCOMPARE(f.a().dispatchButton()->text(), QStringLiteral(" Dispatch (1)"));
    }

    // The COD box starts at what the customer pays for the cart; prepaid completes without a tender.
    void codStartsAtTheCartAndPrepaidDelivers()
    {
        PosFixture f;
        QVERIFY(f.open());
        inDesk(f, [&](QDialog* d) {
            // With no goods in the cart there is nothing to collect, so the box starts at 0 and
            // the order made below counts as prepaid.
            QCOMPARE(boxWithPrefix<QDoubleSpinBox>(d, "COD ")->value(), 0.0);
            QCOMPARE(zuvenika::test::nameAndPrefix(boxWithPrefix<QDoubleSpinBox>(d, "COD ")), QStringLiteral("COD: KES "));
            fill(d, "Achieng", "Kilimani");
            buttonNamed(d, "  + Create Dispatch")->click();
            QTableView* t = deskTable(d);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("Prepaid"));
            // The brackets around the list are needed: without them the macro would take the comma
            // between the two entries as the start of another argument. The single entry further
            // down does without.
            QCOMPARE(rowActions(t, 0, 6), (QStringList{"Gate Pass", "Mark Delivered"}));
            // No answer is armed for a tender prompt, since a prepaid order has nothing to settle
            // and should finish on this click alone.
            rowAction(t, 0, 6, "Mark Delivered")->click();
            QVERIFY(toastTextsOn(d).contains("Delivery completed."));
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("DELIVERED"));
            QCOMPARE(rowActions(t, 0, 6), QStringList{"Gate Pass"});
        });
        const InventoryItem chips = f.item("Chips Masala", 350);
        QVERIFY(f.page().addProductToCart(chips, nullptr, QString()));
        // The amount to collect is the gross total less the promotion and loyalty discounts, so
        // the box must not start at the gross figure when a discount applies.
        const double due = f.page().currentCartGrossTotal() - f.page().currentPromoDiscount(nullptr)
            - f.page().currentLoyaltyDiscount(nullptr);
        QVERIFY(due > 0);
        // The desk is opened a second time because the starting amount is looked at on opening,
        // and the cart has been filled since.
        inDesk(f, [&](QDialog* d) { QCOMPARE(boxWithPrefix<QDoubleSpinBox>(d, "COD ")->value(), due); });
    }

    void cashOnDeliveryPostsAReceipt()
    {
        PosFixture f;
        QVERIFY(f.open());
        inDesk(f, [&](QDialog* d) {
            fill(d, "Achieng", "Kilimani");
            boxWithPrefix<QDoubleSpinBox>(d, "COD ")->setValue(1234.5);
            buttonNamed(d, "  + Create Dispatch")->click();
            QTableView* t = deskTable(d);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("KES 1,234.50"));
            // Armed before the deliver click, which opens this prompt. Title and amount are
            // checked before the tender is chosen, so 1234.5 must read as 1,234.50 here too.
            answerWhen<QInputDialog>([](QInputDialog* ask) {
                QCOMPARE(ask->windowTitle(), QStringLiteral("Settle Cash-on-Delivery"));
                QCOMPARE(ask->labelText(), QStringLiteral("Select tender collected by rider (KES 1,234.50):"));
                ask->setTextValue("M-Pesa");
                ask->accept();
            }, d);
            // The doubled ampersand is how a Qt button shows a plain one; a single & would mark a
            // shortcut letter.
            rowAction(t, 0, 6, "Deliver && COD")->click();
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("KES 1,234.50 (PAID)"));
        });
        const DeliveryDispatchOrder d = only(f);
        QCOMPARE(d.payment_method, QStringLiteral("M-Pesa"));
        QVERIFY(d.cod_collected);
        QCOMPARE(f.store().getDocuments(PosFixture::kTenant, "receipt").size(), 1);
        // The order must carry the number of the very receipt that was posted. With the size check
        // before it, this rules out a second receipt or a link to another document.
        QCOMPARE(d.doc_number, f.store().getDocuments(PosFixture::kTenant, "receipt")[0].doc_number);
    }

    void gatePass()
    {
        PosFixture f;
        QVERIFY(f.open());
        DeliveryDispatchOrder order;
        // The tags and the ampersand are part of the name and must be printed as typed. Were they
        // read as rich text, the bold tags would vanish from the page and the text check below
        // would fail.
        order.customer_name = "<b>Wanjiru</b> & Sons";
        order.customer_phone = "0712 345678";
        order.delivery_address = "Plot <12>, Ruaka";
        order.cod_amount = 4500;
        order.delivery_fee = 250;
        QVERIFY(f.store().upsertDeliveryDispatch(PosFixture::kTenant, order));
        QTemporaryDir dir;
        const QString path = dir.filePath("pass.pdf");
        // The folder does not exist, so writing there fails and the desk has to say so.
        const QString unwritable = dir.filePath("missing/folder/pass.pdf");
        for (const QString& target : {path, unwritable}) {
            inDesk(f, [&](QDialog* d) {
                answerWhen<QFileDialog>([&](QFileDialog* save) {
                    QCOMPARE(save->windowTitle(), QStringLiteral("Export Delivery Gate Pass PDF"));
                    QCOMPARE(save->nameFilters(), QStringList{"PDF Documents (*.pdf)"});
                    chooseFile(save, target);
                    // done() is protected in QFileDialog but public in QDialog, hence the cast.
                    // The call is virtual, so the file dialog's own version still runs.
                    static_cast<QDialog*>(save)->done(QDialog::Accepted);
                }, d);
                rowAction(deskTable(d), 0, 6, "Gate Pass")->click();
                const QStringList shown = toastTextsOn(d);
                QVERIFY2(shown.contains(target == path ? "Gate Pass PDF Saved" : "File not saved"),
                         qPrintable(shown.join('|')));
                // The path chosen is the detail (the dialog may spell a missing folder from its own).
                QVERIFY2(shown.join('|').endsWith(target.section('/', -3)), qPrintable(shown.join('|')));
            });
        }
        // Runs of spaces and line breaks become one space, so a text that wraps on the page can
        // still be found as one piece.
        const QString text = pdfText(path).simplified();
        for (const QString& part : {QStringLiteral("DELIVERY DISPATCH & GATE PASS"), QStringLiteral("DSP-0001"),
                                    QStringLiteral("OTP Code: ") + order.recipient_otp,
                                    QStringLiteral("<b>Wanjiru</b> & Sons (0712 345678)"),
                                    QStringLiteral("Plot <12>, Ruaka"), QStringLiteral("KES 4,500.00"),
                                    QStringLiteral("KES 250.00")})
            QVERIFY2(text.contains(part), qPrintable(part + " in " + text));
        const QSizeF size = pdfPageSizePoints(path);
        // PDF sizes are rounded, so up to 1.5 points either way are let through: a width of 419
        // passes and 417 does not.
        QVERIFY2(qAbs(size.width() - 419.5) < 1.5 && qAbs(size.height() - 595.3) < 1.5,
                 qPrintable(QString("%1 x %2").arg(size.width()).arg(size.height())));
        // A failed export must not leave a file behind.
        QVERIFY(!QFile::exists(unwritable));
    }

    // Each of the three record desks warns on opening when its stored records cannot be read, and
    // lists nothing; the stored text stays as it was.
    void unreadableRecordsWarnOnOpening_data()
    {
        QTest::addColumn<int>("deskIndex");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("dispatches") << 0 << "delivery_dispatches_";
        QTest::newRow("containers") << 1 << "returnable_containers_";
        QTest::newRow("bookings") << 2 << "service_appointments_";
    }
    void unreadableRecordsWarnOnOpening()
    {
        QFETCH(int, deskIndex);
        QFETCH(QString, prefix);
        using Open = void (PosPage::*)();
        // The data rows refer to these by position, so the order here and the numbers 0, 1 and 2
        // in the rows have to change together.
        const Open desks[] = {&PosPage::openDeliveryDispatchDialog, &PosPage::openReturnableContainersDialog,
                              &PosPage::openAppointmentsDialog};
        PosFixture f;
        QVERIFY(f.open());
        // This is valid JSON but an object where a list is expected, so parsing alone does not
        // reveal the problem. It is stored before the desk opens, as the warning belongs to
        // opening.
        QVERIFY(f.store().setSecret(prefix + PosFixture::kTenant, "{\"not\":\"a list\"}"));
        zuvenika::test::inDesk(f, desks[deskIndex], [&](QDialog* d) {
            // Waits for the toast, which may appear a little after the dialog does. Once it is
            // there, the checks that follow need no waiting.
            QTRY_VERIFY(toastTextsOn(d).contains("Records unreadable"));
            QVERIFY(toastTextsOn(d).contains("Stored records could not be read (" + prefix + ")."));
            QCOMPARE(rowCount(deskTable(d)), 0);
        });
        // Guards the stored text: a desk that saved its empty list over records it could not read
        // would lose them.
        QCOMPARE(f.store().getSecret(prefix + PosFixture::kTenant), QStringLiteral("{\"not\":\"a list\"}"));
    }

    void viewOnlyLooksAndPrints()
    {
        PosFixture f;
        QVERIFY(f.open());
        DeliveryDispatchOrder order;
        order.customer_name = "Achieng";
        order.delivery_address = "Kilimani";
        // Saved straight to the store before the role changes, because the form's create button is
        // disabled for the role tested here.
        QVERIFY(f.store().upsertDeliveryDispatch(PosFixture::kTenant, order));
        QVERIFY(f.operateAs({{"pos.checkout", AccessLevel::ViewOnly}}));
        inDesk(f, [&](QDialog* d) {
            QVERIFY(!buttonNamed(d, "  + Create Dispatch")->isEnabled());
            QPushButton* deliver = rowAction(deskTable(d), 0, 6, "Mark Delivered");
            QVERIFY(!deliver->isEnabled());
            QCOMPARE(deliver->toolTip(), QStringLiteral("View-only access for your current role"));
            // Printing changes no record, so it stays open to this role, as does closing the desk.
            QVERIFY(rowAction(deskTable(d), 0, 6, "Gate Pass")->isEnabled());
            QVERIFY(buttonNamed(d, "Close")->isEnabled());
        });
        // Confirms in the store that opening the desk in this role left the order as it was.
        QCOMPARE(only(f).status, QStringLiteral("pending"));
    }
};

ZUVENIKA_TEST_MAIN(TstPosDispatchDesk)
#include "tst_posdispatchdesk.moc"
