// The bank deposit slip register opened from the accounting page and driven as a user would: the
// bank accounts it offers, a day's cash banked with its safe drop, what cheques and fractions move,
// an empty slip refused without using a number, the voucher read back from its PDF (and a path
// that cannot be written), a stored list that cannot be read, and the rights of reconciliation.
#include "PayoutAnswers.h"
#include "AccountingFixture.h"
#include "LedgerBalances.h"
#include "OutputReaders.h"
#include "RecordingUrlHandler.h"
#include "RegisterCells.h"
#include "TestRegistry.h"

#include "pages/accounting/registers/BankDepositSlipsDialog.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/ledgerops/BankDepositSlipRecord.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Both ways into the register in this file, withSlips and the rights test, hand over this same
// title, so a renamed window is followed in one place.
const QString kSlipTitle = QStringLiteral("Daily Cash-Up & Bank Deposit Slip Reconciliation (BNK-DEP)");
// The two leading spaces belong to the button's text and have to stay for the lookup to be given
// what the button carries.
const QString kSlipRecordText = QStringLiteral("  Record Bank Deposit Slip (BNK-DEP)");

// Opens the register through the page and runs body while the dialog is up, so widgets are reached
// inside body and results are copied into locals outside it. A failed QVERIFY here returns from
// this helper alone: the calling test carries on with its locals at their starting values, and its
// later comparisons see those.
void withSlips(AccountingFixture& f, const std::function<void(QDialog*)>& body)
{
    QVERIFY(f.withRegister(
        kSlipTitle, [&] { f.page().openBankDepositSlipsDialog(); }, body));
}

// Fills the form as given (the account by its code) and records the slip.
void recordSlip(QDialog* d, double cash, double cheques = 0, bool safeDrop = true,
                const QString& account = QStringLiteral("1010"), const QString& teller = QString(),
                const QString& notes = QString())
{
    // The separator is part of the prefix compared, so "1010" cannot pick an account such as
    // "10100". When no entry matches, the combo keeps the selection it had; if several did, the
    // last would win.
    auto* accounts = d->findChild<QComboBox*>("DepositAccount");
    for (int i = 0; i < accounts->count(); ++i)
        if (accounts->itemText(i).startsWith(account + QString::fromUtf8(" — ")))
            accounts->setCurrentIndex(i);
    d->findChild<QLineEdit*>("DepositTeller")->setText(teller);
    d->findChild<QDoubleSpinBox*>("DepositCash")->setValue(cash);
    d->findChild<QDoubleSpinBox*>("DepositCheque")->setValue(cheques);
    d->findChild<QLineEdit*>("DepositNotes")->setText(notes);
    d->findChild<QCheckBox*>("DepositSafeDrop")->setChecked(safeDrop);
    // The click comes after all the fields are set because clicked() is emitted inside click():
    // the slip is built from whatever the form holds at that moment. The toasts and the table can
    // therefore be read as soon as recordSlip returns.
    buttonWithText(d, kSlipRecordText)->click();
}

// Keeps the combo's own order, so comparing the list checks the sorting of the accounts as well as
// the choice of them.
QStringList offeredAccounts(QDialog* d)
{
    QStringList out;
    auto* accounts = d->findChild<QComboBox*>("DepositAccount");
    for (int i = 0; i < accounts->count(); ++i)
        out << accounts->itemText(i);
    return out;
}

// Each call makes a record with a fresh id, so it stands for a new account. To change an account
// already in the chart, the stored record has to be loaded and written back with its id, as
// theBankAccountsOffered does when it closes two.
bool saveAccount(AccountingFixture& f, const QString& code, const QString& name, const QString& type,
                 const QString& subType, bool active = true)
{
    LedgerAccount a;
    a.id = VaultCore::newUuid();
    a.tenant_id = AccountingFixture::kTenant;
    a.code = code;
    a.name = name;
    a.account_type = type;
    a.sub_type = subType;
    a.is_active = active;
    return f.store().upsertLedgerAccount(a, false);
}

// Its callers record one slip before they ask, so the front of the list is that slip. An empty
// list gives a default record, which lets the caller's comparison fail with a readable message
// instead of reading the front of nothing.
BankDepositSlipRecord newestSlip(AccountingFixture& f)
{
    const auto all = f.store().getBankDepositSlips(AccountingFixture::kTenant);
    return all.empty() ? BankDepositSlipRecord() : all.front();
}

