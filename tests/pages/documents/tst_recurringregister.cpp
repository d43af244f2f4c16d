// The recurring schedules register: the amount with tax, the contract column, the form that keeps
// its input on a refusal, a run of what is due (none, one, two, a failing date write), removal
// without asking with numbers never reused.
#include "TestRegistry.h"
#include "DocumentsFixture.h"
#include "RawSqlite.h"
#include "RegisterDriver.h"

#include "core/Clock.h"
#include "store/families/finance/RecurringInvoiceSchedule.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Key of the secure_kv row that the failing write test blocks for this tenant. If it differed from
// the key the store writes, the triggers would not fire, the invoice would be issued and that test
// would fail.
const QString kSchedulesKey = QStringLiteral("recurring_schedules_") + DocumentsFixture::kTenant;

} // namespace

// Schedules get into the store either through the New Schedule form or directly through stored().
// The tests then compare what the register shows with what the store holds. Dates that decide
// whether a schedule is due are counted from Clock::today(), while tests that only show dates use
// fixed ones.
class TstRecurringRegister : public QObject
{
    Q_OBJECT

    std::unique_ptr<DocumentsFixture> f;

    // One line of 10,000 net at 16% tax, with the date kept as ISO text. The schedule is returned
    // after the upsert and carries the number it was given, which the removal test compares.
    RecurringInvoiceSchedule stored(const QString& client, const QDate& next, const QString& notes = "Shop Rent")
    {
        RecurringInvoiceSchedule s;
        s.customer_name = client;
        s.next_run_date = next.toString(Qt::ISODate);
        s.currency = "KES";
        s.notes = notes;
        DocumentLineItem line;
        line.name = "Unit 4 Rent";
        line.unit = "service";
        line.unit_price = 10000;
        line.tax_rate = 16;
        s.items = {line};
        f->store().upsertRecurringSchedule(DocumentsFixture::kTenant, s);
        return s;
    }
    void withRegister(const std::function<void(QDialog*)>& body)
    {
        QVERIFY(whileDialogShows([this] { f->page().openRecurringInvoicesDialog(); }, body));
    }
    // Cast to int because QCOMPARE wants both sides of one type, and the expected count is an int
    // column.
    int invoices() { return int(f->store().getDocuments(DocumentsFixture::kTenant, "invoice").size()); }

private slots:
    void init()
    {
        f = std::make_unique<DocumentsFixture>();
        QVERIFY(f->open());
    }
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    void newScheduleShowsAmountWithTax()
    {
        QStringList toasts;
        withRegister([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Recurring Retainer Invoices & Subscriptions"));
            // The form opens on top of the register, so it is answered from inside the click that
            // opens it.
            clickAndAnswer<QDialog>(buttonWith(d, "New Schedule"), d, [](QDialog* form) {
                QCOMPARE(form->windowTitle(), QStringLiteral("Create Recurring Retainer / Subscription Schedule"));
                // Client and service are typed with blanks around them. The cells and the toast
                // below expect both trimmed.
                form->findChild<QComboBox*>("clientName")->setEditText("  Baraka Holdings ");
                form->findChild<QLineEdit*>("service")->setText(" Monthly IT Support Retainer ");
                // The amount and the date are left as the form proposes them, and the amount
                // checked in the row follows from this default.
                QCOMPARE(form->findChild<QDoubleSpinBox*>("netAmount")->value(), 10000.0);
                QCOMPARE(form->findChild<QDateEdit*>("nextDate")->date(), Clock::today());
                buttonWith(form, "Save")->click();
                // An accepted save closes the form by itself. The refused save in the next test is
                // told apart by the form still being visible.
                QVERIFY(!form->isVisible());
            });
            QCOMPARE(rowCount(registerTable(d)), 1);
            QCOMPARE(cellText(d, 0, 0), QStringLiteral("REC-SCH-0001"));
            QCOMPARE(cellText(d, 0, 1), QStringLiteral("Baraka Holdings"));
            QCOMPARE(cellText(d, 0, 2), QStringLiteral("Monthly IT Support Retainer"));
            QCOMPARE(cellText(d, 0, 3), QStringLiteral("MONTHLY"));
            // 10,000 net plus 16% tax: 10,000 x 1.16 = 11,600. The form asks for the net amount
            // and the register shows the gross.
            QCOMPARE(cellText(d, 0, 5), QStringLiteral("KES 11,600.00"));
            toasts = toastTextsOn(d);
        });
        QCOMPARE(toasts, (QStringList{"Schedule Saved", "Baraka Holdings · MONTHLY"}));
        const RecurringInvoiceSchedule s = f->store().getRecurringSchedules(DocumentsFixture::kTenant).front();
        QCOMPARE(s.items.size(), 1);
        // The form has no say in these two here, so they show the unit and tax rate that a new
        // schedule's line gets by default.
        QCOMPARE(s.items.first().unit, QStringLiteral("service"));
        QCOMPARE(s.items.first().tax_rate, 16.0);
    }

