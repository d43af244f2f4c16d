// The job cards desk on the real page: search, the status list and the chips of collected cards,
// intake with a spare part, status changes and billing on the stored card, the PDF's proposed
// name, and what a view-only role may still use.
#include "DeskAnswers.h"
#include "PosFixture.h"
#include "RegisterCells.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/counter/ServiceJobCard.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// inDesk compares this with the opened dialog's title, so a test stops at once if some other
// dialog answers in place of the desk.
const QString kJobDeskTitle = QStringLiteral("Service & Workshop Repair Job Cards");

// Puts one card straight into the store, without the intake form. No job number is set here: the
// tests rely on the store numbering cards in seeding order, so the first call in a fresh fixture
// is JOB-0001. Labour of 1500 and no parts make the total KES 1,500.00. Tests use the returned
// card's id to bill or change the same record later.
ServiceJobCard seededCard(PosFixture& f, const QString& customer, const QString& plate, const QString& fault,
                          const QString& status = QStringLiteral("received"))
{
    ServiceJobCard card;
    card.customer_name = customer;
    card.asset_description = QStringLiteral("Toyota Prado");
    card.serial_or_plate = plate;
    card.reported_fault = fault;
    card.status = status;
    card.labour_charge = 1500;
    f.store().upsertServiceJobCard(PosFixture::kTenant, card, false);
    return card;
}

// Finds a row by the job number in column 0, or gives -1. Tests ask again after each change,
// because a refresh may move or rebuild rows.
int rowOfJob(QTableView* table, const QString& number)
{
    for (int r = 0; r < rowCount(table); ++r)
        if (cellText(table, r, 0) == number)
            return r;
    return -1;
}

QStringList jobNumbers(QTableView* table)
{
    QStringList out;
    for (int r = 0; r < rowCount(table); ++r)
        out << cellText(table, r, 0);
    return out;
}

// The cast gives null when column 3 holds something other than a combo box. Callers use the result
// unchecked, so the row must exist.
QComboBox* statusOf(QTableView* table, int r)
{
    return qobject_cast<QComboBox*>(cellWidget(table, r, 3));
}

// Column 5 holds the row's buttons, and the PDF one is told apart by having no text. Passing true
// returns the first button without a caption, false the first with one, which is the billing
// button. Giving the PDF button a caption would break this lookup.
QPushButton* actionOf(QTableView* table, int r, bool pdf)
{
    for (QPushButton* b : cellWidget(table, r, 5)->findChildren<QPushButton*>())
        if (b->text().isEmpty() == pdf)
            return b;
    return nullptr;
}

// Trimming lets captions padded with spaces match; apart from that the text must be equal,
// including case.
QPushButton* captioned(QWidget* w, const QString& caption)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text().trimmed() == caption)
            return b;
    return nullptr;
}

} // namespace

// Each test opens its own PosFixture, seeds cards through the store, then works the desk inside
// inDesk and compares what the widgets show with what the store holds. A failing QVERIFY or
// QCOMPARE inside a lambda leaves only that lambda, so checks placed after inDesk still run.
class TstPosJobCardsDesk : public QObject
{
    Q_OBJECT

    static void inDesk(PosFixture& f, const std::function<void(QDialog*)>& act)
    {
        // The answer is set up before the dialog opens, as it has to act while openJobCardsDialog
        // is still running.
        answerWhen<QDialog>([act](QDialog* d) {
            QCOMPARE(d->windowTitle(), kJobDeskTitle);
            act(d);
            // The action may have closed the desk already; otherwise it is closed here so that the
            // opening call can return and the test go on.
            if (d->isVisible())
                d->reject();
        });
        f.page().openJobCardsDialog();
    }

private slots:
    // Qt Test runs this after every test function, failed ones included, so an answer whose dialog
    // never came cannot meet a dialog of the next test.
    void cleanup() { dropDeskAnswers(); }

