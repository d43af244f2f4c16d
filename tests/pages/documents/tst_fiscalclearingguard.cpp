// The fiscal queue, clearing file and guard post desks on the real documents page: what a new
// record shows, the header runs and what they count, the gate-out prompt of a container file and
// its invoice, a run over a list that cannot be read, and a refused form that keeps its inputs.
#include "../industry/IndustryDialogDriver.h"
#include "DocumentsFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/families/industry/ClearingForwardingDemurrageJob.h"
#include "store/families/industry/SecurityGuardPostContract.h"
#include "store/families/industry/StatutoryFiscalQueueEntry.h"
#include "ui/registers/RegisterDialog.h"

#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The values index the title array in fcgOpen(), so their order must match it. The enum is
// unscoped and is carried as int, so that plain int data columns can hold it.
enum FcgDesk { FcgFiscal, FcgClearing, FcgGuard };

// The marks are part of the cell texts, which the tests compare whole.
const QString kFcgQueued = QStringLiteral("\u23F3 Offline Queued");
const QString kFcgSigned = QStringLiteral("\u2713 Signed (local reference)");
const QString kFcgClear = QStringLiteral("Clear & Invoice");
// In the clearing table this column holds the row's button while a file is open, and a tick with
// the invoice number once it is billed.
constexpr int kFcgActionColumn = 5;

// Opens one desk through the page's own method and hands the dialog and its table to act while it
// shows. The dialog is matched by its full title, so a changed title has to be changed here as
// well. Any desk value other than fiscal or clearing opens the guard posts.
void fcgOpen(DocumentsFixture& f, int desk, const std::function<void(QDialog*, QTableView*)>& act)
{
    static const char* const titles[] = {
        "Statutory E-Invoicing / Fiscal QR Signature & Offline Queue Retry (FSC-QRY)",
        "Clearing & Forwarding Container Demurrage & Port Disbursement File (CNF-JOB)",
        "Security Guarding, Manned Post Deployment & Monthly Billing (SEC-PST)"};
    inDeskDialog(QString::fromUtf8(titles[desk]), [&](QDialog* d) { act(d, registerTable(d)); }, [&] {
        if (desk == FcgFiscal)
            f.page().openStatutoryFiscalQueueDialog();
        else if (desk == FcgClearing)
            f.page().openClearingDemurrageJobsDialog();
        else
            f.page().openSecurityGuardPostsDialog();
    });
}

// The texts a user types into the desk's line edits, left to right.
QStringList fcgTexts(int desk)
{
    if (desk == FcgFiscal)
        return {QStringLiteral("INV-0042"), QStringLiteral("Acme Hardware Ltd")};
    // The container number is typed in lower case on purpose: the row test expects MSKU9044120,
    // which shows that the desk turns it into capitals.
    if (desk == FcgClearing)
        return {QStringLiteral("Mombasa Traders"), QStringLiteral("BL-MAEU-8841"), QStringLiteral("msku9044120")};
    return {QStringLiteral("Westlands Business Park")};
}

// Fills the first line edits in order and leaves the others alone. The form must have at least as
// many edits as there are texts, because value(i) gives a null pointer past the end of the list.
void fcgType(QDialog* d, const QStringList& texts)
{
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    for (int i = 0; i < texts.size(); ++i)
        edits.value(i)->setText(texts[i]);
}

// Toasts already on the window are cleared first, so the result holds only what act raised. They
// are read right after act returns, so a toast that came later through the event loop would be
// missed.
QStringList fcgToastsAfter(QDialog* d, const std::function<void()>& act)
{
    clearToastsOn(d->window());
    act();
    return toastTextsOn(d->window());
}

// These prefixes must equal the ones the store uses, because the tests read and write the stored
// text directly under them.
const char* fcgPrefix(int desk)
{
    return desk == FcgFiscal ? "statutory_fiscal_queue_"
        : desk == FcgClearing ? "clearing_forwarding_jobs_"
                              : "security_guard_post_contracts_";
}