    // A missing field keeps the form open with what was typed; nothing is stored.
    void missingFieldsKeepTheForm_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("service");
        // Each row leaves one field blank and fills the other, so either one alone must be enough
        // to refuse the save. Blanks count as empty.
        QTest::newRow("no client") << "   " << "Shop Rent";
        QTest::newRow("no service") << "Baraka Holdings" << "  ";
    }
    void missingFieldsKeepTheForm()
    {
        QFETCH(QString, client);
        QFETCH(QString, service);
        withRegister([&](QDialog* d) {
            clickAndAnswer<QDialog>(buttonWith(d, "New Schedule"), d, [&](QDialog* form) {
                form->findChild<QComboBox*>("clientName")->setEditText(client);
                form->findChild<QLineEdit*>("service")->setText(service);
                buttonWith(form, "Save")->click();
                QVERIFY(form->isVisible());
                // The toast is looked for on the form and not on the register, since the form is
                // the window the user is still working in.
                QCOMPARE(toastTextsOn(form), (QStringList{"Missing Fields",
                                                          "Enter both the client name and contract description."}));
                // Compared with the untrimmed input: a refused save must not tidy up what was
                // typed.
                QCOMPARE(form->findChild<QComboBox*>("clientName")->currentText(), client);
                QCOMPARE(form->findChild<QLineEdit*>("service")->text(), service);
                // The refused form is still open, so the test has to close it before the register
                // can finish.
                form->reject();
            });
        });
        QVERIFY(f->store().getRecurringSchedules(DocumentsFixture::kTenant).empty());
    }

    void contractColumn_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("contract");
        QTest::addColumn<QString>("nextRun");
        QTest::newRow("notes") << "Shop Rent" << false << "Shop Rent" << "2026-04-01";
        // Notes of blanks only count as no notes, and the column falls back to the name of the
        // first line, which stored() sets to Unit 4 Rent.
        QTest::newRow("blank notes: first line") << "  " << false << "Unit 4 Rent" << "2026-04-01";
        QTest::newRow("paused") << "Shop Rent" << true << "Shop Rent" << "2026-04-01 (PAUSED)";
    }
    void contractColumn()
    {
        QFETCH(QString, notes);
        QFETCH(bool, paused);
        QFETCH(QString, contract);
        QFETCH(QString, nextRun);
        RecurringInvoiceSchedule s = stored("Baraka Holdings", QDate(2026, 4, 1), notes);
        // stored() has no argument for pausing, so the returned schedule is changed and saved
        // again. A paused schedule keeps its date and only gains the suffix.
        s.is_active = !paused;
        QVERIFY(f->store().upsertRecurringSchedule(DocumentsFixture::kTenant, s));
        withRegister([&](QDialog* d) {
            QCOMPARE(cellText(d, 0, 2), contract);
            QCOMPARE(cellText(d, 0, 4), nextRun);
        });
    }

    void runDue_data()
    {
        QTest::addColumn<QList<int>>("dayOffsets");
        QTest::addColumn<int>("issued");
        // The limit includes today: offset 0 is due, offset 1 is not. With offsets 0 and -3 both
        // schedules are due and each gives one invoice.
        QTest::newRow("dated today") << QList<int>{0} << 1;
        QTest::newRow("dated tomorrow") << QList<int>{1} << 0;
        QTest::newRow("two due") << QList<int>{0, -3} << 2;
    }
    void runDue()
    {
        QFETCH(QList<int>, dayOffsets);
        QFETCH(int, issued);
        // The offset goes into the client's name, which keeps the two schedules of the last row
        // apart.
        for (int offset : dayOffsets)
            stored("Client " + QString::number(offset), Clock::today().addDays(offset));
        QStringList dialogToasts;
        withRegister([&](QDialog* d) {
            buttonWith(d, "Run Due Schedules Now")->click();
            dialogToasts = toastTextsOn(d);
        });
        QCOMPARE(invoices(), issued);
        // With nothing due the message appears on the dialog, and the texts built from invoice
        // numbers below do not apply.
        if (issued == 0) {
            QCOMPARE(dialogToasts, (QStringList{"All Caught Up", "No recurring schedules are due on or before today."}));
            return;
        }
        QStringList numbers;
        for (const FinancialDocument& doc : f->store().getDocuments(DocumentsFixture::kTenant, "invoice"))
            numbers << doc.doc_number;
        // The toast lists the numbers in ascending order, so the ones read from the store are
        // sorted first and its own order does not matter.
        std::sort(numbers.begin(), numbers.end());
        // A successful run is read from the fixture's toasts after the dialog is done, not from
        // the dialog's as in the case above.
        const QStringList toasts = f->toasts();
        QCOMPARE(toasts.value(0), QStringLiteral("%1 Recurring Invoice(s) Generated").arg(issued));
        QCOMPARE(toasts.value(1), numbers.join(", ") + " posted & next billing dates advanced.");
    }

    // The schedule whose new date cannot be written issues nothing; its date stays.
    void failedDateWriteIssuesNothing()
    {
        // Dated today, so the schedule is due and only the blocked write can keep its invoice from
        // being issued.
        const RecurringInvoiceSchedule s = stored("Baraka Holdings", Clock::today());
        // The triggers go in after the schedule has been stored, as they would refuse that first
        // write too.
        RawSqlite raw(f->dbPath());
        // Both kinds of statement are blocked, so it does not matter whether the store inserts or
        // updates the row. The WHEN clause leaves other keys writable, and RAISE(ABORT) makes the
        // statement fail and undoes its changes.
        for (const char* op : {"INSERT", "UPDATE"})
            QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER fault_%1 BEFORE %1 ON secure_kv WHEN NEW.k = '%2' "
                                            "BEGIN SELECT RAISE(ABORT, 'fault'); END;")
                                 .arg(QLatin1String(op), kSchedulesKey)));
        QStringList toasts;
        withRegister([&](QDialog* d) {
            buttonWith(d, "Run Due Schedules Now")->click();
            toasts = toastTextsOn(d);
        });
        // An invoice issued with the old date still in place would be issued again by the next
        // run, so the two have to fail together.
        QCOMPARE(invoices(), 0);
        QCOMPARE(toasts.value(0), QStringLiteral("All Caught Up"));
        // The unchanged date is still today's, so a later run finds the schedule due again.
        QCOMPARE(f->store().getRecurringSchedules(DocumentsFixture::kTenant).front().next_run_date,
                 s.next_run_date);
    }

    // Removed at once, and the next schedule takes a number of its own.
    void removeWithoutAskingNumbersNotReused()
    {
        stored("First", QDate(2026, 4, 1));
        stored("Second", QDate(2026, 4, 2));
        withRegister([&](QDialog* d) {
            // The schedule stored last is in row 0, so the removal below takes away the highest
            // number. That is the case in which a number could come back.
            QCOMPARE(cellText(d, 0, 0), QStringLiteral("REC-SCH-0002"));
            QCOMPARE(rowButtonTexts(d, 0, 6), QStringList({QStringLiteral("Remove")}));
            // No answer to a question is prepared here, and the row must be gone as soon as the
            // click returns.
            QVERIFY(clickRowAction(registerTable(d), 0, 6));
            QCOMPARE(rowCount(registerTable(d)), 1);
            QCOMPARE(cellText(d, 0, 0), QStringLiteral("REC-SCH-0001"));
            QVERIFY(toastTextsOn(d).isEmpty());
        });
        // Only REC-SCH-0001 is left at this point. Counting the rows or adding one to the highest
        // number left would give 0002 again, so the expected 0003 shows that used numbers are
        // remembered.
        QCOMPARE(stored("Third", QDate(2026, 4, 3)).schedule_number, QStringLiteral("REC-SCH-0003"));
    }
};

ZUVENIKA_TEST_MAIN(TstRecurringRegister)
#include "tst_recurringregister.moc"
