// The operator switcher on its own: whom it lists for whom, the note when nobody can take over,
// the three refusals, the switches it makes, and the wait after wrong PINs that outlives the
// dialog, with the audit events it leaves (never holding a PIN).
#include "TempStore.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "core/Clock.h"
#include "dialogs/SwitchOperatorDialog.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/engine/CryptoVault.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/staff/StaffMember.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Staff rows, tenant config, user profile and the audit query all use this one id. If a helper
// used another tenant, the members or events it stored would not belong to the shop that the tests
// read back.
const QString kShopTenant = QStringLiteral("tenant-duka-1");
// The owner's Screen Lock PIN differs from every staff PIN in the fixtures, so a switch that
// succeeds with it can't be due to the dialog having compared it with a staff member's PIN.
const QString kLockPin = QStringLiteral("8642");
const QString kStaffPin = QStringLiteral("97531");

// Reads the picker's labels in display order, so comparing the result with a list checks the
// sorting as well as the membership. It works on a dialog that has not been shown.
QStringList entryTexts(const SwitchOperatorDialog& d)
{
    QStringList texts;
    const auto* picker = d.findChild<QComboBox*>();
    for (int i = 0; i < picker->count(); ++i)
        texts << picker->itemText(i);
    return texts;
}

// The match is on the exact text, including the two leading blanks some labels carry. Callers
// click the result directly, so a changed label ends in a null pointer here rather than in a
// failed comparison.
QPushButton* buttonNamed(const SwitchOperatorDialog& d, const QString& text)
{
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Asks isVisibleTo(&d) rather than isVisible(), because the latter is false for every child while
// the dialog itself is not shown, and one test never shows it. The order is that of findChildren,
// and the expected lists depend on it.
QStringList visibleButtons(const SwitchOperatorDialog& d)
{
    QStringList texts;
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->isVisibleTo(&d))
            texts << b->text();
    return texts;
}

} // namespace

// Each test gets a fresh store with three members from init(), calls signIn() to choose whose
// session it is, sets the lock PIN and active operator it needs, and only then builds the dialog.
// attempt() drives the dialog as a user would; the outcome is read from its result, its toasts,
// the store's active operator and the audit log. The data functions run before init() has created
// the members, so their rows name people by words that the test bodies turn into ids.
class TstSwitchOperator : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> temp;
    QString brian;   // cashier with a PIN
    QString wanjiku; // manager with a PIN
    QString otieno;  // cashier without a PIN

    VaultDatabase& store() { return temp->whole(); }

    VaultDatabase& whole() { return temp->whole(); }

    // Returns the new member's id, or an empty string when the store refuses the row, which init()
    // checks for its three members. An empty employeeId or role is allowed and changes how the
    // picker labels the member.
    QString addStaff(const QString& name, const QString& employeeId, const QString& role, const QString& pin,
                     const QString& status = QStringLiteral("active"), bool revoked = false,
                     const QString& position = QString())
    {
        StaffMember m;
        m.id = VaultCore::newUuid();
        m.tenant_id = kShopTenant;
        m.name = name;
        m.employee_id = employeeId;
        m.role_name = role;
        m.position = position;
        m.status = status;
        m.card_revoked = revoked;
        m.login_password = pin;
        return store().upsertStaffMember(m, false) ? m.id : QString();
    }

    // The owner signed in with the account; staff signs a staff member in instead.
    void signIn(bool staffSession)
    {
        TenantConfig tenant;
        tenant.id = kShopTenant;
        tenant.name = QStringLiteral("Duka Bora");
        QVERIFY(store().saveTenantConfig(tenant));
        UserProfile p;
        p.tenant_id = kShopTenant;
        if (staffSession) {
            // The profile id and the session token below carry the same member id, so the two
            // describe one staff session. Change them together.
            p.id = QStringLiteral("staff:") + brian;
            p.name = QStringLiteral("Brian Otieno");
            p.role = QStringLiteral("cashier");
            QVERIFY(store().setAuthToken(QStringLiteral("staff-local-session-") + brian));
        } else {
            p.id = QStringLiteral("user-1");
            p.name = QStringLiteral("Amina Wanjiru");
            p.role = QStringLiteral("owner");
            QVERIFY(store().setAuthToken(QStringLiteral("local-owner-session-1")));
        }
        QVERIFY(store().saveUserProfile(p));
        QVERIFY(store().ensureDefaultRolesAndDepartments(kShopTenant));
    }

    // The prefix covers both operator_switched and operator_switch_failed and drops whatever else
    // setup may have logged, so tests can compare exact counts. A test that makes more than 500
    // events would need a higher limit.
    QList<SecurityAuditEvent> switchEvents()
    {
        QList<SecurityAuditEvent> events;
        for (const SecurityAuditEvent& e : store().getSecurityAuditLog(kShopTenant, 500))
            if (e.event_type.startsWith(QLatin1String("operator_switch")))
                events << e;
        return events;
    }

    // Chooses the entry with that data value, types the PIN and presses Switch User.
    static void attempt(SwitchOperatorDialog& d, const QString& target, const QString& pin)
    {
        auto* picker = d.findChild<QComboBox*>();
        // findData() gives -1 for someone who is not listed, and the picker then has no selection.
        // The target must therefore be offered by the dialog: the owner entry, for example, needs
        // a lock PIN and a staff member operating.
        picker->setCurrentIndex(picker->findData(target));
        d.findChild<QLineEdit*>()->setText(pin);
        // Cleared before the click, so that toasts read afterwards belong to this attempt and not
        // to an earlier one on the same dialog.
        clearToastsOn(&d);
        buttonNamed(d, QStringLiteral("  Switch User"))->click();
    }

