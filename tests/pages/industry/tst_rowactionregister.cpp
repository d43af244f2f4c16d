// The row actions of an industry register, on a register of its own (RowActionRegister.h) over the
// real store: each row's buttons act on their own record, also after a new record pushed every row
// down; a refill made from inside a row button's own click leaves no widget behind and deletes the
// old ones only once the click is over; a finished row shows its text alone; a button reads the
// form's input when it is pressed; a refused row action says why and leaves the table as it was;
// and the evidence prompt a row action asks first.
#include "IndustryDialogDriver.h"
#include "PageFixture.h"
#include "RowActionRegister.h"
#include "TestRegistry.h"

#include "ui/UiKit.h"
#include "ui/registers/RegisterFormDialog.h"
#include "ui/registers/RegisterRowActions.h"
#include "ui/registers/RegisterTableModel.h"

#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::row_action_register;

namespace {

const QString kTenant = QStringLiteral("tenant-scan-1");
const QString kSign = QStringLiteral("Sign & Release");
const QString kVerify = QStringLiteral("Verify & Dose");

class ScanShop : public PageFixture
{
public:
    ScanShop()
        : PageFixture(kTenant)
    {
    }
    bool open() { return openShop(QStringLiteral("KES")); }
    // Hands the shop to a role with this level of the modules (every other key full access).
    bool modulesAt(AccessLevel level)
    {
        PermissionMatrix m(AccessLevel::FullAccess);
        m.setLevel(QStringLiteral("modules.use"), level, false);
        return operateAsNewRole(QStringLiteral("Scan Desk"), m.toJsonString());
    }

    // A scan booked before the register opens, then changed by `as` where given.
    TestScan booked(const QString& patient, const std::function<void(TestScan&)>& as = {})
    {
        TestScan r;
        r.patient = patient;
        QString error;
        if (!book(whole(), kTenant, r, &error))
            qWarning("not booked: %s", qPrintable(error));
        const auto step = [&as](FamilyList<TestScan>&, TestScan& s) {
            as(s);
            return true;
        };
        if (as && !FamilyList<TestScan>::update(store(), kScanSpec, kTenant, r.id, &r, &error, {.step = step}))
            qWarning("not changed: %s", qPrintable(error));
        return r;
    }
    TestScan stored(const QString& number)
    {
        for (const TestScan& r : *scans(whole(), kTenant))
            if (r.scan_number == number)
                return r;
        return TestScan();
    }
};

QStringList buttonsOf(QTableView* t, int row, bool painted)
{
    return rowButtonTexts(t, row, Action, painted);
}

QPushButton* widgetButton(QTableView* t, int row, const QString& text)
{
    return rowWidgetButton(t, row, Action, text);
}

bool pressRow(QTableView* t, int row, const QString& text, bool painted)
{
    return pressRowButton(t, row, Action, text, painted);
}

void inRegister(ScanShop& f, bool painted, const std::function<void(QDialog*, QTableView*)>& act)
{
    QWidget page;
    const industry::DialogSpec<TestScan> s = spec(painted);
    inDeskDialog(QString::fromUtf8(row_action_register::kTitle), [&](QDialog* d) { act(d, registerTable(d)); },
                 [&] { runRecordRegister(s, &f.whole(), &page); });
}

QStringList rowActionToastsAfter(QDialog* d, const std::function<void()>& act)
{
    clearToastsOn(d->window());
    act();
    return toastTextsOn(d->window());
}

std::pair<bool, QString> buttonState(QTableView* t, int row, const QString& text, bool painted)
{
    return rowButtonState(t, row, Action, text, painted);
}

enum class RowCase {
    OwnRowsAfterCreate,
    RefillInsideClick,
    FinishedRow,
    InputAtClick,
    Refused,
    RefusedSilently,
    Evidence,
    EvidenceRefused,
    ViewOnly,
    WriteRefused,
};

// How an evidence prompt is left: its OK, Escape or Cancel.
enum class Leave { Ok, Escape, Cancel };

void ownRowsAfterCreate(ScanShop& f, bool painted)
{
    f.booked(QStringLiteral("Achieng Odhiambo"));
    f.booked(QStringLiteral("Baraka Mwangi"));
    inRegister(f, painted, [&](QDialog* d, QTableView* t) {
        inputs<QLineEdit>(d)[Patient]->setText(QStringLiteral("Chebet Kiprono"));
        QCOMPARE(press(d).value(0), QStringLiteral("Scan Booked \u2014 SCN-0003"));
        QCOMPARE(cellText(t, 1, Number), QStringLiteral("SCN-0002"));
        inputs<QLineEdit>(d)[SignOff]->setText(QStringLiteral("RAD-77"));
        QStringList toast;
        toast = rowActionToastsAfter(d, [&] { QVERIFY(pressRow(t, 1, kSign, painted)); });
        QCOMPARE(toast, (QStringList{"Scan Released \u2014 SCN-0002", "Signed by RAD-77"}));
        QCOMPARE(cellText(t, 1, Action), QStringLiteral("\u2713 Released"));
        QCOMPARE(buttonsOf(t, 1, painted), QStringList());
        for (int row : {0, 2})
            QCOMPARE(buttonsOf(t, row, painted), (QStringList{kSign, kVerify}));
    });
    QCOMPARE(f.stored(QStringLiteral("SCN-0002")).status, QStringLiteral("released"));
    QCOMPARE(f.stored(QStringLiteral("SCN-0002")).signed_by, QStringLiteral("RAD-77"));
    for (const char* other : {"SCN-0001", "SCN-0003"})
        QCOMPARE(f.stored(QString::fromLatin1(other)).status, QStringLiteral("awaiting"));
}

// The row's buttons are deleted once their click is over, never inside it, and the refilled row
// holds no widget of the fill before.
void refillInsideClick(ScanShop& f)
{
    f.booked(QStringLiteral("Achieng Odhiambo"));
    inRegister(f, false, [&](QDialog* d, QTableView* t) {
        inputs<QLineEdit>(d)[SignOff]->setText(QStringLiteral("RAD-9"));
        const QPointer<QPushButton> clicked = widgetButton(t, 0, kSign);
        const QPointer<QWidget> cell = cellWidget(t, 0, Action);
        QVERIFY(clicked && cell);
        clicked->click();
        QVERIFY2(clicked, "the button was deleted inside its own click");
        QCOMPARE(cellText(t, 0, Action), QStringLiteral("\u2713 Released"));
        QVERIFY(cellWidget(t, 0, Action) != cell.data());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!clicked && !cell);
        QCOMPARE(cellWidget(t, 0, Action), nullptr);
    });
}