    void searchStatusesAndChips()
    {
        PosFixture f;
        QVERIFY(f.open());
        seededCard(f, "Kamau", "KDM 110A", "Brakes");
        seededCard(f, "Otieno", "KBX 222B", "Kdm sensor light");
        seededCard(f, "Wanjiku", "KCA 333C", "Oil leak", "on_hold");
        const ServiceJobCard billed = seededCard(f, "Njeri", "KCB 444D", "Service");
        FinancialDocument doc;
        QVERIFY(f.store().completeServiceJobCardInvoice(PosFixture::kTenant, billed.id, "Cash", &doc));
        inDesk(f, [&](QDialog* desk) {
            auto* table = registerTable(desk);
            // Newest first: the card seeded last is row 0, which the later checks by fixed row
            // number depend on.
            QCOMPARE(jobNumbers(table), (QStringList{"JOB-0004", "JOB-0003", "JOB-0002", "JOB-0001"}));
            QCOMPARE(cellText(table, rowOfJob(table, "JOB-0001"), 2),
                     QStringLiteral("Toyota Prado [KDM 110A]\nBrakes"));
            QCOMPARE(cellText(table, 0, 4), QStringLiteral("KES 1,500.00"));
            // A status outside the list shows as received; a collected card shows its document.
            QCOMPARE(statusOf(table, rowOfJob(table, "JOB-0003"))->currentText(), QStringLiteral("received"));
            const int collected = rowOfJob(table, "JOB-0004");
            QVERIFY(!statusOf(table, collected)->isEnabled());
            QCOMPARE(cellWidget(table, collected, 5)->findChildren<QPushButton*>().size(), 1);
            bool chip = false;
            for (QLabel* l : cellWidget(table, collected, 5)->findChildren<QLabel*>())
                chip = chip || l->text().contains(doc.doc_number);
            QVERIFY(chip);

            auto* search = desk->findChild<QLineEdit*>();
            // Spaces around the term and its case are ignored, and more than the plate is
            // searched: JOB-0001 matches by its plate "KDM 110A", JOB-0002 by its fault "Kdm
            // sensor light".
            search->setText("  kDm ");
            QCOMPARE(jobNumbers(table), (QStringList{"JOB-0002", "JOB-0001"}));
            search->setText("nothing like it");
            QCOMPARE(rowCount(table), 0);
            search->clear();
            QCOMPARE(rowCount(table), 4);
        });
    }

    // The status list changes only the status of the card as stored now.
    void statusChangeActsOnTheStoredCard()
    {
        PosFixture f;
        QVERIFY(f.open());
        const ServiceJobCard card = seededCard(f, "Kamau", "KDM 110A", "Brakes");
        const ServiceJobCard gone = seededCard(f, "Otieno", "KBX 222B", "Lights");
        inDesk(f, [&](QDialog* desk) {
            auto* table = registerTable(desk);
            // Saved behind the open desk, so the row was built from a card that has no technician
            // yet.
            ServiceJobCard meanwhile = card;
            meanwhile.technician_name = "Mwangi";
            QVERIFY(f.store().upsertServiceJobCard(PosFixture::kTenant, meanwhile, false));
            statusOf(table, rowOfJob(table, "JOB-0001"))->setCurrentText("in_progress");
            // With two cards listed newest first, index 1 is JOB-0001.
            const ServiceJobCard stored = f.store().getServiceJobCards(PosFixture::kTenant)[1];
            QCOMPARE(stored.status, QStringLiteral("in_progress"));
            // The technician would be lost here if the status change wrote back the copy the row
            // was built from.
            QCOMPARE(stored.technician_name, QStringLiteral("Mwangi"));

            // Billed elsewhere meanwhile: the row refreshes instead of acting.
            QVERIFY(f.store().completeServiceJobCardInvoice(PosFixture::kTenant, gone.id, "Cash", nullptr));
            statusOf(table, rowOfJob(table, "JOB-0002"))->setCurrentText("ready");
            // Waits for the toast, which need not be there as soon as the list changes.
            QTRY_COMPARE(toastTextsOn(desk).value(0), QStringLiteral("Record changed"));
            QVERIFY(!statusOf(table, rowOfJob(table, "JOB-0002"))->isEnabled());
        });
        // Index 0 is JOB-0002: the "ready" picked on the outdated row must not reopen a billed
        // card.
        QCOMPARE(f.store().getServiceJobCards(PosFixture::kTenant)[0].status, QStringLiteral("collected"));
    }

