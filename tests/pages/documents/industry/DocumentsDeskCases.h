/*
 * Checks three register desks through the same steps, with a desk number choosing the dialog, the
 * texts to type and the storage key. Each data row names a desk and what it should show, and the
 * test body then starts from its own fixture. Starting records go in through the vault faces, or
 * as raw stored text where a test needs a state the form would not give. The dialog is opened from
 * the page and its toasts, cells and inputs are read while it is up. What must outlast it is read
 * from the store once fcgOpen returns.
 */
#pragma once
// The fiscal queue, clearing file and guard post desks on the real documents page: what a new
// record shows, the header runs and what they count, the gate-out prompt of a container file and
// its invoice, a run over a list that cannot be read, and a refused form that keeps its inputs.
// Each member's test file in the sector folders runs only its own rows of these cases.
#include "../../industry/IndustryDialogDriver.h"
#include "../DocumentsFixture.h"
#include "MemberRows.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/health/ClearingForwardingDemurrageJob.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/StatutoryFiscalQueueEntry.h"
#include "store/families/industry/warehouse/SecurityGuardPostContract.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "ui/registers/RegisterDialog.h"

#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace documents_desk_cases {
// The values index the title list in fcgOpen, so a new desk needs its title at the same place
// there. The other helpers compare by name and treat whatever is neither FcgFiscal nor FcgClearing
// as the guard desk.
enum FcgDesk { FcgFiscal, FcgClearing, FcgGuard };

// Expected in column 4 of the fiscal table. The toast title begins "Fiscal Signed" for a queued
// entry too, so this cell is what tells the two outcomes apart.
const QString kFcgQueued = QStringLiteral("\u23F3 Offline Queued");
// Shared by an entry signed from the form and one marked later by the header run, so both tests
// hold the two routes to the same wording.
const QString kFcgSigned = QStringLiteral("\u2713 Signed (local reference)");
const QString kFcgClear = QStringLiteral("Clear & Invoice");
constexpr int kFcgActionColumn = 5;