void finishedRow(ScanShop& f, bool painted)
{
    f.booked(QStringLiteral("Achieng Odhiambo"), [](TestScan& r) { r.status = QStringLiteral("released"); });
    f.booked(QStringLiteral("Baraka Mwangi"), [](TestScan& r) { r.verified_by = QStringLiteral("Dr Njeri"); });
    inRegister(f, painted, [&](QDialog*, QTableView* t) {
        QCOMPARE(buttonsOf(t, 0, painted), QStringList{kSign});
        QCOMPARE(buttonsOf(t, 1, painted), QStringList());
        QCOMPARE(cellText(t, 1, Action), QStringLiteral("\u2713 Released"));
        if (!painted)
            QCOMPARE(cellWidget(t, 1, Action), nullptr);
    });
}

void inputAtClick(ScanShop& f, bool painted)
{
    f.booked(QStringLiteral("Achieng Odhiambo"));
    inRegister(f, painted, [&](QDialog* d, QTableView* t) {
        QLineEdit* signOff = inputs<QLineEdit>(d)[SignOff];
        signOff->setText(QStringLiteral("EARLY-1"));
        static_cast<RegisterDialog*>(d)->refill();
        signOff->setText(QStringLiteral("  RAD-2026-9  "));
        const QStringList toast = rowActionToastsAfter(d, [&] { QVERIFY(pressRow(t, 0, kSign, painted)); });
        QCOMPARE(toast.value(1), QStringLiteral("Signed by RAD-2026-9"));
    });
    QCOMPARE(f.stored(QStringLiteral("SCN-0001")).signed_by, QStringLiteral("RAD-2026-9"));
}

// The warning with the store's text (or "Nothing was changed." where it gives none); the rows are
// not read again, so every row keeps its widgets, and nothing is stored.
void refused(ScanShop& f, bool painted, const QString& patient, const QString& signOff, const QString& text)
{
    f.booked(patient);
    inRegister(f, painted, [&](QDialog* d, QTableView* t) {
        inputs<QLineEdit>(d)[SignOff]->setText(signOff);
        QSignalSpy resets(t->model(), &QAbstractItemModel::modelReset);
        const QPointer<QWidget> cell = cellWidget(t, 0, Action);
        const QStringList toast = rowActionToastsAfter(d, [&] { QVERIFY(pressRow(t, 0, kSign, painted)); });
        QCOMPARE(toast, (QStringList{"Scan Sign-Off Blocked", text}));
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(buttonsOf(t, 0, painted), (QStringList{kSign, kVerify}));
        QCOMPARE(cellWidget(t, 0, Action), cell.data());
        QCOMPARE(inputs<QLineEdit>(d)[SignOff]->text(), signOff);
    });
    QCOMPARE(f.stored(QStringLiteral("SCN-0001")).status, QStringLiteral("awaiting"));
    QCOMPARE(f.stored(QStringLiteral("SCN-0001")).signed_by, QString());
}