    // Blank required fields keep the form open; a spare part leaves stock and the catalogue shows it.
    void intakeWithASparePart()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem pads = f.item("Brake pads", 2500, [](InventoryItem& i) { i.stock_qty = 1; });
        // The item was added after the page opened, so the page has to load it before the form can
        // offer it as a part.
        f.page().reloadCatalog();
        inDesk(f, [&](QDialog* desk) {
            // Shows that the form's answer ran to its end; a check failing inside it would return
            // early and leave this false.
            bool ran = false;
            answerWhen<QDialog>(
                [&](QDialog* form) {
                    auto* ok = form->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
                    form->findChild<QLineEdit*>("JobCardCustomerName")->setText("Kamau");
                    // Only the customer is filled in, so the missing asset alone has to keep the
                    // form open.
                    ok->click();
                    QVERIFY(form->isVisible());
                    QCOMPARE(toastTextsOn(form), (QStringList{"Missing Details", "Enter customer name and device / asset."}));
                    form->findChild<QLineEdit*>("JobCardAsset")->setText("Toyota Prado KDM 110A");
                    form->findChild<QDoubleSpinBox*>("JobCardFee")->setValue(1500);
                    auto* part = form->findChild<QComboBox*>("JobCardPart");
                    QCOMPARE(part->itemText(0), QStringLiteral("None (Labour only for now)"));
                    part->setCurrentIndex(part->findData(pads.id));
                    QCOMPARE(part->currentText(), QStringLiteral("Brake pads (KES 2,500.00)"));
                    ok->click();
                    ran = true;
                },
                desk);
            captioned(desk, "New Repair / Service Job Card")->click();
            QVERIFY(ran);
            QCOMPARE(toastTextsOn(desk), (QStringList{"Job Card Created — JOB-0001", "Toyota Prado KDM 110A"}));
            auto* table = registerTable(desk);
            // Labour 1,500 plus one part at 2,500 with 16 % tax: 1,500 + 2,900 = 4,400.
            QCOMPARE(cellText(table, 0, 4), QStringLiteral("KES 4,400.00"));
        });
        const ServiceJobCard card = f.store().getServiceJobCards(PosFixture::kTenant)[0];
        QCOMPARE(card.parts_used.size(), 1);
        QCOMPARE(card.parts_used[0].tax_rate, 16.0);
        // The test enters no promised date, so this is the one filled in by default.
        QCOMPARE(card.promised_date, QStringLiteral("2026-03-12"));
        // One in stock, one used on the card.
        QCOMPARE(f.a().catalogItems().value(0).stock_qty, 0.0);
    }

    // Billing on credit closes the card with an unpaid invoice; the badge drops by one.
    void billOnCreditAndThePdfName()
    {
        PosFixture f;
        QVERIFY(f.open());
        // Six collected cards take JOB-0001 to JOB-0006, so the open one below becomes JOB-0007
        // and stands in row 0.
        for (int i = 0; i < 6; ++i)
            seededCard(f, "Earlier", "KAA 00" + QString::number(i), "Service", "collected");
        seededCard(f, "Kamau", "KDM 110A", "Brakes");
        f.page().updateLayawayAndJobBadges();
        inDesk(f, [&](QDialog* desk) {
            auto* table = registerTable(desk);
            QString proposed;
            answerWhen<QFileDialog>([&](QFileDialog* ask) {
                // "fileNameEdit" is the name field inside Qt's own file dialog; a native dialog
                // has no such child. Rejecting afterwards means no PDF is saved.
                proposed = ask->findChild<QLineEdit*>("fileNameEdit")->text();
                ask->reject();
            }, desk);
            actionOf(table, 0, true)->click();
            QCOMPARE(proposed, QStringLiteral("JOB-0007_JobCard.pdf"));

            answerWhen<QInputDialog>([](QInputDialog* ask) {
                QCOMPARE(ask->labelText(), QStringLiteral("Select payment method for JOB-0007 (KES 1,500.00):"));
                QCOMPARE(ask->comboBoxItems(), (QStringList{"Cash", "M-Pesa", "Card", "On Credit"}));
                ask->setTextValue("On Credit");
                ask->accept();
            }, desk);
            actionOf(table, 0, false)->click();
            QVERIFY(toastTextsOn(desk).value(0).startsWith(QStringLiteral("Job Completed — ")));
            QVERIFY(!statusOf(table, 0)->isEnabled());
        });
        const QList<FinancialDocument> invoices = f.store().getDocuments(PosFixture::kTenant, "invoice");
        QCOMPARE(invoices.size(), 1);
        // Credit shows on the invoice only: the card is closed as collected although nothing has
        // been paid.
        QCOMPARE(invoices[0].status, QStringLiteral("unpaid"));
        QCOMPARE(f.store().getServiceJobCards(PosFixture::kTenant)[0].status, QStringLiteral("collected"));
    }

    // Stored cards that cannot be read are never shown as an empty workshop without a word.
    void unreadableCardsWarnWhenTheDeskOpens()
    {
        PosFixture f;
        QVERIFY(f.open());
        // Cut-off JSON put directly under the key that holds this tenant's cards.
        QVERIFY(f.store().setSecret("service_job_cards_" + PosFixture::kTenant, "[{broken"));
        inDesk(f, [&](QDialog* desk) {
            QTRY_COMPARE(toastTextsOn(desk),
                         (QStringList{"Records unreadable", "Stored records could not be read (service_job_cards_)."}));
            QCOMPARE(rowCount(registerTable(desk)), 0);
        });
        // Opening the desk must leave the unreadable text as it was, not replace it with an empty
        // list.
        QCOMPARE(f.store().getSecret("service_job_cards_" + PosFixture::kTenant), QStringLiteral("[{broken"));
    }

    void viewOnlyKeepsPdfSearchAndClose()
    {
        PosFixture f;
        QVERIFY(f.open());
        seededCard(f, "Kamau", "KDM 110A", "Brakes");
        seededCard(f, "Otieno", "KBX 222B", "Lights");
        QVERIFY(f.operateAs({{"pos.checkout", AccessLevel::ViewOnly}}));
        inDesk(f, [&](QDialog* desk) {
            QVERIFY(!captioned(desk, "New Repair / Service Job Card")->isEnabled());
            QVERIFY(captioned(desk, "Close")->isEnabled());
            auto* search = desk->findChild<QLineEdit*>();
            auto* table = registerTable(desk);
            // The empty text checks the rows as the desk first built them, "kdm" those left after
            // filtering, so a search cannot bring back enabled controls.
            for (const QString& text : {QString(), QStringLiteral("kdm")}) {
                search->setText(text);
                QVERIFY(search->isEnabled());
                // Without a row the loop below would pass having checked nothing.
                QVERIFY(rowCount(table) > 0);
                for (int r = 0; r < rowCount(table); ++r) {
                    QVERIFY(!statusOf(table, r)->isEnabled());
                    QVERIFY(actionOf(table, r, true)->isEnabled());
                    QVERIFY(!actionOf(table, r, false)->isEnabled());
                }
            }
        });
    }
};

ZUVENIKA_TEST_MAIN(TstPosJobCardsDesk)
#include "tst_posjobcardsdesk.moc"