// Finds the dialog by its title and hands it to `act` with its register table. A QVERIFY or
// QCOMPARE that fails inside `act` returns, by default, from that lambda alone, so statements
// after this call in the test still run.
inline void fcgOpen(DocumentsFixture& f, int desk, const std::function<void(QDialog*, QTableView*)>& act)
{
    // Kept in the order of FcgDesk, since the desk number is the index: 2 gives the guard desk. A
    // title changed in the dialog has to be changed here as well.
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
inline QStringList fcgTexts(int desk)
{
    // The number of texts matters as much as their content: the tests use it to divide the typed
    // line edits from the rest of the form, 2 for this desk, 3 for clearing and 1 for guards.
    if (desk == FcgFiscal)
        return {QStringLiteral("INV-0042"), QStringLiteral("Acme Hardware Ltd")};
    // The container number is typed in small letters on purpose. The row is expected to show
    // MSKU9044120, which proves it is put into capitals on the way.
    if (desk == FcgClearing)
        return {QStringLiteral("Mombasa Traders"), QStringLiteral("BL-MAEU-8841"), QStringLiteral("msku9044120")};
    return {QStringLiteral("Westlands Business Park")};
}

// Every text given is written, so an empty one clears its field. The list must not be longer than
// the form's line edits, because value(i) yields a null pointer past the end.
inline void fcgType(QDialog* d, const QStringList& texts)
{
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    for (int i = 0; i < texts.size(); ++i)
        edits.value(i)->setText(texts[i]);
}

// Toasts already on the window are cleared first, so the result holds what `act` raised and can be
// compared as a whole list, title first and then detail.
inline QStringList fcgToastsAfter(QDialog* d, const std::function<void()>& act)
{
    clearToastsOn(d->window());
    act();
    return toastTextsOn(d->window());
}

inline const char* fcgPrefix(int desk)
{
    return desk == FcgFiscal ? "statutory_fiscal_queue_"
        : desk == FcgClearing ? "clearing_forwarding_jobs_"
                              : "security_guard_post_contracts_";
}

// The key under which the desk's whole list is stored for the fixture's tenant. Tests use it to
// read the raw text, to plant an unreadable one and to alter a status.
inline QString fcgKey(int desk)
{
    return QString::fromUtf8(fcgPrefix(desk)) + DocumentsFixture::kTenant;
}

// Taken from the program's Clock and not from the system date, so that it agrees with the month
// the billing works by. The form is year and month, such as 2031-04, as kept in
// last_billed_year_month.
inline QString fcgThisMonth()
{
    return Clock::today().toString(QStringLiteral("yyyy-MM"));
}

inline ClearingForwardingDemurrageJob fcgOpenFile(DocumentsFixture& f)
{
    ClearingForwardingDemurrageJob j;
    j.importer_client_name = QStringLiteral("Mombasa Traders");
    j.container_number = QStringLiteral("MSKU9044120");
    j.recoverable_port_disbursements = 145000;
    j.agency_clearing_fee = 35000;
    if (!faceOf<HealthVault>(f.whole()).openClearingForwardingJob(DocumentsFixture::kTenant, j))
        qWarning("file not opened");
    return j;
}

// The site name is the one field set, so the guards and the rate are the contract's defaults.
// QVERIFY cannot be used in a function that returns a value, so a failed enrolment is logged and
// the test goes on.
inline SecurityGuardPostContract fcgEnrol(DocumentsFixture& f, const QString& site)
{
    SecurityGuardPostContract p;
    p.client_site_name = site;
    if (!faceOf<WarehouseVault>(f.whole()).enrollSecurityGuardPostContract(DocumentsFixture::kTenant, p))
        qWarning("post not enrolled");
    return p;
}

// Gives the stored post of that site another status, as a contract suspended elsewhere would be.
inline void fcgSetPostStatus(DocumentsFixture& f, const QString& site, const QString& status)
{
    // Works on the stored JSON directly. Text that does not parse as an array reads as an empty
    // list, and that empty list would then be written back.
    QJsonArray list = QJsonDocument::fromJson(f.store().getSecret(fcgKey(FcgGuard)).toUtf8()).array();
    for (int i = 0; i < list.size(); ++i) {
        // toObject gives a copy, so the changed object has to be put back into the list below or
        // the new status would be lost.
        QJsonObject o = list[i].toObject();
        if (o.value(QStringLiteral("client_site_name")).toString() == site)
            o.insert(QStringLiteral("status"), status);
        list[i] = o;
    }
    // The whole list is written again, including posts of other sites, which keep their values.
    // Every post with the given site name gets the status.
    if (!f.store().setSecret(fcgKey(FcgGuard), QString::fromUtf8(QJsonDocument(list).toJson())))
        qWarning("status not set");
}

// Reads the vault afresh on each call, so a caller that wants to see the effect of a run must call
// it again afterwards. The first match wins, and a site that is not listed gives a default
// contract.
inline SecurityGuardPostContract fcgPostOf(DocumentsFixture& f, const QString& site)
{
    for (const SecurityGuardPostContract& p :
         faceOf<WarehouseVault>(f.whole()).getSecurityGuardPostContracts(DocumentsFixture::kTenant))
        if (p.client_site_name == site)
            return p;
    return {};
}

// Answers the gate-out prompt with `days` (empty: cancels it), noting its title, label, start and
// bounds.
inline void fcgAnswerDwell(const QString& days, QStringList* seen)
{
    answerWhen<QInputDialog>([days, seen](QInputDialog* in) {
        *seen << in->windowTitle() << in->labelText() << QString::number(in->intValue())
              << QStringLiteral("%1..%2 by %3").arg(in->intMinimum()).arg(in->intMaximum()).arg(in->intStep());
        if (days.isEmpty()) {
            in->reject();
            return;
        }
        in->setIntValue(days.toInt());
        in->accept();
    });
}

} // namespace documents_desk_cases

using namespace documents_desk_cases;