// The prompt over the register: the values typed into its empty fields, OK enabled or not, then
// left as `leave` says; what the store and the toasts then hold.
void evidence(ScanShop& f, bool painted, const QString& patient, const QStringList& typed, bool valid, Leave leave)
{
    f.booked(patient);
    const bool refused = patient == QLatin1String(kSilentPatient);
    const bool stores = valid && leave == Leave::Ok && !refused;
    inRegister(f, painted, [&](QDialog* d, QTableView* t) {
        bool asked = false;
        QString title;
        answerFormPrompt(d, [&](RegisterFormDialog* prompt) {
            asked = true;
            title = prompt->windowTitle();
            for (int i = 0; i < 2; ++i) {
                QCOMPARE(prompt->fields().edit(i)->text(), QString());
                QTest::keyClicks(prompt->fields().edit(i), typed.value(i));
            }
            QCOMPARE(prompt->okButton()->isEnabled(), valid);
            leavePrompt(prompt, valid ? PromptExit(int(leave)) : PromptExit::Escape);
        });
        const QStringList toast = rowActionToastsAfter(d, [&] { QVERIFY(pressRow(t, 0, kVerify, painted)); });
        QVERIFY(asked);
        // Titled with the button's text, a doubled "&" shown once, and the row's number.
        QCOMPARE(title, QStringLiteral("Verify & Dose \u2014 SCN-0001"));
        const QStringList done{"Scan Verified \u2014 SCN-0001", "Verified by Dr Njeri"};
        const QStringList refusal{"Scan Sign-Off Blocked", "Nothing was changed."};
        QCOMPARE(toast, stores ? done : refused && valid && leave == Leave::Ok ? refusal : QStringList());
        const QStringList offered = stores ? QStringList{kSign} : QStringList{kSign, kVerify};
        QCOMPARE(buttonsOf(t, 0, painted), offered);
    });
    const TestScan r = f.stored(QStringLiteral("SCN-0001"));
    QCOMPARE(r.verified_by, stores ? QStringLiteral("Dr Njeri") : QString());
    QCOMPARE(r.dose, stores ? 12.5 : 0.0);
}

// Launched embedded with the view-only flag by a role that may only view the modules: every row
// button is disabled with the host's tip, those of a refill made after a store change too, and a
// click that reaches one anyway stores nothing.
void viewOnly(ScanShop& f, bool painted)
{
    f.booked(QStringLiteral("Achieng Odhiambo"));
    QVERIFY(f.modulesAt(AccessLevel::ViewOnly));
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    host.resize(1200, 800);
    host.show(); // its rows come into view, and get their buttons
    bool shown = false;
    const QString tip = QString::fromUtf8(UiKit::kViewOnlyButtonTip);
    UiKit::armEmbeddedModuleHost(
        &host, layout,
        [&](QDialog* d) {
            shown = true;
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
            QTableView* t = registerTable(d);
            f.booked(QStringLiteral("Baraka Mwangi"));
            static_cast<RegisterDialog*>(d)->refill();
            QCOMPARE(rowCount(t), 2);
            for (int row : {0, 1})
                for (const QString& text : {kSign, kVerify})
                    QCOMPARE(buttonState(t, row, text, painted), std::pair(false, tip));
            inputs<QLineEdit>(d)[SignOff]->setText(QStringLiteral("RAD-1"));
            if (painted)
                paintedActions(t)->trigger(t->model()->index(0, Action), 0);
            else
                emit widgetButton(t, 0, kSign)->clicked();
        },
        [] {}, true);
    QWidget page;
    const industry::DialogSpec<TestScan> s = spec(painted);
    runRecordRegister(s, &f.whole(), &page);
    UiKit::clearArmedModuleHost();
    QVERIFY(shown);
    for (const char* number : {"SCN-0001", "SCN-0002"})
        QCOMPARE(f.stored(QString::fromLatin1(number)).status, QStringLiteral("awaiting"));
}