QString fcgKey(int desk)
{
    return QString::fromUtf8(fcgPrefix(desk)) + DocumentsFixture::kTenant;
}

QString fcgThisMonth()
{
    return Clock::today().toString(QStringLiteral("yyyy-MM"));
}

// Stores a file whose port costs of 145,000 and fee of 35,000 make 180,000 before any demurrage.
// The dwell and the free days keep the struct's defaults. The caller needs the returned id to bill
// the file behind the dialog's back.
ClearingForwardingDemurrageJob fcgOpenFile(DocumentsFixture& f)
{
    ClearingForwardingDemurrageJob j;
    j.importer_client_name = QStringLiteral("Mombasa Traders");
    j.container_number = QStringLiteral("MSKU9044120");
    j.recoverable_port_disbursements = 145000;
    j.agency_clearing_fee = 35000;
    // QVERIFY returns without a value, so it cannot be used in a helper that returns one. A failed
    // setup is only printed as a warning.
    if (!f.store().openClearingForwardingJob(DocumentsFixture::kTenant, j))
        qWarning("file not opened");
    return j;
}

// Only the site is set. Guards and rate keep the struct's defaults, which come to 112,000 a month
// for one post, the amount the billing run is expected to total.
SecurityGuardPostContract fcgEnrol(DocumentsFixture& f, const QString& site)
{
    SecurityGuardPostContract p;
    p.client_site_name = site;
    if (!f.store().enrollSecurityGuardPostContract(DocumentsFixture::kTenant, p))
        qWarning("post not enrolled");
    return p;
}

// Gives the stored post of that site another status, as a contract suspended elsewhere would be.
void fcgSetPostStatus(DocumentsFixture& f, const QString& site, const QString& status)
{
    // The status is changed in the stored JSON itself, so the desk meets it only when it loads the
    // list. Every post with that site name is changed; the others are written back as they were.
    QJsonArray list = QJsonDocument::fromJson(f.store().getSecret(fcgKey(FcgGuard)).toUtf8()).array();
    for (int i = 0; i < list.size(); ++i) {
        // toObject() gives a copy, so the changed object has to be put back into the array below
        // or the edit would be lost.
        QJsonObject o = list[i].toObject();
        if (o.value(QStringLiteral("client_site_name")).toString() == site)
            o.insert(QStringLiteral("status"), status);
        list[i] = o;
    }
    if (!f.store().setSecret(fcgKey(FcgGuard), QString::fromUtf8(QJsonDocument(list).toJson())))
        qWarning("status not set");
}

// Reads the list again at each call, so it shows the state after the latest run. The first post of
// that name wins, and an unknown site gives a default record.
SecurityGuardPostContract fcgPostOf(DocumentsFixture& f, const QString& site)
{
    for (const SecurityGuardPostContract& p : f.store().getSecurityGuardPostContracts(DocumentsFixture::kTenant))
        if (p.client_site_name == site)
            return p;
    return {};
}

// Answers the gate-out prompt with `days` (empty: cancels it), noting its title, label, start and
// bounds.
void fcgAnswerDwell(const QString& days, QStringList* seen)
{
    // Must be called before the button is pressed, because the prompt blocks the press until it is
    // answered. The days are captured by value but seen is a pointer, so the caller's list has to
    // outlive the prompt.
    answerWhen<QInputDialog>([days, seen](QInputDialog* in) {
        *seen << in->windowTitle() << in->labelText() << QString::number(in->intValue())
              << QStringLiteral("%1..%2 by %3").arg(in->intMinimum()).arg(in->intMaximum()).arg(in->intStep());
        if (days.isEmpty()) {
            in->reject();
            return;
        }
        // The starting value was noted above, before this replaces it. QInputDialog keeps the
        // number within its bounds, so a test value outside 1 to 365 would not arrive as written.
        in->setIntValue(days.toInt());
        in->accept();
    });
}

} // namespace

class TstFiscalClearingGuard : public QObject
{
    Q_OBJECT

private slots:
    // The row for a file billed elsewhere prepares an answer to a prompt that never comes;
    // dropping it here keeps it out of the next row.
    void cleanup() { dropDeskAnswers(); }