// Finds a journal by the entry number the slip carries. A slip that moved no money has an empty
// number; the guard keeps it from matching an entry that also lacks one, and the default entry
// returned then has no lines.
JournalEntry slipJournal(AccountingFixture& f, const QString& number)
{
    for (const JournalEntry& j : f.store().getJournalEntries(AccountingFixture::kTenant))
        if (!number.isEmpty() && j.entry_number == number)
            return j;
    return {};
}

// Writes the lines in stored order as "account debit/credit" with three decimals, so one string
// comparison covers accounts, sides, amounts and order. A debit of 25,000 to 1010 against 1000
// reads "1010 25000.000/0.000, 1000 0.000/25000.000"; an entry without lines gives an empty
// string.
QString slipJournalLines(const JournalEntry& j)
{
    QStringList out;
    for (const JournalLine& l : j.lines)
        out << QStringLiteral("%1 %2/%3").arg(l.account_code).arg(l.debit, 0, 'f', 3).arg(l.credit, 0, 'f', 3);
    return out.join(QStringLiteral(", "));
}

// Adds 1 for each event of the slip's type and 0 for other events, so whatever else was logged
// while the fixture was set up does not disturb the count.
int slipAuditEvents(AccountingFixture& f)
{
    int n = 0;
    for (const SecurityAuditEvent& e : f.store().getSecurityAuditLog(AccountingFixture::kTenant, 1000))
        n += e.event_type == QLatin1String("bank_deposit_slip");
    return n;
}

} // namespace