private slots:
    void init()
    {
        // Fixed before the store opens, so what is stored and the waits after wrong PINs run on
        // the same clock. Time then moves only when a test sets it forward.
        Clock::setFixedNow(QDateTime(QDate(2025, 3, 14), QTime(9, 30), Qt::UTC));
        temp = std::make_unique<TempStore>();
        QVERIFY(temp->open());
        brian =
            addStaff(QStringLiteral("Brian Otieno"), QStringLiteral("EMP-0042"), QStringLiteral("Cashier"), kStaffPin);
        // No employee id, so her entry reads "Wanjiku Kamau — Manager" without the brackets the
        // others have.
        wanjiku =
            addStaff(QStringLiteral("Wanjiku Kamau"), QString(), QStringLiteral("Manager"), QStringLiteral("1111"));
        // The empty PIN matters: the owner may switch to him without one, while a staff member
        // operating is refused.
        otieno =
            addStaff(QStringLiteral("Otieno Were"), QStringLiteral("EMP-0007"), QStringLiteral("Cashier"), QString());
        QVERIFY(!brian.isEmpty() && !wanjiku.isEmpty() && !otieno.isEmpty());
    }
    void cleanup()
    {
        // The store goes first, while the clock is still fixed, so nothing it does on closing sees
        // the real time.
        temp.reset();
        Clock::clearFixedNow();
    }

    void listsWhoMayTakeOver_data()
    {
        QTest::addColumn<bool>("staffSession");
        QTest::addColumn<QString>("operatorName"); // "" for the account itself
        QTest::addColumn<bool>("lockPin");
        QTest::addColumn<QStringList>("entries");

        const QString owner = QStringLiteral("Amina Wanjiru — Owner / Administrator (Screen Lock PIN)");
        const QString brianEntry = QStringLiteral("Brian Otieno (EMP-0042) — Cashier");
        const QString wanjikuEntry = QStringLiteral("Wanjiku Kamau — Manager");
        const QString otienoEntry = QStringLiteral("Otieno Were (EMP-0007) — Cashier");
        const QString storeman = QStringLiteral("Juma Ali (EMP-0100) — Storekeeper");
        const QString shouting = QStringLiteral("Zawadi Njeri (EMP-0101) — Cashier");
        // In the store's order, by name; suspended and revoked members are never listed.
        QTest::newRow("owner operating, lock PIN set: no owner entry")
            << false << "" << true << QStringList{brianEntry, storeman, otienoEntry, wanjikuEntry, shouting};
        QTest::newRow("staff operating in an owner session, lock PIN set: owner first")
            << false << "Brian Otieno" << true << QStringList{owner, storeman, otienoEntry, wanjikuEntry, shouting};
        // Without a lock PIN there is nothing to check the owner against, so the entry disappears.
        // Brian is missing because he is the one operating.
        QTest::newRow("staff operating in an owner session, no lock PIN")
            << false << "Brian Otieno" << false << QStringList{storeman, otienoEntry, wanjikuEntry, shouting};
        // The session is Brian's but Wanjiku operates, so Brian is offered again: the member left
        // out is the active operator, not the one who signed in. The lock PIN is set here to show
        // that it alone does not bring the owner entry.
        QTest::newRow("staff session: never an owner entry")
            << true << "Wanjiku Kamau" << true << QStringList{brianEntry, storeman, otienoEntry, shouting};
    }
    void listsWhoMayTakeOver()
    {
        QFETCH(bool, staffSession);
        QFETCH(QString, operatorName);
        QFETCH(bool, lockPin);
        QFETCH(QStringList, entries);
        // No role name: the position stands in; "ACTIVE" in capitals counts as active.
        addStaff(QStringLiteral("Juma Ali"), QStringLiteral("EMP-0100"), QString(), QStringLiteral("2222"),
                 QStringLiteral("active"), false, QStringLiteral("Storekeeper"));
        addStaff(QStringLiteral("Zawadi Njeri"), QStringLiteral("EMP-0101"), QStringLiteral("Cashier"),
                 QStringLiteral("3333"), QStringLiteral("ACTIVE"));
        addStaff(QStringLiteral("Kevin Mutua"), QStringLiteral("EMP-0102"), QStringLiteral("Cashier"),
                 QStringLiteral("4444"), QStringLiteral("suspended"));
        addStaff(QStringLiteral("Lilian Akinyi"), QStringLiteral("EMP-0103"), QStringLiteral("Cashier"),
                 QStringLiteral("5555"), QStringLiteral("active"), true);
        signIn(staffSession);
        // Stored as a hash under the key the dialog's owner check depends on; the tests that need
        // the owner entry set it the same way.
        if (lockPin)
            QVERIFY(store().setSecret(QStringLiteral("vault_pin_hash"), CryptoVault::hashPin(kLockPin)));
        if (operatorName == QLatin1String("Brian Otieno"))
            store().setActiveOperatorStaffId(brian);
        else if (operatorName == QLatin1String("Wanjiku Kamau"))
            store().setActiveOperatorStaffId(wanjiku);

        // Built last, after staff, session, lock PIN and operator are in place, since the entries
        // are read straight after construction.
        SwitchOperatorDialog d(&store());
        QCOMPARE(entryTexts(d), entries);
        QCOMPARE(d.windowTitle(), QStringLiteral("Switch Active User / Staff Operator"));
        // With no active operator the account holder counts as operating, so the header carries
        // the profile's name.
        const QString expectedName = operatorName.isEmpty() ? QStringLiteral("Amina Wanjiru") : operatorName;
        bool headerSeen = false;
        // The header is found by its text, not by an object name. The prefix runs on past the name
        // to the role caption, so a longer name that merely starts the same would not match; the
        // role after it is left open.
        for (QLabel* l : d.findChildren<QLabel*>())
            headerSeen = headerSeen
                || l->text().startsWith(QStringLiteral("Signed in as: ") + expectedName + "  ·  Active Role: ");
        QVERIFY(headerSeen);
        QCOMPARE(visibleButtons(d),
                 (QStringList{QStringLiteral("  Sign Out to Login Screen"), QStringLiteral("Cancel"),
                              QStringLiteral("  Switch User")}));
    }

    void nobodyToSwitchToShowsTheNote()
    {
        signIn(false);
        QVERIFY(store().deleteStaffMember(kShopTenant, wanjiku));
        QVERIFY(store().deleteStaffMember(kShopTenant, otieno));
        store().setActiveOperatorStaffId(brian); // the only member operates; no lock PIN, so no owner entry
        SwitchOperatorDialog d(&store());
        // Shown because the note is checked with isVisible(), which needs the whole chain of
        // parents on screen.
        d.show();
        QVERIFY(entryTexts(d).isEmpty());
        QVERIFY(!d.findChild<QComboBox*>()->isVisibleTo(&d));
        QVERIFY(!d.findChild<QLineEdit*>()->isVisibleTo(&d));
        bool noteSeen = false;
        for (QLabel* l : d.findChildren<QLabel*>())
            noteSeen = noteSeen || (l->isVisible() && l->text().startsWith("To switch directly between counter staff"));
        QVERIFY(noteSeen);
        // Switch User is gone along with the picker and the PIN field, leaving only the ways out.
        QCOMPARE(visibleButtons(d),
                 (QStringList{QStringLiteral("  Sign Out to Login Screen"), QStringLiteral("Cancel")}));
    }

    void refusalsKeepTheDialogOpen_data()
    {
        QTest::addColumn<bool>("operatorActive"); // Brian operates in the owner's session
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QStringList>("toast");
        // Brian has to be operating here, otherwise the owner entry is not in the list and cannot
        // be chosen.
        QTest::newRow("wrong owner PIN")
            << true << SwitchOperatorDialog::kOwnerEntry << "0000"
            << QStringList{"Invalid Owner PIN",
                           "Enter your Screen Lock PIN, or use Sign Out to sign in with email & password."};
        QTest::newRow("wrong staff PIN") << false << "wanjiku"
                                         << "9999"
                                         << QStringList{"Incorrect Staff PIN",
                                                        "Please enter Wanjiku Kamau's valid Login PIN."};
        QTest::newRow("empty PIN for a member with a PIN")
            << false << "wanjiku"
            << "" << QStringList{"Incorrect Staff PIN", "Please enter Wanjiku Kamau's valid Login PIN."};
        // The counterpart is the row in switchesHandTheSessionOver_data() where the owner picks
        // the same member and no PIN is asked. Who is operating decides between the two.
        QTest::newRow("member without a PIN, staff operating")
            << true << "otieno"
            << ""
            << QStringList{
                   "PIN Not Configured",
                   "Otieno Were does not have a Login PIN set yet. Ask the Owner to set one in Team & Payroll."};
    }
    void refusalsKeepTheDialogOpen()
    {
        QFETCH(bool, operatorActive);
        QFETCH(QString, target);
        QFETCH(QString, pin);
        QFETCH(QStringList, toast);
        signIn(false);
        QVERIFY(store().setSecret(QStringLiteral("vault_pin_hash"), CryptoVault::hashPin(kLockPin)));
        if (operatorActive)
            store().setActiveOperatorStaffId(brian);
        // Brian's id or empty, depending on the row; a refusal has to leave exactly this value in
        // the store.
        const QString before = store().activeOperatorStaffId();
        // Turns the row's word into this run's id. The owner entry is no member, so its data value
        // passes through unchanged.
        const QString targetId = target == "wanjiku" ? wanjiku : target == "otieno" ? otieno : target;

        SwitchOperatorDialog d(&store());
        d.show();
        attempt(d, targetId, pin);
        QCOMPARE(toastTextsOn(&d), toast);
        // Needed beside the result check below: an open dialog that has not finished also reports
        // Rejected, so only visibility tells a refusal from a closed dialog.
        QVERIFY(d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected)); // not accepted
        QCOMPARE(store().activeOperatorStaffId(), before);
        const QList<SecurityAuditEvent> events = switchEvents();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().severity, QStringLiteral("warning"));
        QCOMPARE(events.first().event_type, QStringLiteral("operator_switch_failed"));
        // Every string contains the empty string, so the row with no PIN typed must skip the
        // search or it would fail without cause.
        QVERIFY(pin.isEmpty() || !events.first().summary.contains(pin));
    }

    void switchesHandTheSessionOver_data()
    {
        QTest::addColumn<bool>("operatorActive");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("operatorAfter");
        QTest::newRow("to a member with a PIN") << false << "brian" << kStaffPin << "brian";
        // An empty operatorAfter means the account itself operates again: ids.value("") finds no
        // entry and yields an empty id, which is how the store shows that no staff member is
        // active.
        QTest::newRow("back to the owner with the lock PIN")
            << true << SwitchOperatorDialog::kOwnerEntry << kLockPin << "";
        QTest::newRow("owner to a member without a PIN, no PIN asked") << false << "otieno"
                                                                       << ""
                                                                       << "otieno";
        // The blanks are dropped before the PIN is compared, so " 1111 " matches the stored
        // "1111".
        QTest::newRow("PIN typed with blanks around it") << true << "wanjiku"
                                                         << " 1111 "
                                                         << "wanjiku";
    }
    void switchesHandTheSessionOver()
    {
        QFETCH(bool, operatorActive);
        QFETCH(QString, target);
        QFETCH(QString, pin);
        QFETCH(QString, operatorAfter);
        signIn(false);
        QVERIFY(store().setSecret(QStringLiteral("vault_pin_hash"), CryptoVault::hashPin(kLockPin)));
        if (operatorActive)
            store().setActiveOperatorStaffId(brian);
        // A previewed role belongs to whoever was operating before. It is set here so that the
        // check below proves the switch clears it; otherwise the next operator would inherit it.
        QVERIFY(store().setRoleOverrideId(QStringLiteral("some-previewed-role")));
        const QMap<QString, QString> ids{{"brian", brian}, {"wanjiku", wanjiku}, {"otieno", otieno}};

        SwitchOperatorDialog d(&store());
        d.show();
        // The second argument of value() is the fallback that lets the owner entry through, as it
        // is not in the map.
        attempt(d, ids.value(target, target), pin);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.signOutRequested());
        QCOMPARE(store().activeOperatorStaffId(), ids.value(operatorAfter));
        QVERIFY(store().roleOverrideId().isEmpty());
        const QList<SecurityAuditEvent> events = switchEvents();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().event_type, QStringLiteral("operator_switched"));
        QCOMPARE(events.first().severity, QStringLiteral("info"));
        // Searches for the trimmed PIN, because the padded form might be absent from the summary
        // while the digits themselves were there.
        QVERIFY(pin.trimmed().isEmpty() || !events.first().summary.contains(pin.trimmed()));
    }

    void returnInThePinFieldSwitches()
    {
        signIn(false);
        SwitchOperatorDialog d(&store());
        d.show();
        auto* picker = d.findChild<QComboBox*>();
        picker->setCurrentIndex(picker->findData(brian));
        auto* field = d.findChild<QLineEdit*>();
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        QTest::keyClicks(field, kStaffPin);
        // Return in a line edit emits returnPressed and can also travel on to a dialog's default
        // button, so one key could start the switch twice. The event count at the end would then
        // be 2.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(store().activeOperatorStaffId(), brian);
        QCOMPARE(switchEvents().size(), 1); // one press, one switch
    }

    void signOutRejectsAndSaysSo()
    {
        signIn(false);
        SwitchOperatorDialog d(&store());
        d.show();
        buttonNamed(d, QStringLiteral("  Sign Out to Login Screen"))->click();
        // Cancelling gives the same result code, so callers must ask signOutRequested() to tell
        // the two apart.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(d.signOutRequested());
        QVERIFY(store().activeOperatorStaffId().isEmpty());
    }

    // Five wrong PINs for one target, then 30 s and 60 s waits that a new dialog still sees; a
    // correct PIN during a wait is refused too, and the other targets are not held up.
    void wrongPinsMakeTheNextAttemptWait()
    {
        signIn(false);
        auto dialog = std::make_unique<SwitchOperatorDialog>(&store());
        dialog->show();
        for (int i = 0; i < 4; ++i) {
            // Types 13570 to 13573: four wrong PINs that are answered with the plain refusal and
            // no wait.
            attempt(*dialog, brian, QStringLiteral("1357%1").arg(i));
            QCOMPARE(toastTextsOn(dialog.get()).value(0), QStringLiteral("Incorrect Staff PIN"));
        }
        // The fifth wrong PIN starts the first wait. Call this moment T; the steps below move the
        // clock from it.
        attempt(*dialog, brian, QStringLiteral("13574"));
        QCOMPARE(toastTextsOn(dialog.get()),
                 (QStringList{"Too Many Wrong PINs",
                              "Too many wrong PINs for Brian Otieno. Wait 30 seconds before trying again."}));

        // Reopened: the wait is the store's, not the dialog's.
        dialog = std::make_unique<SwitchOperatorDialog>(&store());
        dialog->show();
        // T+29, one second before the wait ends. The correct PIN is used on purpose: it must be
        // refused without being accepted or restarting the wait.
        Clock::setFixedNow(Clock::nowUtc().addSecs(29));
        attempt(*dialog, brian, kStaffPin);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(toastTextsOn(dialog.get()).value(1),
                 QStringLiteral("Too many wrong PINs for Brian Otieno. Wait 1 seconds before trying again."));
        QVERIFY(store().activeOperatorStaffId().isEmpty());

        // Another member is not held up by Brian's wait.
        attempt(*dialog, wanjiku, QStringLiteral("0000"));
        QCOMPARE(toastTextsOn(dialog.get()).value(0), QStringLiteral("Incorrect Staff PIN"));

        // T+30, the wait is over and the PIN is checked again. The count was not reset by waiting,
        // so a single wrong PIN now brings 60 seconds instead of five new tries.
        Clock::setFixedNow(Clock::nowUtc().addSecs(1));
        attempt(*dialog, brian, QStringLiteral("24680"));
        QCOMPARE(toastTextsOn(dialog.get()).value(1),
                 QStringLiteral("Too many wrong PINs for Brian Otieno. Wait 60 seconds before trying again."));
        // T+89, one second short of the second wait's end, so even the correct PIN is refused.
        Clock::setFixedNow(Clock::nowUtc().addSecs(59));
        attempt(*dialog, brian, kStaffPin);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // T+90. The switch goes through at once, which also shows that the refused attempt a
        // second earlier did not lengthen the wait.
        Clock::setFixedNow(Clock::nowUtc().addSecs(1));
        attempt(*dialog, brian, kStaffPin);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(store().activeOperatorStaffId(), brian);

        // The good PIN ended the count: the next wrong one is free again.
        store().setActiveOperatorStaffId(QString());
        dialog = std::make_unique<SwitchOperatorDialog>(&store());
        dialog->show();
        attempt(*dialog, brian, QStringLiteral("11111"));
        QCOMPARE(toastTextsOn(dialog.get()).value(0), QStringLiteral("Incorrect Staff PIN"));

        // 5 + 1 refused + 1 (Wanjiku) + 1 + 1 refused + 1 wrong: warnings; one switch: info.
        int warnings = 0;
        int infos = 0;
        // Attempts refused during a wait leave a warning too, which is why the two correct PINs
        // typed too early are part of the ten.
        for (const SecurityAuditEvent& e : switchEvents()) {
            (e.severity == QLatin1String("warning") ? warnings : infos) += 1;
            for (const QString& typed : {kStaffPin, QStringLiteral("13574"), QStringLiteral("24680"),
                                         QStringLiteral("11111"), QStringLiteral("0000")})
                QVERIFY2(!e.summary.contains(typed), qPrintable(e.summary));
        }
        QCOMPARE(warnings, 10);
        QCOMPARE(infos, 1);
    }

    void ownerPinWaitsToo()
    {
        signIn(false);
        QVERIFY(store().setSecret(QStringLiteral("vault_pin_hash"), CryptoVault::hashPin(kLockPin)));
        // Brian operates so that the owner entry is offered; the dialog has to be built after
        // this.
        store().setActiveOperatorStaffId(brian);
        SwitchOperatorDialog d(&store());
        d.show();
        // Types 0000 to 0004, five wrong PINs as for a staff member. The clock stands still, so
        // the wait is still in full force when the correct PIN follows.
        for (int i = 0; i < 5; ++i)
            attempt(d, SwitchOperatorDialog::kOwnerEntry, QStringLiteral("000%1").arg(i));
        attempt(d, SwitchOperatorDialog::kOwnerEntry, kLockPin);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(toastTextsOn(&d).value(0), QStringLiteral("Too Many Wrong PINs"));
        // The operator is unchanged, so the refused lock PIN did not hand the session back to the
        // owner.
        QCOMPARE(store().activeOperatorStaffId(), brian);
    }
};

ZUVENIKA_TEST_MAIN(TstSwitchOperator)
#include "tst_switchoperator.moc"