    // A new record from the form's defaults, as its row shows it; the typed texts are cleared and
    // the amounts kept for the next one.
    void aNewRecordShowsItsRow_data()
    {
        // Each row checks one cell of a fresh record. The mode is the index in the fiscal desk's
        // list, 0 to sign now and 1 to queue, and the other desks ignore it. An empty colour skips
        // the checks of colour and bold type.
        QTest::addColumn<int>("desk");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("titlePrefix");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        // The default amount is 10,000 before tax: 16 percent VAT adds 1,600 and gives the gross
        // of 11,600.
        QTest::newRow("queued entry's gross") << int(FcgFiscal) << 1 << "Fiscal Signed \u2014 FSC-QRY-" << 2
                                              << "KES 11,600.00 (VAT 1,600.00)" << "";
        // A queued entry gets the same "Fiscal Signed" title as a signed one, so only the status
        // column tells the two apart.
        QTest::newRow("queued entry's status") << int(FcgFiscal) << 1 << "Fiscal Signed \u2014 FSC-QRY-" << 4
                                               << kFcgQueued << "#D97706";
        QTest::newRow("entry signed at once") << int(FcgFiscal) << 0 << "Fiscal Signed \u2014 FSC-QRY-" << 4
                                              << kFcgSigned << "#059669";
        // The default dwell equals the free days, 14 of 14, so no demurrage is due and the total
        // in the next row is costs and fee alone.
        QTest::newRow("file's days") << int(FcgClearing) << 0 << "C&F File Opened \u2014 CNF-JOB-" << 2
                                     << "14d / 14d free (+0d dem)" << "";
        QTest::newRow("file's total") << int(FcgClearing) << 0 << "C&F File Opened \u2014 CNF-JOB-" << 3
                                      << "KES 180,000" << "";
        QTest::newRow("file's container") << int(FcgClearing) << 0 << "C&F File Opened \u2014 CNF-JOB-" << 1
                                          << "Mombasa Traders \u00B7 MSKU9044120" << "";
        QTest::newRow("post's guards") << int(FcgGuard) << 0 << "Guard Post Enrolled \u2014 SEC-PST-" << 2
                                       << "2 Day + 2 Night (4 total)" << "";
        // Four guards, two by day and two by night, at 28,000 each make 112,000 a month.
        QTest::newRow("post's charge") << int(FcgGuard) << 0 << "Guard Post Enrolled \u2014 SEC-PST-" << 3
                                       << "KES 112,000/mo" << "";
        QTest::newRow("post not billed") << int(FcgGuard) << 0 << "Guard Post Enrolled \u2014 SEC-PST-" << 4
                                         << "Not Billed" << "";
    }
    void aNewRecordShowsItsRow()
    {
        QFETCH(int, desk);
        QFETCH(int, mode);
        QFETCH(QString, titlePrefix);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        DocumentsFixture f;
        QVERIFY(f.open());
        fcgOpen(f, desk, [&](QDialog* d, QTableView* t) {
            fcgType(d, fcgTexts(desk));
            if (desk == FcgFiscal)
                inputs<QComboBox>(d)[0]->setCurrentIndex(mode);
            // The form's texts are compared without the typed ones, which come first and are
            // expected to be cleared. The snapshot is taken after typing and choosing the mode, so
            // it holds what the press must leave alone.
            const QStringList numbersBefore = formAsShown(d).mid(fcgTexts(desk).size());
            const QStringList toast = press(d);
            // The record number at the end of the title differs from record to record, so only the
            // part before it is compared.
            QVERIFY2(toast.value(0).startsWith(titlePrefix), qPrintable(toast.join(u'|')));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, column), text);
            if (!colour.isEmpty()) {
                QCOMPARE(cellColour(t, 0, column), QColor(colour));
                QVERIFY(cellBold(t, 0, column));
            }
            // Only the edits that were typed into must be empty; any further line edits of the
            // form belong to what is kept.
            for (QLineEdit* e : inputs<QLineEdit>(d).mid(0, fcgTexts(desk).size()))
                QCOMPARE(e->text(), QString());
            QCOMPARE(formAsShown(d).mid(fcgTexts(desk).size()), numbersBefore);
            if (desk == FcgFiscal)
                QCOMPARE(inputs<QComboBox>(d)[0]->currentIndex(), mode);
        });
    }

    // The fiscal toast names the entry and its code, the very one its row shows.
    void theSignedCodeIsTheOneShown()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        fcgOpen(f, FcgFiscal, [&](QDialog* d, QTableView* t) {
            fcgType(d, fcgTexts(FcgFiscal));
            // The queue mode is used here because a queued entry receives its code at once too, as
            // the checks on the stored hash and the cell show.
            inputs<QComboBox>(d)[0]->setCurrentIndex(1);
            const QStringList toast = press(d);
            const auto stored = f.store().getStatutoryFiscalQueue(DocumentsFixture::kTenant);
            QCOMPARE(stored.size(), std::size_t(1));
            QCOMPARE(stored[0].status, QStringLiteral("queued_local"));
            // Toast and cell are both held against the stored entry, so a code made up separately
            // for display would fail.
            QCOMPARE(toast, (QStringList{"Fiscal Signed \u2014 " + stored[0].fiscal_queue_number,
                                         stored[0].control_unit_signature_hash}));
            QVERIFY(toast[1].startsWith(QStringLiteral("CU-SIG-")));
            QCOMPARE(cellText(t, 0, 3), toast[1]);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("INV-0042 \u2014 Acme Hardware Ltd"));
            // Each entry of the list is given with whether it is selected, which shows that the
            // offline choice is still set after the press.
            QCOMPARE(listEntries(d), (QStringList{"Sign Now (local reference)=false", "Offline Fallback Queue=true"}));
        });
    }

    // The header's run: the first press does what is waiting, the second finds nothing to do and
    // says 0; what was done before, or is not the run's to do, stays as it was.
    void aHeaderRunCountsWhatItDid_data()
    {
        // The title of the guard row holds a %1 that the test fills with the current month. A data
        // function runs before any fixture exists, so it cannot rely on the fixture's clock.
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Two entries are stored but one is signed already, so the first run counts 1 and the
        // second 0.
        QTest::newRow("fiscal queue marked")
            << int(FcgFiscal) << "Fiscal Queue Marked"
            << "Marked 1 queued invoice(s) as signed; nothing was sent to the tax authority."
            << "Marked 0 queued invoice(s) as signed; nothing was sent to the tax authority.";
        // Of three posts only Gate B is billed. Gate A has its invoice for the month and Gate S is
        // suspended, so the total is one post's 112,000.
        QTest::newRow("guard posts billed")
            << int(FcgGuard) << "Security Posts Billed (%1)"
            << "Generated 1 invoice(s) totaling KES 112,000.00" << "Generated 0 invoice(s) totaling KES 0.00";
    }
    void aHeaderRunCountsWhatItDid()
    {
        QFETCH(int, desk);
        QFETCH(QString, title);
        QFETCH(QString, first);
        QFETCH(QString, second);
        DocumentsFixture f;
        QVERIFY(f.open());
        // The month is the fixture's clock's.
        if (title.contains(QLatin1String("%1")))
            title = title.arg(fcgThisMonth());
        QString billedBefore;
        if (desk == FcgFiscal) {
            // The last argument decides the entry's state: false signs it at once, true leaves it
            // queued for the run.
            StatutoryFiscalQueueEntry signedNow;
            signedNow.invoice_doc_number = QStringLiteral("INV-0001");
            signedNow.taxable_amount = 1000;
            QVERIFY(f.store().enqueueOrSignFiscalInvoice(DocumentsFixture::kTenant, signedNow, false));
            StatutoryFiscalQueueEntry queued;
            queued.taxable_amount = 1000;
            queued.invoice_doc_number = QStringLiteral("INV-0002");
            QVERIFY(f.store().enqueueOrSignFiscalInvoice(DocumentsFixture::kTenant, queued, true));
        } else {
            // One billed this month already, one suspended, and the one the run is for.
            fcgEnrol(f, QStringLiteral("Gate A"));
            // This billing must come before the other two posts are enrolled, or Gate B would be
            // billed as well and the run under test would have nothing to do.
            QVERIFY(f.store().billSecurityGuardPostsMonth(DocumentsFixture::kTenant, fcgThisMonth()));
            billedBefore = fcgPostOf(f, QStringLiteral("Gate A")).last_invoice_doc_number;
            fcgEnrol(f, QStringLiteral("Gate S"));
            fcgSetPostStatus(f, QStringLiteral("Gate S"), QStringLiteral("suspended"));
            // Enrolled last, so it is shown first: the checks below expect Gate B in row 0 and
            // Gate S in row 1.
            fcgEnrol(f, QStringLiteral("Gate B"));
        }
        f.a();
        // The page hears of the invoices only from the desk itself.
        QObject::disconnect(&f.store(), &VaultDatabase::dataChanged, &f.page(), nullptr);
        fcgOpen(f, desk, [&](QDialog* d, QTableView* t) {
            // headerButton() belongs to RegisterDialog, and the static_cast does not check the
            // type, so this works only for desks built on that class.
            QPushButton* run = static_cast<RegisterDialog*>(d)->headerButton();
            QCOMPARE(fcgToastsAfter(d, [&] { run->click(); }), (QStringList{title, first}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            if (desk == FcgFiscal) {
                QCOMPARE(cellText(t, 0, 4), kFcgSigned);
                QCOMPARE(cellText(t, 1, 4), kFcgSigned);
                QCOMPARE(cellColour(t, 0, 4), QColor(QStringLiteral("#059669")));
            } else {
                const SecurityGuardPostContract b = fcgPostOf(f, QStringLiteral("Gate B"));
                QCOMPARE(b.last_billed_year_month, fcgThisMonth());
                QCOMPARE(cellText(t, 0, 4), fcgThisMonth() + " (" + b.last_invoice_doc_number + ")");
                // Gate A must still carry its earlier invoice number; a second invoice for the
                // same month would replace it.
                QCOMPARE(fcgPostOf(f, QStringLiteral("Gate A")).last_invoice_doc_number, billedBefore);
                QCOMPARE(cellText(t, 1, 4), QStringLiteral("Not Billed"));
                f.a().settle();
                QVERIFY(f.a().numbers().contains(b.last_invoice_doc_number));
                FinancialDocument doc;
                // The invoice is looked up by the number noted on the post, which ties the two
                // records together. It has to be unpaid, since billing a post does not mean the
                // client has paid.
                QVERIFY(f.store().findDocumentByNumber(DocumentsFixture::kTenant, QStringLiteral("invoice"),
                                                       b.last_invoice_doc_number, &doc));
                QCOMPARE(doc.status, QStringLiteral("unpaid"));
            }
            // The same dialog is used again, so the run must take the new state into account.
            // Nothing is left to do, yet the toast still appears, with 0.
            QCOMPARE(fcgToastsAfter(d, [&] { run->click(); }), (QStringList{title, second}));
        });
        // Checked in the store after the dialog has closed, so the result does not rest on what
        // the table showed.
        if (desk == FcgFiscal)
            for (const StatutoryFiscalQueueEntry& e : f.store().getStatutoryFiscalQueue(DocumentsFixture::kTenant))
                QCOMPARE(e.status, QStringLiteral("signed_local"));
        else
            QVERIFY(fcgPostOf(f, QStringLiteral("Gate S")).last_billed_year_month.isEmpty());
    }

    // A run over a list that cannot be read does nothing and says so; the stored text is kept and
    // the table stays empty.
    void aRunOverAnUnreadableListDoesNothing_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("fiscal queue") << int(FcgFiscal) << QStringList{"Fiscal Sign Blocked", "Nothing was marked."};
        QTest::newRow("guard posts") << int(FcgGuard) << QStringList{"Post Blocked", "Nothing was billed."};
    }
    void aRunOverAnUnreadableListDoesNothing()
    {
        QFETCH(int, desk);
        QFETCH(QStringList, toast);
        DocumentsFixture f;
        QVERIFY(f.open());
        // The text starts like JSON but does not parse, and it is put in place before the desk
        // opens and loads its list.
        QVERIFY(f.store().setSecret(fcgKey(desk), QStringLiteral("{bad")));
        fcgOpen(f, desk, [&](QDialog* d, QTableView* t) {
            // The notice about the unreadable list has to arrive before the run is pressed. If it
            // came later, it could mix with the run's own toast in the exact comparison below.
            QTRY_VERIFY(toastTextsOn(d->window()).contains(QStringLiteral("Records unreadable")));
            QPushButton* run = static_cast<RegisterDialog*>(d)->headerButton();
            QCOMPARE(fcgToastsAfter(d, [&] { run->click(); }), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(rowCount(t), 0);
        });
        // The stored text has to be exactly what it was, so neither opening the desk nor the run
        // may have saved an empty list over it.
        QCOMPARE(f.store().getSecret(fcgKey(desk)), QStringLiteral("{bad"));
    }

    // Clearing a container asks its dwell, starting at the free days: 17 days bill three of
    // demurrage on an owed invoice the page then lists; a cancel does nothing; a file billed
    // elsewhere since the table was filled is refused with the store's text, the row as it was.
    void aClearanceAsksTheDwell_data()
    {
        // An empty answer cancels the prompt. With billedElsewhere the answer is prepared all the
        // same, to show that no prompt takes it.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("billedElsewhere");
        QTest::newRow("seventeen days") << "17" << false;
        QTest::newRow("cancelled") << "" << false;
        QTest::newRow("billed elsewhere") << "17" << true;
    }
    void aClearanceAsksTheDwell()
    {
        QFETCH(QString, answer);
        QFETCH(bool, billedElsewhere);
        DocumentsFixture f;
        QVERIFY(f.open());
        // The file is stored before the desk opens, so the first fill of the table already holds
        // it in row 0.
        const ClearingForwardingDemurrageJob job = fcgOpenFile(f);
        f.a();
        QObject::disconnect(&f.store(), &VaultDatabase::dataChanged, &f.page(), nullptr);
        fcgOpen(f, FcgClearing, [&](QDialog* d, QTableView* t) {
            QCOMPARE(rowButtonTexts(t, 0, kFcgActionColumn, true), QStringList{kFcgClear});
            // Billing straight through the store leaves the open table out of date, so its button
            // is still there to press. The 20 days differ from the 17 prepared, so a second
            // billing would show in the file.
            if (billedElsewhere)
                QVERIFY(f.store().clearAndBillContainerJob(DocumentsFixture::kTenant, job.id, 20));
            QStringList seen;
            fcgAnswerDwell(answer, &seen);
            // The QVERIFY stands in the inner lambda and leaves only that one, so after a failed
            // press the checks below still run.
            const QStringList toast =
                fcgToastsAfter(d, [&] { QVERIFY(pressRowButton(t, 0, kFcgActionColumn, kFcgClear, true)); });
            // A file billed since the fill asks nothing.
            const QStringList asked{"Clear Container \u2014 MSKU9044120", "Actual port dwell days at gate-out:", "14",
                                    "1..365 by 1"};
            QCOMPARE(seen, billedElsewhere ? QStringList() : asked);
            // Read again after the press, since the job returned at the start still holds the
            // state before any billing.
            const ClearingForwardingDemurrageJob now = f.store().getClearingForwardingJobs(DocumentsFixture::kTenant)[0];
            if (answer.isEmpty()) {
                QCOMPARE(toast, QStringList());
                QCOMPARE(now.status, QStringLiteral("at_port"));
                // The button must still be there after a cancel, so the file can be cleared later.
                QCOMPARE(rowButtonTexts(t, 0, kFcgActionColumn, true), QStringList{kFcgClear});
            } else if (billedElsewhere) {
                QCOMPARE(toast, recordChangedToast());
                QVERIFY(newestToastIsWarningOn(d->window()));
                // The dwell from the first billing stands; 17 here would mean the desk had billed
                // the file a second time.
                QCOMPARE(now.actual_port_dwell_days, 20);
                // Filled again: the row shows the file as billed elsewhere, with no button.
                QCOMPARE(cellText(t, 0, kFcgActionColumn), "\u2713 " + now.settlement_invoice_number);
                QCOMPARE(rowButtonTexts(t, 0, kFcgActionColumn, true), QStringList());
            } else {
                QCOMPARE(toast, (QStringList{"Container Billed \u2014 " + now.job_file_number,
                                             "Invoice " + now.settlement_invoice_number}));
                // 17 days less the 14 free leave 3 days of demurrage.
                QCOMPARE(cellText(t, 0, 2), QStringLiteral("17d / 14d free (+3d dem)"));
                // Costs and fee of 180,000 plus three days at 8,500, which is 25,500, make
                // 205,500. The invoice further down must carry the same total.
                QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 205,500"));
                QCOMPARE(cellText(t, 0, kFcgActionColumn), "\u2713 " + now.settlement_invoice_number);
                QCOMPARE(rowButtonTexts(t, 0, kFcgActionColumn, true), QStringList());
                // The page takes up the change through its event loop, so it has to settle before
                // its document numbers are read.
                f.a().settle();
                QVERIFY(f.a().numbers().contains(now.settlement_invoice_number));
                FinancialDocument doc;
                QVERIFY(f.store().findDocumentByNumber(DocumentsFixture::kTenant, QStringLiteral("invoice"),
                                                       now.settlement_invoice_number, &doc));
                QCOMPARE(doc.grand_total, 205500.0);
                QCOMPARE(doc.status, QStringLiteral("unpaid"));
            }
        });
    }

    // A refused form: the desk's blocked title with the family's text, nothing stored, every input
    // as it was typed.
    void aRefusedFormKeepsItsInputs_data()
    {
        // The emptied column is the position of the text to blank out, counted as in fcgTexts().
        // Each row leaves out only the first one, so the refusal comes from that single field.
        QTest::addColumn<int>("desk");
        QTest::addColumn<int>("emptied");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("fiscal entry without its invoice")
            << int(FcgFiscal) << 0
            << QStringList{"Fiscal Sign Blocked", "Enter invoice reference number and positive invoice amount."};
        QTest::newRow("file without its importer")
            << int(FcgClearing) << 0
            << QStringList{"C&F File Blocked", "Enter importer client name and container / B/L number."};
        QTest::newRow("post without its site")
            << int(FcgGuard) << 0
            << QStringList{"Post Blocked", "Enter client site name, deployed guard count, and monthly rate per guard."};
    }
    void aRefusedFormKeepsItsInputs()
    {
        QFETCH(int, desk);
        QFETCH(int, emptied);
        QFETCH(QStringList, toast);
        DocumentsFixture f;
        QVERIFY(f.open());
        fcgOpen(f, desk, [&](QDialog* d, QTableView* t) {
            QStringList texts = fcgTexts(desk);
            // Blanks are typed instead of nothing, so a check for an empty string alone would let
            // the form through.
            texts[emptied] = QStringLiteral("   ");
            fcgType(d, texts);
            // The snapshot is taken after typing and includes the blanks, so a form that trimmed
            // or cleared its fields on refusal would fail the comparison below.
            const QStringList before = formAsShown(d);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(formAsShown(d), before);
            QCOMPARE(rowCount(t), 0);
        });
        // No stored text and an empty list both count as nothing stored, because opening the desk
        // may or may not leave an empty list behind.
        QVERIFY(f.store().getSecret(fcgKey(desk)).isEmpty() || f.store().getSecret(fcgKey(desk)) == "[]");
    }
};

ZUVENIKA_TEST_MAIN(TstFiscalClearingGuard)
#include "tst_fiscalclearingguard.moc"
