// The project billing register: a new contract's row, an IPC billed net of its retention, the row
// buttons that follow the billing state, the client id of a typed name, the store's refusals in
// their toasts, a refused contract, and the bonds register reached from its header.
#include "TestRegistry.h"
#include "DocumentsFixture.h"
#include "RegisterDriver.h"

#include "pages/documents/registers/ProjectContractsDialog.h"
#include "CallLog.h"
#include "store/customers/Customer.h"
#include "store/families/contracts/ProjectMilestoneContract.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Column of the row buttons. The texts checked with cellText sit in the columns before it, so a
// new column in the table moves this number and the cell indexes in the tests together.
constexpr int kActions = 5;

} // namespace

// Each test puts its records in the store, drives the real dialog through its widgets inside
// withRegister, and reads the outcome back from the store. Values needed after the dialog has
// closed leave the body through captured references, because the numbers given out by the store
// are compared only then.
class TstProjectRegister : public QObject
{
    Q_OBJECT

    std::unique_ptr<DocumentsFixture> f;

    // Comes back after the upsert, so a test can use c.id to reach the same contract while the
    // dialog is open. The defaults give a contract with nothing billed and no retention held.
    ProjectMilestoneContract stored(double value, double billed = 0, double held = 0, bool released = false)
    {
        ProjectMilestoneContract c;
        c.client_name = "Kisumu Water Board";
        c.project_title = "Borehole Pump House";
        c.contract_value = value;
        c.gross_billed_to_date = billed;
        c.retention_held_to_date = held;
        c.retention_released = released;
        f->store().upsertProjectContract(DocumentsFixture::kTenant, c);
        return c;
    }
    // A failed check inside body returns from that lambda only. The test then goes on to the
    // checks after withRegister with whatever was captured so far.
    void withRegister(const std::function<void(QDialog*)>& body)
    {
        QVERIFY(whileDialogShows([this] { f->page().openProjectContractsDialog(); }, body));
    }
    void customer(const QString& id, const QString& name)
    {
        Customer c;
        c.id = id;
        c.tenant_id = DocumentsFixture::kTenant;
        c.name = name;
        QVERIFY(f->store().upsertCustomer(c, false));
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so no row sees the
    // contracts of another. The call log is static and outlives f, so it is emptied here for the
    // bonds test, which expects no matching entry.
    void init()
    {
        f = std::make_unique<DocumentsFixture>();
        QVERIFY(f->open());
        CallLog::clear();
    }
    // Runs after a failed row too, so whatever a stopped test left behind does not reach the next
    // one.
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    void newContractThenIpc()
    {
        QStringList created;
        QStringList issued;
        double proposed = 0;
        withRegister([&](QDialog* d) {
            auto* client = d->findChild<QComboBox*>();
            QCOMPARE(client->currentText(), projectContractSampleClient());
            // The title field is recognised by the start of its placeholder. The blanks around the
            // typed title must be gone in the toast checked at the end.
            for (QLineEdit* e : d->findChildren<QLineEdit*>())
                if (e->placeholderText().startsWith("Project / Contract Title"))
                    e->setText(" Rooftop Solar ");
            buttonWith(d, "Create Project Contract")->click();
            created = toastTextsOn(d);
            QCOMPARE(cellText(d, 0, 2), QStringLiteral("KES 1,200,000\n0.0% billed"));
            QCOMPARE(cellText(d, 0, 3), QStringLiteral("Gross KES 0\nRet Held KES 0"));
            QCOMPARE(cellText(d, 0, 4), QStringLiteral("ACTIVE"));
            QCOMPARE(rowButtonTexts(d, 0, kActions), QStringList{" Bill IPC"});
            // Without this the two creation toasts would still be there when the billing toasts
            // are read, and issued.value(0) would be the wrong one.
            clearToastsOn(d);

            // Billing asks twice, first for a description and then for an amount. The button's
            // text has a leading blank, but it is looked up here without it.
            clickAndAnswer<QInputDialog>(rowButton(d, 0, kActions, "Bill IPC"), d, [&](QInputDialog* text) {
                QCOMPARE(text->windowTitle(), QStringLiteral("Interim Payment Certificate (IPC)"));
                QCOMPARE(text->textValue(), QStringLiteral("IPC Progress Valuation"));
                text->setTextValue("IPC #1 Mobilization");
                // The answer to the amount dialog is set up before the first dialog is accepted,
                // because the second one opens only after that and waits for an answer.
                answerWhen<QInputDialog>([&](QInputDialog* number) {
                    QCOMPARE(number->windowTitle(), QStringLiteral("Gross Milestone Valuation"));
                    // The proposal is 40% of the contract value: 1,200,000 x 0.40 = 480,000.
                    // Accepting it unchanged holds back 10%, which is 48,000, and leaves 432,000
                    // payable.
                    proposed = number->doubleValue();
                    QVERIFY(number->labelText().contains("Remaining KES 1,200,000.00; 10.0% retention"));
                    number->accept();
                });
                text->accept();
            });
            issued = toastTextsOn(d);
            QCOMPARE(cellText(d, 0, 2), QStringLiteral("KES 1,200,000\n40.0% billed"));
            QCOMPARE(cellText(d, 0, 3), QStringLiteral("Gross KES 480,000\nRet Held KES 48,000"));
            // Billing stays possible with 720,000 left, and the release button joins it because
            // 48,000 is now held.
            QCOMPARE(rowButtonTexts(d, 0, kActions), (QStringList{" Bill IPC", " Release Ret"}));
        });
        const ProjectMilestoneContract c = f->store().getProjectContracts(DocumentsFixture::kTenant).front();
        QCOMPARE(created, (QStringList{"Project Contract Created — " + c.project_number, "Rooftop Solar"}));
        QCOMPARE(c.client_name, projectContractSampleClient());
        // No customer is stored in this test, so the sample client's name has no id to carry.
        QVERIFY(c.customer_id.isEmpty());
        QCOMPARE(proposed, 480000.0);
        // value() gives an empty string for a missing toast, so a run without toasts fails the
        // comparison instead of reading past the end of the list.
        QCOMPARE(issued.value(0), "IPC Invoice Issued — " + c.last_invoice_number);
        QCOMPARE(issued.value(1), QStringLiteral("Net Payable: KES 432,000.00"));
    }

    // The buttons follow what is left to bill and the retention held.
    void rowButtonsFollowTheState_data()
    {
        QTest::addColumn<double>("billed");
        QTest::addColumn<double>("held");
        QTest::addColumn<bool>("released");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("grossAndHeld");
        // 1,000,000 less 999,999.96 leaves 0.04, which is too little to offer billing, while the
        // gross is shown rounded to the full million. The 100,000 held can still be released.
        QTest::newRow("0.04 remaining") << 999999.96 << 100000.0 << false << QStringList{" Release Ret"}
                                        << "Gross KES 1,000,000\nRet Held KES 100,000";
        // The stored 100,000 stays in the record after the release. The flag alone makes the cell
        // show 0 and takes the button away.
        QTest::newRow("released") << 1000000.0 << 100000.0 << true << QStringList{}
                                  << "Gross KES 1,000,000\nRet Held KES 0";
        // Five cents held count as nothing to release, and the cell rounds them to 0. Half the
        // value is still open, so billing is offered.
        QTest::newRow("0.05 held") << 500000.0 << 0.05 << false << QStringList{" Bill IPC"}
                                   << "Gross KES 500,000\nRet Held KES 0";
    }
    void rowButtonsFollowTheState()
    {
        QFETCH(double, billed);
        QFETCH(double, held);
        QFETCH(bool, released);
        QFETCH(QStringList, buttons);
        QFETCH(QString, grossAndHeld);
        stored(1000000, billed, held, released);
        withRegister([&](QDialog* d) {
            QCOMPARE(rowButtonTexts(d, 0, kActions), buttons);
            QCOMPARE(cellText(d, 0, 3), grossAndHeld);
        });
    }

    // A typed name carries the id of the customer it names, and no other.
    void typedClientId_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("id");
        QTest::newRow("names a customer") << " Mombasa Port Traders " << "cust-2";
        QTest::newRow("names no customer") << "Mombasa Port" << "";
    }
    void typedClientId()
    {
        QFETCH(QString, typed);
        QFETCH(QString, id);
        customer("cust-1", "Amani Builders");
        customer("cust-2", "Mombasa Port Traders");
        withRegister([&](QDialog* d) {
            auto* client = d->findChild<QComboBox*>();
            // setEditText changes the text but leaves index 0 current. The id must therefore come
            // from the text, since reading it from the current index would tie the contract to
            // whichever entry stands there.
            client->setCurrentIndex(0);
            client->setEditText(typed);
            for (QLineEdit* e : d->findChildren<QLineEdit*>())
                if (e->placeholderText().startsWith("Project / Contract Title"))
                    e->setText("Warehouse Roof");
            buttonWith(d, "Create Project Contract")->click();
        });
        const ProjectMilestoneContract c = f->store().getProjectContracts(DocumentsFixture::kTenant).front();
        // The first row is typed with blanks at both ends and still finds cust-2. The second is
        // only the beginning of that customer's name, so it is kept as text with an empty id.
        QCOMPARE(c.client_name, typed.trimmed());
        QCOMPARE(c.customer_id, id);
    }