// Each test builds its own AccountingFixture, so numbering starts again at BNK-DEP-0001 in each.
// The temporary folder is the one thing they share; the two tests that write into it use different
// file names, and the folder goes when the object is destroyed.
class TstDepositSlipRegister : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // Nothing is typed or recorded here, so these are the values a user meets first. recordSlip
    // overwrites the fields it knows, which is why the starting values need a test that does not
    // go through it.
    void theFormStartsAsADayIsBanked()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        withSlips(f, [&](QDialog* d) {
            auto* cash = d->findChild<QDoubleSpinBox*>("DepositCash");
            QCOMPARE(cash->value(), 25000.0);
            QCOMPARE(cash->singleStep(), 5000.0);
            QCOMPARE(cash->prefix(), QStringLiteral("KES "));
            QCOMPARE(cash->maximum(), 999999999.0);
            QCOMPARE(d->findChild<QDoubleSpinBox*>("DepositCheque")->value(), 0.0);
            QVERIFY(d->findChild<QCheckBox*>("DepositSafeDrop")->isChecked());
            QCOMPARE(d->findChild<QLineEdit*>("DepositNotes")->placeholderText(),
                     QStringLiteral("Deposit notes (e.g. End-of-day register banking)"));
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 0);
            // Column 5 is the one the other tests click to export a voucher, so a moved column
            // shows up here first.
            QCOMPARE(headerText(t, 5), QStringLiteral("Voucher PDF"));
        });
    }

    // Asset accounts by their code, sub type or name, in code order; nothing else, and one
    // stand-in when nothing qualifies.
    void theBankAccountsOffered_data()
    {
        QTest::addColumn<bool>("moreAccounts");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("no account qualifies")
            << false << QStringList({QString::fromUtf8("1010 — Business Bank Account")});
        QTest::newRow("the default chart and more")
            << true
            << QStringList({QString::fromUtf8("1010 — Business Bank Account (Checking)"),
                            QString::fromUtf8("1020 — M-Pesa / Mobile Money Till"),
                            QString::fromUtf8("1030 — Equity bank Savings"), QString::fromUtf8("1060 — Till Float")});
    }
    void theBankAccountsOffered()
    {
        QFETCH(bool, moreAccounts);
        QFETCH(QStringList, offered);
        AccountingFixture f;
        QVERIFY(f.open());
        // The chart has to exist before the branches below: one closes accounts in it, the other
        // adds to it.
        QVERIFY(f.store().ensureDefaultChartOfAccounts(AccountingFixture::kTenant));
        if (!moreAccounts) {
            // The chart's two money accounts closed: nothing else qualifies.
            for (LedgerAccount a : f.store().getLedgerAccounts(AccountingFixture::kTenant, true))
                if (a.code == QLatin1String("1010") || a.code == QLatin1String("1020")) {
                    // The loop variable is a copy of the stored account with its id, so writing it
                    // back changes that account and leaves its other fields as they were.
                    a.is_active = false;
                    QVERIFY(f.store().upsertLedgerAccount(a, false));
                }
        } else {
            // Six accounts probe the rule one condition at a time. 1030 qualifies by "bank" in its
            // name, with its type in lower case. 1060 qualifies by the sub type "Bank". 1040 is
            // inactive. 1050 has the sub type "bank" in lower case and is not offered, so the sub
            // type is compared with its case. 2610 and 6510 mention a bank but are not assets.
            QVERIFY(saveAccount(f, "1030", "Equity bank Savings", "asset", "Savings"));
            QVERIFY(saveAccount(f, "1040", "Old KCB Bank", "Asset", "Bank", false));
            QVERIFY(saveAccount(f, "1050", "Reserve Float", "Asset", "bank"));
            QVERIFY(saveAccount(f, "1060", "Till Float", "Asset", "Bank"));
            QVERIFY(saveAccount(f, "2610", "Bank Overdraft", "Liability", "Bank"));
            QVERIFY(saveAccount(f, "6510", "Bank Ledger Fees", "Expense", "OperatingExpense"));
        }
        QStringList seen;
        withSlips(f, [&](QDialog* d) {
            seen = offeredAccounts(d);
            if (!moreAccounts)
                recordSlip(d, 25000);
        });
        QCOMPARE(seen, offered);
        if (!moreAccounts) {
            // The name stored with the slip and written on the first journal line is the one the
            // form offered, not the "(Checking)" name of the closed account. value(0) yields a
            // default line when the journal is missing, so the test fails without reading out of
            // range.
            const BankDepositSlipRecord s = newestSlip(f);
            QCOMPARE(s.bank_account_code, QStringLiteral("1010"));
            QCOMPARE(s.bank_account_name, QStringLiteral("Business Bank Account"));
            QCOMPARE(slipJournal(f, s.journal_number).lines.value(0).account_name,
                     QStringLiteral("Business Bank Account"));
        }
    }

    // The day's cash banked: numbered, posted out of the drawer account, taken from the open
    // drawer, shown as a row; the free texts cleared, the amounts and the box as they were.
    void cashIsBankedWithASafeDrop()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().ensureDefaultChartOfAccounts(AccountingFixture::kTenant));
        QStringList row, seen;
        QColor totalColour;
        bool totalBold = false;
        QString tellerAfter, notesAfter;
        double cashAfter = 0;
        bool boxAfter = false;
        withSlips(f, [&](QDialog* d) {
            // The teller reference is given with spaces around it; the stored slip is expected to
            // hold it trimmed.
            recordSlip(d, 25000, 0, true, QStringLiteral("1010"), QStringLiteral("  KCB-TLR-4471 "),
                       QStringLiteral("Saturday takings"));
            seen = toastTextsOn(d);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            // Columns 0 to 4 hold text and are gathered for one comparison; column 5 holds the PDF
            // button and is read through its action texts.
            for (int c = 0; c < 5; ++c)
                row << cellText(t, 0, c);
            totalColour = cellColour(t, 0, 3);
            totalBold = cellBold(t, 0, 3);
            QCOMPARE(rowActionTexts(t, 0, 5), QStringList{" PDF"});
            // Read while the dialog is open and after the slip is stored, so these four show what
            // the next slip starts from: two cleared texts, the cash amount and the tick kept.
            tellerAfter = d->findChild<QLineEdit*>("DepositTeller")->text();
            notesAfter = d->findChild<QLineEdit*>("DepositNotes")->text();
            cashAfter = d->findChild<QDoubleSpinBox*>("DepositCash")->value();
            boxAfter = d->findChild<QCheckBox*>("DepositSafeDrop")->isChecked();
        });
        const BankDepositSlipRecord s = newestSlip(f);
        QCOMPARE(s.deposit_number, QStringLiteral("BNK-DEP-0001"));
        QCOMPARE(s.teller_or_agency_slip_ref, QStringLiteral("KCB-TLR-4471"));
        QCOMPARE(s.bank_account_name, QStringLiteral("Business Bank Account (Checking)"));
        // Cash raises the bank account by a debit and lowers the drawer account 1000 by an equal
        // credit, so both sides come to 25,000.
        QCOMPARE(slipJournalLines(slipJournal(f, s.journal_number)),
                 QStringLiteral("1010 25000.000/0.000, 1000 0.000/25000.000"));
        const auto moves = f.store().getCashDrawerMovements(AccountingFixture::kTenant);
        // The size is compared first because a failed QCOMPARE leaves the test, so front() below
        // is not reached on an empty list.
        QCOMPARE(moves.size(), std::size_t(1));
        QCOMPARE(moves.front().movement_type, QString::fromLatin1(CashDrawerMovement::kSafeDrop));
        QCOMPARE(moves.front().amount, 25000.0);
        QCOMPARE(row,
                 QStringList({"BNK-DEP-0001", QString::fromUtf8("2026-03-10 · 1010 Business Bank Account (Checking)"),
                              "KCB-TLR-4471 (" + s.deposited_by + ")", "KES 25,000.00", s.journal_number}));
        // The expected row above is built from the slip's own deposited_by, so an empty name would
        // have matched there as "()". This line rules that out.
        QVERIFY(!s.deposited_by.isEmpty());
        QCOMPARE(totalColour, QColor(QStringLiteral("#059669")));
        QVERIFY(totalBold);
        // The drawer account had no balance before the slip, so crediting 25,000 takes it to 0 -
        // 25,000 = -25,000 and the notice gains the below-zero text.
        QCOMPARE(seen,
                 QStringList({QString::fromUtf8("Bank Deposit Recorded — BNK-DEP-0001"),
                              QString::fromUtf8("Posted GL %1 · KES 25,000.00").arg(s.journal_number)
                                  + PayoutAnswers::belowZero("Cash Drawer & Petty Cash", -25000)}));
        QVERIFY(tellerAfter.isEmpty());
        QVERIFY(notesAfter.isEmpty());
        QCOMPARE(cashAfter, 25000.0);
        QVERIFY(boxAfter);
    }

    // Cheques already stand in 1010: banked there they move nothing, into another account they
    // leave it; cheques never leave the drawer, nor cash without the box.
    void whatASlipMoves_data()
    {
        QTest::addColumn<double>("cash");
        QTest::addColumn<double>("cheques");
        QTest::addColumn<bool>("safeDrop");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("drops");
        QTest::addColumn<QString>("total");
        // The notice's last line, where the slip took the account it moved money out of below 0.
        QTest::addColumn<QString>("below");
        // Debit and credit would both fall on 1010, so no journal is expected: the lines are
        // empty, while the slip itself is still numbered and its total still shown.
        QTest::newRow("cheques into 1010, box ticked") << 0.0 << 12000.0 << true << "1010"
                                                       << "" << 0 << "KES 12,000.00" << QString();
        // The money leaves 1010 for 1020, so 1010 goes from 0 to -12,000 and is the account named
        // in the notice. The ticked box makes no drawer movement, since the slip holds no cash.
        QTest::newRow("cheques into the M-Pesa till")
            << 0.0 << 12000.0 << true << "1020"
            << "1020 12000.000/0.000, 1010 0.000/12000.000" << 0 << "KES 12,000.00"
            << PayoutAnswers::belowZero("Business Bank Account (Checking)", -12000);
        // The journal is posted just as for a ticked slip; without the tick the drawer movement
        // alone is left out. The drawer account falls from 0 to -8,000.
        QTest::newRow("cash, box not ticked") << 8000.0 << 0.0 << false << "1010"
                                              << "1010 8000.000/0.000, 1000 0.000/8000.000" << 0 << "KES 8,000.00"
                                              << PayoutAnswers::belowZero("Cash Drawer & Petty Cash", -8000);
    }
    void whatASlipMoves()
    {
        QFETCH(double, cash);
        QFETCH(double, cheques);
        QFETCH(bool, safeDrop);
        QFETCH(QString, account);
        QFETCH(QString, lines);
        QFETCH(int, drops);
        QFETCH(QString, total);
        QFETCH(QString, below);
        AccountingFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().ensureDefaultChartOfAccounts(AccountingFixture::kTenant));
        QStringList seen;
        // One row expects an empty cell, so an empty starting value would pass even if the cell
        // had never been read.
        QString journalCell = QStringLiteral("not read");
        withSlips(f, [&](QDialog* d) {
            recordSlip(d, cash, cheques, safeDrop, account);
            seen = toastTextsOn(d);
            journalCell = cellText(registerTable(d), 0, 4);
        });
        const BankDepositSlipRecord s = newestSlip(f);
        QCOMPARE(s.deposit_number, QStringLiteral("BNK-DEP-0001"));
        QCOMPARE(s.bank_account_code, account);
        QCOMPARE(slipJournalLines(slipJournal(f, s.journal_number)), lines);
        // slipJournal also gives no lines for a number it cannot find, so the comparison above
        // cannot tell "no journal" from "journal not found". This one requires the slip to carry a
        // number exactly when lines are expected.
        QCOMPARE(s.journal_number.isEmpty(), lines.isEmpty());
        QCOMPARE(journalCell, s.journal_number);
        QCOMPARE(int(f.store().getCashDrawerMovements(AccountingFixture::kTenant).size()), drops);
        // With no journal the detail reads "Posted GL " straight into " · ".
        QCOMPARE(seen,
                 QStringList({QString::fromUtf8("Bank Deposit Recorded — BNK-DEP-0001"),
                              QString::fromUtf8("Posted GL %1 · %2").arg(s.journal_number, total) + below}));
    }

    void anEmptySlipIsBlocked()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        QStringList seen;
        QString tellerAfter;
        bool warned = false;
        withSlips(f, [&](QDialog* d) {
            // A teller reference is typed so that the test can tell a blocked slip, which keeps
            // the text, from a recorded one, which clears it. Toasts and text are copied before
            // the second slip, as that call refills the form and adds its own notice.
            recordSlip(d, 0, 0, true, QStringLiteral("1010"), QStringLiteral("EQ-77"));
            seen = toastTextsOn(d);
            warned = newestToastIsWarningOn(d);
            tellerAfter = d->findChild<QLineEdit*>("DepositTeller")->text();
            QCOMPARE(rowCount(registerTable(d)), 0);
            // The next slip still takes the first number.
            recordSlip(d, 500);
        });
        QCOMPARE(seen, QStringList({"Deposit Slip Blocked", "Enter a positive Cash or Cheque deposit amount."}));
        QVERIFY(warned);
        QCOMPARE(tellerAfter, QStringLiteral("EQ-77"));
        const auto slips = f.store().getBankDepositSlips(AccountingFixture::kTenant);
        // The counts are taken after one blocked and one recorded attempt, so a single slip,
        // journal and audit event show that the blocked one wrote none of the three.
        QCOMPARE(slips.size(), std::size_t(1));
        QCOMPARE(slips.front().deposit_number, QStringLiteral("BNK-DEP-0001"));
        QCOMPARE(f.store().getJournalEntries(AccountingFixture::kTenant).size(), 1);
        QCOMPARE(slipAuditEvents(f), 1);
    }

    // The voucher as written: the shop's name, the dash of a slip without a teller reference, the
    // notes of a slip without any, an account name with markup as it reads, grouped amounts.
    void theVoucherReadsBack()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().ensureDefaultChartOfAccounts(AccountingFixture::kTenant));
        QVERIFY(saveAccount(f, "1030", "Bank <b>Kilimani</b> & Co", "Asset", "Bank"));
        // Stands in for whatever would open a file link, so the test launches no viewer. It is
        // built before the export and outlives it, because the recorded links are counted after
        // the dialog has closed.
        RecordingUrlHandler opened({QStringLiteral("file")});
        const QString path = dir.filePath(QStringLiteral("voucher.pdf"));
        QString proposed;
        QStringList seen;
        withSlips(f, [&](QDialog* d) {
            recordSlip(d, 25000, 4500.5, true, QStringLiteral("1030"));
            // Recording the slip raised its own notice; clearing it leaves the export's notice
            // alone in the list compared below.
            clearToastsOn(d);
            // The handler is set up before the click because the save dialog is modal:
            // clickRowAction does not return until that dialog is closed. The proposed name is
            // read first, since choosing a file replaces the selection.
            whenModalShows<QFileDialog>([&](QFileDialog* save) {
                proposed = QFileInfo(save->selectedFiles().value(0)).fileName();
                chooseFile(save, path);
                // done() is protected in QFileDialog but public in QDialog, hence the cast; being
                // virtual, it still runs the file dialog's version.
                static_cast<QDialog*>(save)->done(QDialog::Accepted);
            });
            QVERIFY(clickRowAction(registerTable(d), 0, 5));
            seen = toastTextsOn(d);
        });
        const BankDepositSlipRecord s = newestSlip(f);
        QCOMPARE(proposed, QStringLiteral("BNK-DEP-0001_DepositSlip.pdf"));
        QCOMPARE(seen, QStringList({QStringLiteral("Bank Deposit Voucher Exported"), path}));
        QCOMPARE(opened.urls().size(), 1);
        QCOMPARE(pdfPages(path), 1);
        const QSizeF page = pdfPageSizePoints(path);
        // A4 is 210 by 297 mm, or about 595.3 by 841.9 points at 72 to the inch; the margin of 2
        // absorbs rounding.
        QVERIFY2(qAbs(page.width() - 595) < 2 && qAbs(page.height() - 842) < 2, "an A4 page");
        // simplified() turns each run of spaces and line breaks into one space, so a label and its
        // value match however the page lays them out.
        const QString text = pdfText(path).simplified();
        QVERIFY2(text.contains(QString::fromUtf8("Duka la Mama — BANK DEPOSIT SLIP VOUCHER")), qPrintable(text));
        QVERIFY(text.contains(QString::fromUtf8("Deposit #: BNK-DEP-0001 · Date: 2026-03-10 · GL Journal: ")
                              + s.journal_number));
        // The tags and the ampersand must come out as typed. Were the name taken as rich text, the
        // tags would vanish and "Kilimani" would merely be bold.
        QVERIFY(text.contains(QString::fromUtf8("1030 — Bank <b>Kilimani</b> & Co")));
        QVERIFY(text.contains(QString::fromUtf8("Bank Teller / Agency Slip Ref —")));
        QVERIFY(text.contains(QStringLiteral("Deposited By ") + s.deposited_by));
        QVERIFY(text.contains(QStringLiteral("Cash Notes & Coins Bundled KES 25,000.00")));
        QVERIFY(text.contains(QStringLiteral("Cheques Bundled KES 4,500.50")));
        QVERIFY(text.contains(QStringLiteral("Total Bank Deposit KES 29,500.50")));
        QVERIFY(text.contains(QStringLiteral("Reconciliation Notes Daily register cash-up deposit")));
        QVERIFY(text.contains(QStringLiteral("Depositor Signature:")));
        QVERIFY(text.contains(QStringLiteral("Verified By:")));
        // The voucher printed default notes while the stored slip has none, so the default text
        // belongs to the printing and is not saved with the slip.
        QVERIFY(s.notes.isEmpty());
    }

    void anUnwritablePathSavesNothing()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        RecordingUrlHandler opened({QStringLiteral("file")});
        const QString path = dir.filePath(QStringLiteral("kept-voucher.pdf"));
        const QByteArray earlier("%PDF-1.4 an earlier voucher, kept whole");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(earlier);
        }
        // A folder now occupies the target's name with ".part" added, so no file can be written
        // there, while the target itself stays an ordinary file. The export has to fail without
        // touching the earlier voucher.
        QVERIFY(QDir().mkpath(path + QStringLiteral(".part")));
        QStringList seen;
        withSlips(f, [&](QDialog* d) {
            recordSlip(d, 1000);
            clearToastsOn(d);
            whenModalShows<QFileDialog>([&](QFileDialog* save) {
                chooseFile(save, path);
                // The target already exists. Closing with done() skips the checks of accept(),
                // among them the question about replacing a file, which would wait here for an
                // answer.
                static_cast<QDialog*>(save)->done(QDialog::Accepted);
            });
            QVERIFY(clickRowAction(registerTable(d), 0, 5));
            seen = toastTextsOn(d);
        });
        QCOMPARE(seen, QStringList({QStringLiteral("File not saved"), path}));
        QVERIFY(opened.urls().isEmpty());
        // The export is also called without the dialogs: it must return false for the blocked path
        // and for a path made of spaces alone.
        QVERIFY(!f.page().exportBankDepositSlipPdf(newestSlip(f), path));
        QVERIFY(!f.page().exportBankDepositSlipPdf(newestSlip(f), QStringLiteral("   ")));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), earlier);
    }

    // A proposed name made from the slip's number keeps to what a file name may hold.
    void theProposedNameIsSafe()
    {
        BankDepositSlipRecord s;
        s.deposit_number = QStringLiteral("BNK/DEP:0001?");
        // "/", ":" and "?" each become "_", giving "BNK_DEP_0001_"; the suffix starts with another
        // "_", hence the two in a row. The hyphen of an ordinary number stays, as
        // theVoucherReadsBack shows.
        QCOMPARE(bankDepositVoucherFileName(s), QStringLiteral("BNK_DEP_0001__DepositSlip.pdf"));
    }

    void unreadableListIsSaid()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        const QString key = "bank_deposit_slips_" + AccountingFixture::kTenant;
        // The stored text is valid JSON but an object where a list is expected, so parsing alone
        // would not reveal the trouble.
        QVERIFY(f.store().setSecret(key, "{\"not\":\"a list\"}"));
        QStringList seen;
        bool recordEnabled = true;
        withSlips(f, [&](QDialog* d) {
            // Gives the event loop a short turn, so that a notice raised after the dialog appears
            // is there to be read.
            QTest::qWait(20);
            seen = toastTextsOn(d);
            recordEnabled = buttonWithText(d, kSlipRecordText)->isEnabled();
        });
        QCOMPARE(seen.value(0), QStringLiteral("Records unreadable"));
        QVERIFY(seen.value(1).contains(QStringLiteral("bank_deposit_slips_")));
        QVERIFY(!recordEnabled);
        // The text must be unchanged after the register has been opened and closed: the unreadable
        // list is neither reset nor replaced by an empty one.
        QCOMPARE(f.store().getSecret(key), QStringLiteral("{\"not\":\"a list\"}"));
    }

    void rightsOfReconciliation_data() { addRegisterRightsRows(); }
    void rightsOfReconciliation()
    {
        QFETCH(int, level);
        QFETCH(bool, opens);
        QFETCH(bool, writes);
        AccountingFixture f;
        QVERIFY(f.open());
        BankDepositSlipRecord s;
        s.cash_amount = 1000;
        // Stored straight through the store before the role changes, so the register has a row
        // whose PDF button can be checked even for a role that may not record.
        QVERIFY(f.store().recordBankDepositSlip(AccountingFixture::kTenant, s, false, nullptr));
        // The chart right is locked in each row, so what opens the register here can only come
        // from the reconciliation right.
        QVERIFY(f.operateAs({{QStringLiteral("accounting.reconcile"), AccessLevel(level)},
                             {QStringLiteral("accounting.coa"), AccessLevel::Locked}}));
        // Called for its effect alone: the page is in place before the toasts are cleared, so the
        // list checked at the end starts empty.
        f.page();
        f.clearToasts();
        // Uses withRegister directly because a role that may not open the register is an expected
        // outcome here, and withSlips would report it as a failure.
        const bool shown = f.withRegister(
            kSlipTitle, [&] { f.page().openBankDepositSlipsDialog(); },
            [&](QDialog* d) {
                QCOMPARE(buttonWithText(d, kSlipRecordText)->isEnabled(), writes);
                // Its vouchers print for every role that sees them.
                QCOMPARE(rowActionTexts(registerTable(d), 0, 5), QStringList{" PDF"});
                QVERIFY(rowActionEnabled(registerTable(d), 0, 5));
            });
        QCOMPARE(shown, opens);
        if (!opens)
            QCOMPARE(f.toasts(), QStringList({"Restricted", "Your current role cannot open this register."}));
    }
};

// The include that follows brings in the moc output, needed because the Q_OBJECT class is defined
// in this source file and not in a header. It has to come after the class.
ZUVENIKA_TEST_MAIN(TstDepositSlipRegister)
#include "tst_depositslipregister.moc"