// Each test is a pair: the _data slot fills the rows and the slot of the same name runs once for
// each. A row gives its desk twice, first to m_rows.row beside the row's name and then as the
// first column, which the body fetches; the two must agree.
class DocumentsDeskCases : public MemberCases<int>
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every row, passed or failed, so an answer prepared for a prompt
    // that did not appear cannot be given in the next one.
    void cleanup() { dropDeskAnswers(); }

    // A new record from the form's defaults, as its row shows it; the typed texts are cleared and
    // the amounts kept for the next one.
    void aNewRecordShowsItsRow_data()
    {
        // `mode` is the index set in the fiscal form's first combo box, 1 to queue the entry and 0
        // to sign it at once; the other desks ignore it. The title is matched as a prefix because
        // the record's number follows it. An empty colour means that neither colour nor bold is
        // checked.
        QTest::addColumn<int>("desk");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("titlePrefix");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        // The gross includes the tax: 11,600 less 1,600 leaves 10,000, so the VAT is 16 % of the
        // net.
        m_rows.row(int(FcgFiscal), "queued entry's gross") << int(FcgFiscal) << 1 << "Fiscal Signed \u2014 FSC-QRY-" << 2
                                              << "KES 11,600.00 (VAT 1,600.00)" << "";
        m_rows.row(int(FcgFiscal), "queued entry's status") << int(FcgFiscal) << 1 << "Fiscal Signed \u2014 FSC-QRY-" << 4
                                               << kFcgQueued << "#D97706";
        m_rows.row(int(FcgFiscal), "entry signed at once") << int(FcgFiscal) << 0 << "Fiscal Signed \u2014 FSC-QRY-" << 4
                                              << kFcgSigned << "#059669";
        // The edge of the free time: 14 days used against 14 free leaves 14 - 14 = 0 days of
        // demurrage.
        m_rows.row(int(FcgClearing), "file's days") << int(FcgClearing) << 0 << "C&F File Opened \u2014 CNF-JOB-" << 2
                                     << "14d / 14d free (+0d dem)" << "";
        m_rows.row(int(FcgClearing), "file's total") << int(FcgClearing) << 0 << "C&F File Opened \u2014 CNF-JOB-" << 3
                                      << "KES 180,000" << "";
        m_rows.row(int(FcgClearing), "file's container") << int(FcgClearing) << 0 << "C&F File Opened \u2014 CNF-JOB-" << 1
                                          << "Mombasa Traders \u00B7 MSKU9044120" << "";
        m_rows.row(int(FcgGuard), "post's guards") << int(FcgGuard) << 0 << "Guard Post Enrolled \u2014 SEC-PST-" << 2
                                       << "2 Day + 2 Night (4 total)" << "";
        // The charge covers day and night guards together: 112,000 over the 4 guards of the row
        // above is 28,000 a guard.
        m_rows.row(int(FcgGuard), "post's charge") << int(FcgGuard) << 0 << "Guard Post Enrolled \u2014 SEC-PST-" << 3
                                       << "KES 112,000/mo" << "";
        m_rows.row(int(FcgGuard), "post not billed") << int(FcgGuard) << 0 << "Guard Post Enrolled \u2014 SEC-PST-" << 4
                                         << "Not Billed" << "";
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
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
            // Taken after the mode is set and before the press. The cut drops as many entries as
            // texts were typed, which relies on formAsShown listing those line edits first.
            const QStringList numbersBefore = formAsShown(d).mid(fcgTexts(desk).size());
            const QStringList toast = press(d);
            // value(0) gives an empty string when no toast came, so the check fails with a message
            // instead of reading past the end of the list.
            QVERIFY2(toast.value(0).startsWith(titlePrefix), qPrintable(toast.join(u'|')));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, column), text);
            if (!colour.isEmpty()) {
                QCOMPARE(cellColour(t, 0, column), QColor(colour));
                QVERIFY(cellBold(t, 0, column));
            }
            // Looks at the typed fields alone; whatever the form holds after them is covered by
            // the comparison below, which expects it unchanged.
            for (QLineEdit* e : inputs<QLineEdit>(d).mid(0, fcgTexts(desk).size()))
                QCOMPARE(e->text(), QString());
            QCOMPARE(formAsShown(d).mid(fcgTexts(desk).size()), numbersBefore);
            if (desk == FcgFiscal)
                QCOMPARE(inputs<QComboBox>(d)[0]->currentIndex(), mode);
        });
    }

    // The header's run: the first press does what is waiting, the second finds nothing to do and
    // says so as a warning; what was done before, or is not the run's to do, stays as it was.
    void aHeaderRunCountsWhatItDid_data()
    {
        // A %1 in a text stands for the month and is filled in by the body, as the month is known
        // only at run time. `first` is not filled in, so it must not contain one.
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("secondTitle");
        QTest::addColumn<QString>("second");
        // Two entries are stored, but one is signed already, so the count must be 1.
        m_rows.row(int(FcgFiscal), "fiscal queue marked")
            << int(FcgFiscal) << "Fiscal Queue Marked"
            << "Marked 1 queued invoice(s) as signed; nothing was sent to the tax authority." << "Nothing to Send"
            << "Nothing is due.";
        // Three posts are stored and one is due, so the total is a single post's 112,000 and not a
        // multiple of it.
        m_rows.row(int(FcgGuard), "guard posts billed")
            << int(FcgGuard) << "Security Posts Billed (%1)" << "Generated 1 invoice(s) totaling KES 112,000.00"
            << "Nothing to Bill (%1)" << "Nothing is due for %1.";
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void aHeaderRunCountsWhatItDid()
    {
        QFETCH(int, desk);
        QFETCH(QString, title);
        QFETCH(QString, first);
        QFETCH(QString, secondTitle);
        QFETCH(QString, second);
        DocumentsFixture f;
        QVERIFY(f.open());
        // The month is the fixture's clock's.
        for (QString* text : {&title, &secondTitle, &second})
            if (text->contains(QLatin1String("%1")))
                *text = text->arg(fcgThisMonth());
        // Stays empty for the fiscal desk; the guard branch compares it after the run to show that
        // Gate A was not invoiced a second time.
        QString billedBefore;
        if (desk == FcgFiscal) {
            // The last argument of enqueueOrSignFiscalInvoice decides the state: false signs this
            // one at once, true leaves the next one queued for the run.
            StatutoryFiscalQueueEntry signedNow;
            signedNow.invoice_doc_number = QStringLiteral("INV-0001");
            signedNow.taxable_amount = 1000;
            QVERIFY(faceOf<ServicesVault>(f.whole()).enqueueOrSignFiscalInvoice(DocumentsFixture::kTenant, signedNow,
                                                                                false));
            StatutoryFiscalQueueEntry queued;
            queued.taxable_amount = 1000;
            queued.invoice_doc_number = QStringLiteral("INV-0002");
            QVERIFY(
                faceOf<ServicesVault>(f.whole()).enqueueOrSignFiscalInvoice(DocumentsFixture::kTenant, queued, true));
        } else {
            // One billed this month already, one suspended, and the one the run is for.
            fcgEnrol(f, QStringLiteral("Gate A"));
            // Must come before the other posts are enrolled. Were Gate B already there, this
            // billing would take it too and the run under test would find nothing to do.
            QVERIFY(faceOf<WarehouseVault>(f.whole()).billSecurityGuardPostsMonth(DocumentsFixture::kTenant,
                                                                                  fcgThisMonth()));
            billedBefore = fcgPostOf(f, QStringLiteral("Gate A")).last_invoice_doc_number;
            fcgEnrol(f, QStringLiteral("Gate S"));
            fcgSetPostStatus(f, QStringLiteral("Gate S"), QStringLiteral("suspended"));
            // Enrolled last so that it is the top row: the table shows the newest first, with Gate
            // B in row 0 and Gate S in row 1, as the cell checks below expect.
            fcgEnrol(f, QStringLiteral("Gate B"));
        }
        f.a();
        // The page hears of the invoices only from the desk itself.
        QObject::disconnect(&f.store(), &VaultCore::dataChanged, &f.page(), nullptr);
        fcgOpen(f, desk, [&](QDialog* d, QTableView* t) {
            // The cast is not checked at run time, so a desk given a row here must open a
            // RegisterDialog with a header button.
            QPushButton* run = static_cast<RegisterDialog*>(d)->headerButton();
            QCOMPARE(fcgToastsAfter(d, [&] { run->click(); }), (QStringList{title, first}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            if (desk == FcgFiscal) {
                QCOMPARE(cellText(t, 0, 4), kFcgSigned);
                QCOMPARE(cellText(t, 1, 4), kFcgSigned);
                QCOMPARE(cellColour(t, 0, 4), QColor(QStringLiteral("#059669")));
            } else {
                // Read after the click, because the invoice number exists only once the run has
                // made it. The cell is then built from the stored values, so table and store have
                // to agree.
                const SecurityGuardPostContract b = fcgPostOf(f, QStringLiteral("Gate B"));
                QCOMPARE(b.last_billed_year_month, fcgThisMonth());
                QCOMPARE(cellText(t, 0, 4), fcgThisMonth() + " (" + b.last_invoice_doc_number + ")");
                QCOMPARE(fcgPostOf(f, QStringLiteral("Gate A")).last_invoice_doc_number, billedBefore);
                QCOMPARE(cellText(t, 1, 4), QStringLiteral("Not Billed"));
                f.a().settle();
                QVERIFY(f.a().numbers().contains(b.last_invoice_doc_number));
                FinancialDocument doc;
                QVERIFY(f.store().findDocumentByNumber(DocumentsFixture::kTenant, QStringLiteral("invoice"),
                                                       b.last_invoice_doc_number, &doc));
                QCOMPARE(doc.status, QStringLiteral("unpaid"));
            }
            // By now both fiscal entries are signed, or Gates A and B carry this month and Gate S
            // is suspended, so the same button has nothing left to take.
            QCOMPARE(fcgToastsAfter(d, [&] { run->click(); }), (QStringList{secondTitle, second}));
        });
        // Checked again in the store, since the cells alone would not show that the run saved what
        // it displayed.
        if (desk == FcgFiscal)
            for (const StatutoryFiscalQueueEntry& e :
                 faceOf<ServicesVault>(f.whole()).getStatutoryFiscalQueue(DocumentsFixture::kTenant))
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
        m_rows.row(int(FcgFiscal), "fiscal queue") << int(FcgFiscal) << QStringList{"Fiscal Sign Blocked", "Nothing was marked."};
        m_rows.row(int(FcgGuard), "guard posts") << int(FcgGuard) << QStringList{"Post Blocked", "Nothing was billed."};
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void aRunOverAnUnreadableListDoesNothing()
    {
        QFETCH(int, desk);
        QFETCH(QStringList, toast);
        DocumentsFixture f;
        QVERIFY(f.open());
        // An opening brace without its close is not valid JSON, so the list cannot be parsed
        // although the key does hold text.
        QVERIFY(f.store().setSecret(fcgKey(desk), QStringLiteral("{bad")));
        fcgOpen(f, desk, [&](QDialog* d, QTableView* t) {
            // Polls, as the warning about the records may appear a little after the dialog does.
            // It has to be seen before the click: fcgToastsAfter clears older toasts, and one
            // arriving later would mix with the run's own.
            QTRY_VERIFY(toastTextsOn(d->window()).contains(QStringLiteral("Records unreadable")));
            QPushButton* run = static_cast<RegisterDialog*>(d)->headerButton();
            QCOMPARE(fcgToastsAfter(d, [&] { run->click(); }), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(rowCount(t), 0);
        });
        // Guards against the run saving an empty or partial list over text it could not read,
        // which would destroy the records in it.
        QCOMPARE(f.store().getSecret(fcgKey(desk)), QStringLiteral("{bad"));
    }

    // A refused form: the desk's blocked title with the family's text, nothing stored, every input
    // as it was typed.
    void aRefusedFormKeepsItsInputs_data()
    {
        // `emptied` is the place in fcgTexts of the text to blank. The other texts stay filled, so
        // the refusal comes from that field alone: the clearing file still has its container
        // number and is refused for its importer.
        QTest::addColumn<int>("desk");
        QTest::addColumn<int>("emptied");
        QTest::addColumn<QStringList>("toast");
        m_rows.row(int(FcgFiscal), "fiscal entry without its invoice")
            << int(FcgFiscal) << 0
            << QStringList{"Fiscal Sign Blocked", "Enter invoice reference number and positive invoice amount."};
        m_rows.row(int(FcgClearing), "file without its importer")
            << int(FcgClearing) << 0
            << QStringList{"C&F File Blocked", "Enter importer client name and container / B/L number."};
        m_rows.row(int(FcgGuard), "post without its site")
            << int(FcgGuard) << 0
            << QStringList{"Post Blocked", "Enter client site name, deployed guard count, and monthly rate per guard."};
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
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
            // Spaces instead of an empty text test two things: a blank name counts as missing, and
            // the form gives the spaces back untrimmed after the refusal.
            texts[emptied] = QStringLiteral("   ");
            fcgType(d, texts);
            const QStringList before = formAsShown(d);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(formAsShown(d), before);
            QCOMPARE(rowCount(t), 0);
        });
        // A list that was never written reads as empty and one written without records as "[]";
        // either means that nothing was stored.
        QVERIFY(f.store().getSecret(fcgKey(desk)).isEmpty() || f.store().getSecret(fcgKey(desk)) == "[]");
    }
};