// The shop handed, while the register is open, to a role whose modules right refuses writes: the
// buttons of the fill before are still offered, and a row action shows the write check's warning
// before any prompt or store call.
void writeRefused(ScanShop& f, bool painted)
{
    f.booked(QStringLiteral("Achieng Odhiambo"));
    inRegister(f, painted, [&](QDialog* d, QTableView* t) {
        QVERIFY(f.modulesAt(AccessLevel::ViewOnly));
        bool prompted = false;
        answerWhen<QDialog>(
            [&](QDialog* modal) {
                prompted = true;
                modal->reject();
            },
            d);
        inputs<QLineEdit>(d)[SignOff]->setText(QStringLiteral("RAD-1"));
        for (const QString& text : {kSign, kVerify}) {
            const QStringList toast = rowActionToastsAfter(d, [&] { QVERIFY(pressRow(t, 0, text, painted)); });
            QCOMPARE(toast.value(0), QStringLiteral("Restricted"));
        }
        QTest::qWait(30);
        QVERIFY(!prompted);
    });
    const TestScan r = f.stored(QStringLiteral("SCN-0001"));
    QCOMPARE(r.status, QStringLiteral("awaiting"));
    QCOMPARE(r.verified_by, QString());
}

} // namespace

class TstRowActionRegister : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        dropDeskAnswers();
        UiKit::clearArmedModuleHost();
    }

    void rowActions_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("painted");
        QTest::addColumn<QStringList>("typed"); // the evidence prompt's values
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("leave");
        const auto row = [](const char* name, RowCase c, bool painted, const QStringList& typed = {}, bool valid = false,
                            Leave leave = Leave::Ok) {
            QTest::newRow(name) << int(c) << painted << typed << valid << int(leave);
        };
        row("own rows after a create", RowCase::OwnRowsAfterCreate, false);
        row("own rows after a create, painted", RowCase::OwnRowsAfterCreate, true);
        row("a refill inside the click", RowCase::RefillInsideClick, false);
        row("a finished row", RowCase::FinishedRow, false);
        row("a finished row, painted", RowCase::FinishedRow, true);
        row("the input at the click", RowCase::InputAtClick, false);
        row("the input at the click, painted", RowCase::InputAtClick, true);
        row("refused", RowCase::Refused, false);
        row("refused, painted", RowCase::Refused, true);
        row("refused without a text", RowCase::RefusedSilently, false);
        const QStringList good{"  Dr Njeri  ", "12.5"};
        row("evidence: a blank name", RowCase::Evidence, false, {"   ", "12.5"});
        row("evidence: no dose", RowCase::Evidence, false, {"Dr Njeri", ""});
        row("evidence: a dose out of range", RowCase::Evidence, false, {"Dr Njeri", "60"});
        row("evidence: a comma for the point", RowCase::Evidence, false, {"Dr Njeri", "1,5"});
        row("evidence: given, trimmed", RowCase::Evidence, false, good, true, Leave::Ok);
        row("evidence: given, painted", RowCase::Evidence, true, good, true, Leave::Ok);
        row("evidence: escape", RowCase::Evidence, false, good, true, Leave::Escape);
        row("evidence: cancel", RowCase::Evidence, false, good, true, Leave::Cancel);
        row("evidence: refused", RowCase::EvidenceRefused, false, good, true, Leave::Ok);
        row("view-only", RowCase::ViewOnly, false);
        row("view-only, painted", RowCase::ViewOnly, true);
        row("a role that may not write", RowCase::WriteRefused, false);
        row("a role that may not write, painted", RowCase::WriteRefused, true);
    }
    void rowActions()
    {
        QFETCH(int, which);
        QFETCH(bool, painted);
        QFETCH(QStringList, typed);
        QFETCH(bool, valid);
        QFETCH(int, leave);
        ScanShop f;
        QVERIFY(f.open());
        switch (RowCase(which)) {
        case RowCase::OwnRowsAfterCreate:
            return ownRowsAfterCreate(f, painted);
        case RowCase::RefillInsideClick:
            return refillInsideClick(f);
        case RowCase::FinishedRow:
            return finishedRow(f, painted);
        case RowCase::InputAtClick:
            return inputAtClick(f, painted);
        case RowCase::Refused:
            return refused(f, painted, QStringLiteral("Achieng Odhiambo"), QString(),
                           QStringLiteral("Enter the sign-off reference; nothing was released."));
        case RowCase::RefusedSilently:
            return refused(f, painted, QString::fromLatin1(kSilentPatient), QStringLiteral("RAD-1"),
                           QStringLiteral("Nothing was changed."));
        case RowCase::Evidence:
            return evidence(f, painted, QStringLiteral("Achieng Odhiambo"), typed, valid, Leave(leave));
        case RowCase::EvidenceRefused:
            return evidence(f, painted, QString::fromLatin1(kSilentPatient), typed, valid, Leave(leave));
        case RowCase::ViewOnly:
            return viewOnly(f, painted);
        case RowCase::WriteRefused:
            return writeRefused(f, painted);
        }
    }
};

ZUVENIKA_TEST_MAIN(TstRowActionRegister)
#include "tst_rowactionregister.moc"