    // A row shown before the contract changed: its buttons ask nothing and say the record changed;
    // nothing more is billed or released.
    void aRowChangedSinceTheFillSaysSo_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("bill") << "Bill IPC";
        QTest::newRow("release") << "Release Ret";
    }
    void aRowChangedSinceTheFillSaysSo()
    {
        QFETCH(QString, button);
        // Half billed and 50,000 held, so the row is filled with both buttons and either data row
        // finds its own.
        const ProjectMilestoneContract c = stored(1000000, 500000, 50000);
        QStringList toasts;
        withRegister([&](QDialog* d) {
            // Meanwhile everything is billed and the retention released.
            QVERIFY(f->store().billProjectMilestoneIpc(DocumentsFixture::kTenant, c.id, "Rest", 500000));
            // Both changes go straight to the store while the dialog is open, so the table still
            // offers buttons for a state that has passed.
            QVERIFY(f->store().releaseProjectRetention(DocumentsFixture::kTenant, c.id));
            // Only billing goes through the two input dialogs. The release is a plain click with
            // no answer prepared.
            if (button == QLatin1String("Bill IPC")) {
                clickAndAnswer<QInputDialog>(rowButton(d, 0, kActions, button), d, [](QInputDialog* text) {
                    answerWhen<QInputDialog>([](QInputDialog* number) { number->accept(); });
                    text->accept();
                });
            } else {
                rowButton(d, 0, kActions, button)->click();
            }
            toasts = toastTextsOn(d);
        });
        QCOMPARE(toasts, recordChangedToast());
        const ProjectMilestoneContract now = f->store().getProjectContracts(DocumentsFixture::kTenant).front();
        // The amount is still the full contract value, so the accepted proposal was not added on
        // top of it.
        QCOMPARE(now.gross_billed_to_date, 1000000.0);
        QVERIFY(now.retention_released);
    }

    void refusedContractIsShown()
    {
        withRegister([&](QDialog* d) {
            // Blanks only, so that the client is missing once trimmed while the title is valid.
            // The client alone is then the reason for the refusal.
            d->findChild<QComboBox*>()->setEditText("   ");
            for (QLineEdit* e : d->findChildren<QLineEdit*>())
                if (e->placeholderText().startsWith("Project / Contract Title"))
                    e->setText("Warehouse Roof");
            buttonWith(d, "Create Project Contract")->click();
            QCOMPARE(toastTextsOn(d).value(0), QStringLiteral("Not saved"));
            // The typed title must survive the refusal, so the user has only the client left to
            // enter.
            for (QLineEdit* e : d->findChildren<QLineEdit*>())
                if (e->placeholderText().startsWith("Project / Contract Title"))
                    QCOMPARE(e->text(), QStringLiteral("Warehouse Roof"));
        });
        QVERIFY(f->store().getProjectContracts(DocumentsFixture::kTenant).empty());
    }

    void bondsButtonOpensTheBondsRegister()
    {
        QString shown;
        // shown stays empty if no second dialog appears, and the title comparison at the end then
        // fails.
        withRegister([&](QDialog* d) {
            QPushButton* bonds = buttonWith(d, "Bid Bonds (TND-BND)");
            // A single ampersand in a button's text marks a shortcut key, so the doubled one is
            // needed to show an ampersand.
            QCOMPARE(bonds->text(), QStringLiteral("  Tender && Bid Bonds (TND-BND)"));
            clickAndAnswer<QDialog>(bonds, d, [&](QDialog* over) {
                shown = over->windowTitle();
                // Closes the bonds dialog so that control returns to the register beneath it.
                over->reject();
            });
        });
        QCOMPARE(shown, QStringLiteral("Tender / Bid Bonds, Performance Guarantees & Bank BG Expiry Register (TND-BND)"));
        // The bonds desk itself, not a stand-in of it.
        QVERIFY(CallLog::matching("DocumentsPage::").isEmpty());
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its generated moc code has to be included
// after it.
ZUVENIKA_TEST_MAIN(TstProjectRegister)
#include "tst_projectregister.moc"
