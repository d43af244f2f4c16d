// The team member editor: how the Staff ID is proposed under the numbering settings, the lists
// of roles and departments, what a save stores over the member as it stands, the refusals that
// keep the dialog open, and that a typed PIN is never kept, queued or logged.
#include "ModalDriver.h"
#include "RawSqlite.h"
#include "StaffFixture.h"
#include "TestRegistry.h"

#include "core/CredentialCardRenderer.h"
#include "dialogs/CredentialStudioDialog.h"
#include "pages/staff/StaffMemberEditor.h"
#include "services/EmpNumberGenerator.h"
#include "store/settings/TenantConfig.h"
#include "ui/theme/Theme.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Finds a field by its object name and widget type. The result is null when no child has both, and
// callers use it without a check, so a field renamed in the editor has to be renamed in these
// tests too.
template <typename W>
W* editorField(StaffMemberEditor* d, const char* name)
{
    return d->findChild<W*>(QString::fromLatin1(name));
}

// Some buttons are known by their object name ("PrimaryBtn"), some by their tooltip ("Generate
// next automatic Staff ID") and some by their text, leading blanks included ("  Remove Photo").
// The first button that matches in any of the three ways is returned.
QPushButton* editorButtonNamed(StaffMemberEditor* d, const QString& textOrTip)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == textOrTip || b->toolTip() == textOrTip || b->objectName() == textOrTip)
            return b;
    // runEditor() takes a null button as a request to cancel, so a name that matches nothing
    // closes the editor without saving.
    return nullptr;
}

// Stores the numbering settings the editor reads when it proposes a Staff ID, so call it before
// opening the editor. With the pattern below a cashier in sales who joins in 2026 gets
// CAS-SAL-2026-0001.
void saveNumbering(StaffFixture& f, const QString& scheme, bool allowOverride)
{
    EmpNumberConfig c;
    c.scheme = scheme;
    // Set for each scheme, though only the rows using "custom_pattern" show numbers of this form;
    // under "manual" the button gives EMP-0001.
    c.customPattern = QStringLiteral("{ROLE}-{DEPT}-{YYYY}-{SEQ}");
    c.allowManualOverride = allowOverride;
    // In a helper QVERIFY marks the test as failed and leaves the helper alone; the calling test
    // goes on.
    QVERIFY(EmpNumberGenerator::saveConfig(&f.store(), c));
}

// What one run of the editor showed: the dialog's own toasts when it stayed open after the
// press, whether it stayed open, and whether the card studio then opened.
struct EditorRun
{
    // Filled in only when the editor stayed open. Toasts shown after it closed are on the page and
    // are read with f.toasts().
    QStringList dialogToasts;
    QString nameKept; // the full name as the dialog holds it after a refusal
    bool stayedOpen = false;
    // Set by a handler of its own, so it tells a studio that opened after the save from an editor
    // that merely closed.
    bool studioOpened = false;
};

// Opens the editor on member (null: a new one), lets act work on it (act returns the button to
// press, or nullptr to cancel), notes what shows and closes what is still open.
EditorRun runEditor(StaffFixture& f, const StaffMember* member,
                    const std::function<QPushButton*(StaffMemberEditor*)>& act)
{
    EditorRun run;
    // Handlers are set up before openStaffDialog(), since the editor is worked on and closed
    // within that call. act runs while the dialog is up, so it can also change the store behind
    // the editor's back, as saveOverTheStoredMember() does.
    f.whenShown<StaffMemberEditor>([&](StaffMemberEditor* d) {
        QPushButton* press = act(d);
        // Cancelling skips the notes below, so stayedOpen stays false for a case that only looks
        // at the fields.
        if (!press) {
            d->reject();
            return;
        }
        press->click();
        // A successful save or removal has closed the dialog by now; if it is still visible, the
        // press was refused. The toasts and the name are read before reject(), which then ends the
        // run.
        if (d->isVisible()) {
            run.stayedOpen = true;
            run.dialogToasts = toastTextsOn(d);
            run.nameKept = d->findChild<QLineEdit*>(QStringLiteral("StaffFullName"))->text();
            d->reject();
        }
    });
    // Set up for each run, not just for those that expect the studio, so one that opens unasked is
    // noted as well and doesn't hold up the test.
    f.whenShown<CredentialStudioDialog>([&](CredentialStudioDialog* d) {
        run.studioOpened = true;
        d->reject();
    });
    f.page().openStaffDialog(member);
    return run;
}

// Reads the member back by id. The result of the lookup isn't passed on, so tests asking whether a
// member still exists call findStaffMember() themselves with a null target.
StaffMember storedMember(StaffFixture& f, const QString& id)
{
    StaffMember m;
    f.store().findStaffMember(StaffFixture::kTenant, id, &m);
    return m;
}

// For members the editor created, whose id the test can't know beforehand. The name must match
// exactly, and an empty member comes back when there is none, so callers test its id.
StaffMember storedNamed(StaffFixture& f, const QString& name)
{
    for (const StaffMember& m : f.store().getStaffMembers(StaffFixture::kTenant))
        if (m.name == name)
            return m;
    return {};
}

} // namespace

// Each test opens a fresh fixture, drives the real editor through runEditor() and then compares
// what the dialog showed with what the store holds. editorCases() gathers its observations in one
// text; the later tests look at refusals, changes made meanwhile, the PIN and removal.
class TstStaffEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); }

    // Each row drives the editor through one case and writes down what it saw.
    void editorCases_data()
    {
        // The scenario picks a branch in editorCases(); expected is all that the branch noted, in
        // order, joined with "|". An empty piece between two bars is therefore an observed empty
        // value and not padding.
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("expected");
        // Read in order: the first proposal, then the number after changing the role, the
        // department and the joining year, and last the number after 0001 has been taken by
        // someone else. The year comes from the joining date, so 5 January 2027 turns 2026 into
        // 2027.
        QTest::newRow("locked scheme: filled, read-only, follows role, department, date and the button")
            << "locked"
            << "CAS-SAL-2026-0001 ro|GEN-SAL-2026-0001|GEN-CUS-2026-0001|GEN-CUS-2027-0001|CAS-SAL-2026-0002";
        // The text before " rw" is empty because nothing is proposed until the button is pressed.
        // The field is editable here even though manual override is switched off.
        QTest::newRow("manual scheme: empty and editable, the button numbers as prefix_seq") << "manual"
                                                                                             << " rw|EMP-0001";
        QTest::newRow("a typed Staff ID stops the fills until the button") << "typed"
                                                                           << "MY-7|MY-7|EMP-0001";
        // The empty piece in the middle is the data of the extra entry: it carries no role id, yet
        // the save must keep "role-old".
        QTest::newRow("role no longer listed: extra entry, stored role id kept") << "stale role"
                                                                                 << "Night Baker||role-old";
        QTest::newRow("job title follows the role for a new member only")
            << "title"
            << "Accountant|Typed Title|Typed Title|Keeper Title";
        // The member has no department, so the first entry is shown, and a save without touching
        // the box stores it.
        QTest::newRow("empty department shows and saves the first") << "empty department"
                                                                    << "Customer Support|Customer Support";
        // The match is case-sensitive: "ab+" isn't found among the entries, "AB+" is.
        QTest::newRow("ab+ shows Not Specified") << "blood"
                                                 << "Not Specified|AB+";
        // "10/03/2025" is not in ISO form and 30 February doesn't exist, so neither can be read.
        // With today at 10 March 2026 in these tests, the expiry opens at 10 March 2028. The
        // second member's valid dates come through unchanged.
        QTest::newRow("unreadable dates open as today and today plus two years")
            << "dates"
            << "2026-03-10|2028-03-10|2025-01-31|2027-05-01";
        QTest::newRow("removing the photo keeps the stored one") << "photo"
                                                                 << "Passport Photo\n(For ID & Badges)|kept";
        // After the save without a number the next sequence is still 1. The member after that is
        // stored as EMP-0002, and the sequence moves to 3, one past the number just used.
        QTest::newRow("an empty Staff ID does not advance the sequence") << "empty id"
                                                                         << "|1|EMP-0002|3";
        QTest::newRow("salary currency follows the tenant") << "currency"
                                                            << "UGX";
        QTest::newRow("card studio with an empty name: warning, no studio") << "studio empty name"
                                                                            << "open|Name is required|no studio";
        QTest::newRow("card studio after a save") << "studio"
                                                  << "studio|Team member added";
        // Only the role box changes: the Staff ID still has the CAS of the cashier and the job
        // title still says Cashier. The closing 1 means that the page lists the new role once.
        QTest::newRow("a role made in the editor is selected quietly") << "new role"
                                                                       << "Bakery Lead|CAS-SAL-2026-0001|Cashier|1";
        QTest::newRow("a department made in the editor is selected quietly") << "new department"
                                                                             << "Bakery|CAS-SAL-2026-0001";
    }
    void editorCases()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, expected);
        StaffFixture f;
        QVERIFY(f.open());
        // The page exists before a scenario writes settings or members, so the editor has to pick
        // up later changes when it opens.
        f.page();
        QStringList seen;
        const auto text = [](StaffMemberEditor* d, const char* name) {
            return editorField<QLineEdit>(d, name)->text();
        };
        // Only returns the button; runEditor() presses it and notes what follows.
        const auto save = [](StaffMemberEditor* d) { return editorButtonNamed(d, QStringLiteral("PrimaryBtn")); };
        // QLineEdit::setText() doesn't send textEdited, which Qt reserves for a user's typing. The
        // signal is sent by hand so that the editor treats the value as typed, and the "typed" and
        // "title" cases depend on that.
        const auto setText = [](StaffMemberEditor* d, const char* name, const QString& value) {
            QLineEdit* e = editorField<QLineEdit>(d, name);
            e->setText(value);
            emit e->textEdited(value);
        };
        // Goes through the box's index, so its change signal fires as it would for a user. An
        // entry that isn't listed gives index -1, which clears the choice.
        const auto choose = [](StaffMemberEditor* d, const char* name, const QString& entry) {
            QComboBox* box = editorField<QComboBox>(d, name);
            box->setCurrentIndex(box->findText(entry));
        };
        if (scenario == QLatin1String("locked")) {
            saveNumbering(f, QStringLiteral("custom_pattern"), false);
            runEditor(f, nullptr, [&](StaffMemberEditor* d) -> QPushButton* {
                QLineEdit* id = editorField<QLineEdit>(d, "StaffIdField");
                seen << id->text() + (id->isReadOnly() ? " ro" : " rw");
                choose(d, "StaffRole", QStringLiteral("General Manager"));
                seen << id->text();
                choose(d, "StaffDepartment", QStringLiteral("Customer Support"));
                seen << id->text();
                editorField<QDateEdit>(d, "StaffJoinDate")->setDate(QDate(2027, 1, 5));
                seen << id->text();
                // Another member takes the proposed number meanwhile: the button proposes the next.
                f.member(QStringLiteral("Wanjiku"), [](StaffMember& m) { m.employee_id = "CAS-SAL-2026-0001"; });
                // Role, department and date go back to what gave 0001 at the start, so the new
                // number can only come from the other member having taken it.
                choose(d, "StaffRole", QStringLiteral("Cashier"));
                choose(d, "StaffDepartment", QStringLiteral("Sales & Point of Sale"));
                editorField<QDateEdit>(d, "StaffJoinDate")->setDate(QDate(2026, 3, 10));
                editorButtonNamed(d, QStringLiteral("Generate next automatic Staff ID"))->click();
                seen << id->text();
                // Cancelled: this case is about the proposals, and a save would use up a number.
                return nullptr;
            });
        } else if (scenario == QLatin1String("manual")) {
            saveNumbering(f, QStringLiteral("manual"), false);
            runEditor(f, nullptr, [&](StaffMemberEditor* d) -> QPushButton* {
                QLineEdit* id = editorField<QLineEdit>(d, "StaffIdField");
                seen << id->text() + (id->isReadOnly() ? " ro" : " rw");
                editorButtonNamed(d, QStringLiteral("Generate next automatic Staff ID"))->click();
                seen << id->text();
                return nullptr;
            });
        } else if (scenario == QLatin1String("typed")) {
            runEditor(f, nullptr, [&](StaffMemberEditor* d) -> QPushButton* {
                // Marks the number as typed before the role and department change; both must then
                // leave MY-7 alone until the button asks for a new one.
                setText(d, "StaffIdField", QStringLiteral("MY-7"));
                choose(d, "StaffRole", QStringLiteral("Accountant"));
                seen << text(d, "StaffIdField");
                choose(d, "StaffDepartment", QStringLiteral("IT & Technical"));
                seen << text(d, "StaffIdField");
                editorButtonNamed(d, QStringLiteral("Generate next automatic Staff ID"))->click();
                seen << text(d, "StaffIdField");
                return nullptr;
            });
        } else if (scenario == QLatin1String("stale role")) {
            const StaffMember m = f.member(QStringLiteral("Otieno"), [](StaffMember& s) {
                // An id and name that aren't among the roles on offer, as when a role was removed
                // after the member was given it.
                s.role_id = QStringLiteral("role-old");
                s.role_name = QStringLiteral("Night Baker");
                s.employee_id = QStringLiteral("EMP-0100");
            });
            runEditor(f, &m, [&](StaffMemberEditor* d) {
                QComboBox* role = editorField<QComboBox>(d, "StaffRole");
                seen << role->currentText() << role->currentData().toString();
                return save(d);
            });
            // Read after runEditor() has returned, when the save is done.
            seen << storedMember(f, m.id).role_id;
        } else if (scenario == QLatin1String("title")) {
            const StaffMember m = f.member(QStringLiteral("Otieno"), [](StaffMember& s) {
                s.role_name = QStringLiteral("Storekeeper");
                s.position = QStringLiteral("Keeper Title");
                s.employee_id = QStringLiteral("EMP-0100");
            });
            runEditor(f, nullptr, [&](StaffMemberEditor* d) -> QPushButton* {
                // Nobody has touched the title yet, so it follows the role. After the typed title
                // below, the change to Cashier must not overwrite it.
                choose(d, "StaffRole", QStringLiteral("Accountant"));
                seen << text(d, "StaffJobTitle");
                setText(d, "StaffJobTitle", QStringLiteral("Typed Title"));
                seen << text(d, "StaffJobTitle");
                choose(d, "StaffRole", QStringLiteral("Cashier"));
                seen << text(d, "StaffJobTitle");
                return nullptr;
            });
            // For a stored member the title stays even though it was never typed in this editor.
            runEditor(f, &m, [&](StaffMemberEditor* d) -> QPushButton* {
                choose(d, "StaffRole", QStringLiteral("Cashier"));
                seen << text(d, "StaffJobTitle");
                return nullptr;
            });
        } else if (scenario == QLatin1String("empty department")) {
            const StaffMember m =
                f.member(QStringLiteral("Otieno"), [](StaffMember& s) { s.employee_id = QStringLiteral("EMP-0100"); });
            runEditor(f, &m, [&](StaffMemberEditor* d) {
                seen << editorField<QComboBox>(d, "StaffDepartment")->currentText();
                return save(d);
            });
            seen << storedMember(f, m.id).department;
        } else if (scenario == QLatin1String("blood")) {
            const StaffMember m =
                f.member(QStringLiteral("Otieno"), [](StaffMember& s) { s.blood_group = QStringLiteral("ab+"); });
            runEditor(f, &m, [&](StaffMemberEditor* d) -> QPushButton* {
                seen << editorField<QComboBox>(d, "StaffBloodGroup")->currentText();
                return nullptr;
            });
            const StaffMember upper =
                f.member(QStringLiteral("Akinyi"), [](StaffMember& s) { s.blood_group = QStringLiteral("AB+"); });
            runEditor(f, &upper, [&](StaffMemberEditor* d) -> QPushButton* {
                seen << editorField<QComboBox>(d, "StaffBloodGroup")->currentText();
                return nullptr;
            });
        } else if (scenario == QLatin1String("dates")) {
            // Opens the editor on the member, notes both dates as ISO text and cancels, so the
            // stored values aren't changed.
            const auto dates = [&](const StaffMember& m) {
                runEditor(f, &m, [&](StaffMemberEditor* d) -> QPushButton* {
                    seen << editorField<QDateEdit>(d, "StaffJoinDate")->date().toString(Qt::ISODate)
                         << editorField<QDateEdit>(d, "StaffCardExpiry")->date().toString(Qt::ISODate);
                    return nullptr;
                });
            };
            dates(f.member(QStringLiteral("Otieno"), [](StaffMember& s) {
                s.join_date = QStringLiteral("10/03/2025");
                s.card_expiry_date = QStringLiteral("2027-02-30");
            }));
            dates(f.member(QStringLiteral("Akinyi"), [](StaffMember& s) {
                s.join_date = QStringLiteral("2025-01-31");
                s.card_expiry_date = QStringLiteral("2027-05-01");
            }));
        } else if (scenario == QLatin1String("photo")) {
            QImage image(40, 50, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            const QString photo = CredentialCardRenderer::encodePassportPhoto(image);
            const StaffMember m = f.member(QStringLiteral("Otieno"), [&](StaffMember& s) { s.photo_base64 = photo; });
            runEditor(f, &m, [&](StaffMemberEditor* d) {
                editorButtonNamed(d, QStringLiteral("  Remove Photo"))->click();
                // With the picture gone the preview falls back to its placeholder text, which
                // shows that the button worked in the dialog even though the stored photo is kept.
                seen << editorField<QLabel>(d, "StaffPhotoPreview")->text();
                return save(d);
            });
            // The whole encoded text is compared, so a photo encoded again to something different
            // would count as lost.
            seen << (storedMember(f, m.id).photo_base64 == photo ? "kept" : "lost");
        } else if (scenario == QLatin1String("empty id")) {
            runEditor(f, nullptr, [&](StaffMemberEditor* d) {
                setText(d, "StaffFullName", QStringLiteral("No Number"));
                // Clearing the field as a user would stops the proposal from coming back before
                // the save.
                setText(d, "StaffIdField", QString());
                return save(d);
            });
            seen << storedNamed(f, QStringLiteral("No Number")).employee_id;
            seen << QString::number(EmpNumberGenerator::loadConfig(&f.store()).nextSequence);
            // A numbered member does advance it.
            runEditor(f, nullptr, [&](StaffMemberEditor* d) {
                setText(d, "StaffFullName", QStringLiteral("Numbered"));
                // The Staff ID isn't touched this time, so the proposed number is the one saved.
                return save(d);
            });
            seen << storedNamed(f, QStringLiteral("Numbered")).employee_id
                 << QString::number(EmpNumberGenerator::loadConfig(&f.store()).nextSequence);
        } else if (scenario == QLatin1String("currency")) {
            const StaffMember m = f.member(QStringLiteral("Otieno"), [](StaffMember& s) {
                s.salary_currency = QStringLiteral("KES");
                s.employee_id = QStringLiteral("EMP-0100");
            });
            // The tenant's currency changes after the member was stored in KES. Saving the member
            // with no other edit is enough to bring it to UGX.
            TenantConfig config = f.store().tenantConfig();
            config.base_currency = QStringLiteral("UGX");
            QVERIFY(f.store().saveTenantConfig(config));
            // save fits the act parameter as it is, because this case changes no field before
            // pressing.
            runEditor(f, &m, save);
            seen << storedMember(f, m.id).salary_currency;
        } else if (scenario == QLatin1String("studio empty name")) {
            // No name is filled in, so the button's save is refused and the studio must not
            // follow. The button is the one that saves and then goes on to the card studio.
            const EditorRun run = runEditor(
                f, nullptr, [&](StaffMemberEditor* d) { return editorButtonNamed(d, QStringLiteral("AccentBtn")); });
            seen << (run.stayedOpen ? "open" : "closed") << run.dialogToasts.value(0)
                 << (run.studioOpened ? "studio" : "no studio");
        } else if (scenario == QLatin1String("studio")) {
            const EditorRun run = runEditor(f, nullptr, [&](StaffMemberEditor* d) {
                setText(d, "StaffFullName", QStringLiteral("Card Holder"));
                return editorButtonNamed(d, QStringLiteral("AccentBtn"));
            });
            // The editor has closed by now, so its success message is looked for on the page and
            // not among the dialog's toasts.
            seen << (run.studioOpened ? "studio" : "no studio") << f.toasts().value(0);
        } else if (scenario == QLatin1String("new role")) {
            saveNumbering(f, QStringLiteral("custom_pattern"), true);
            runEditor(f, nullptr, [&](StaffMemberEditor* d) -> QPushButton* {
                // The name prompt opens from inside the click below, so its answer has to be set
                // up first. The blanks around the name must be gone in the box and in the page's
                // list.
                f.whenShown<QInputDialog>([](QInputDialog* input) {
                    input->setTextValue(QStringLiteral("  Bakery Lead "));
                    input->accept();
                });
                editorButtonNamed(d, QStringLiteral("Create a new Role"))->click();
                seen << editorField<QComboBox>(d, "StaffRole")->currentText() << text(d, "StaffIdField")
                     << text(d, "StaffJobTitle");
                return nullptr;
            });
            int listed = 0;
            // Adds one for each entry with that exact text, so a role missing from the list gives
            // 0 and one listed twice gives 2.
            for (int i = 0; i < f.a().roleList()->count(); ++i)
                listed += f.a().roleList()->item(i)->text() == QLatin1String("Bakery Lead");
            seen << QString::number(listed);
        } else if (scenario == QLatin1String("new department")) {
            saveNumbering(f, QStringLiteral("custom_pattern"), true);
            runEditor(f, nullptr, [&](StaffMemberEditor* d) -> QPushButton* {
                f.whenShown<QInputDialog>([](QInputDialog* input) {
                    input->setTextValue(QStringLiteral("Bakery"));
                    input->accept();
                });
                // The department box moves to "Bakery", but the number noted next still has SAL,
                // so making a department must not renumber the member.
                editorButtonNamed(d, QStringLiteral("Create a new Department"))->click();
                seen << editorField<QComboBox>(d, "StaffDepartment")->currentText() << text(d, "StaffIdField");
                return nullptr;
            });
        }
        // One comparison covers all the branches. A scenario name without a branch leaves seen
        // empty and fails here.
        QCOMPARE(seen.join(u'|'), expected);
    }

    // Refusals keep the dialog open with what was typed, and store nothing.
    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("staffId");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("empty name") << "   "
                                    << ""
                                    << ""
                                    << QStringList{"Name is required", "Please enter the team member's full name."};
        // The blanks don't count: " 482 " has five characters but three once trimmed, one short of
        // the four required.
        QTest::newRow("PIN of 3") << "Otieno Two"
                                  << ""
                                  << " 482 "
                                  << QStringList{"PIN too short",
                                                 "Use at least 4 characters for the sign-in PIN or password."};
        // "  emp-0042 " is compared trimmed and without regard to case, so it collides with
        // EMP-0042. The message repeats the number as typed, less the blanks, and names its
        // holder.
        QTest::newRow("Staff ID held, other case and blanks")
            << "Otieno Two"
            << "  emp-0042 "
            << "" << QStringList{"Staff ID in use", "emp-0042 is already the Staff ID of Wanjiru Kamau."};
    }
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, staffId);
        QFETCH(QString, pin);
        QFETCH(QStringList, toast);
        StaffFixture f;
        QVERIFY(f.open());
        f.member(QStringLiteral("Wanjiru Kamau"), [](StaffMember& m) { m.employee_id = QStringLiteral("EMP-0042"); });
        // Counted after the first member is stored, so the comparison at the end shows that the
        // refused one was not added.
        const int before = f.store().getStaffMembers(StaffFixture::kTenant).size();
        const EditorRun run = runEditor(f, nullptr, [&](StaffMemberEditor* d) {
            d->findChild<QLineEdit*>(QStringLiteral("StaffFullName"))->setText(name);
            auto* id = d->findChild<QLineEdit*>(QStringLiteral("StaffIdField"));
            id->setText(staffId);
            // Sent for the rows with an empty Staff ID too, so the editor takes the field as
            // cleared by the user and not as waiting for a proposal.
            emit id->textEdited(staffId);
            d->findChild<QLineEdit*>(QStringLiteral("StaffPin"))->setText(pin);
            return editorButtonNamed(d, QStringLiteral("PrimaryBtn"));
        });
        QVERIFY(run.stayedOpen);
        QCOMPARE(run.dialogToasts, toast);
        // The name is still exactly as typed, blanks included, so the user can correct it without
        // starting again.
        QCOMPARE(run.nameKept, name);
        QCOMPARE(f.store().getStaffMembers(StaffFixture::kTenant).size(), before);
        QVERIFY(!run.studioOpened);
    }

    // Another write after the editor opened (the card studio, a sync) survives its save; a member
    // removed meanwhile stops it.
    void saveOverTheStoredMember()
    {
        StaffFixture f;
        QVERIFY(f.open());
        const StaffMember m = f.member(QStringLiteral("Otieno"), [](StaffMember& s) {
            s.employee_id = QStringLiteral("EMP-0100");
            s.card_serial = QStringLiteral("ZSN-26-AAAAAA");
        });
        // The editor is handed the copy made above, with serial ZSN-26-AAAAAA. While it is open
        // the store moves on to BBBBBB, version 3, revoked. If the save wrote that old copy back,
        // it would undo all three; only what the form edits may change.
        runEditor(f, &m, [&](StaffMemberEditor* d) {
            StaffMember meanwhile = storedMember(f, m.id);
            meanwhile.card_serial = QStringLiteral("ZSN-26-BBBBBB");
            meanwhile.card_version = 3;
            meanwhile.card_revoked = true;
            f.store().upsertStaffMember(meanwhile, false);
            // The blanks are there to be trimmed: the stored number has none.
            d->findChild<QLineEdit*>(QStringLiteral("StaffPhone"))->setText(QStringLiteral(" +254 700 000 111 "));
            return editorButtonNamed(d, QStringLiteral("PrimaryBtn"));
        });
        const StaffMember after = storedMember(f, m.id);
        QCOMPARE(after.card_serial, QStringLiteral("ZSN-26-BBBBBB"));
        QCOMPARE(after.card_version, 3);
        QVERIFY(after.card_revoked);
        QCOMPARE(after.phone, QStringLiteral("+254 700 000 111"));
        QCOMPARE(f.toasts(), (QStringList{"Profile updated", "Otieno · EMP-0100"}));

        // Emptied so that value(0) below is the first toast of the second run.
        f.clearToasts();
        const EditorRun gone = runEditor(f, &m, [&](StaffMemberEditor* d) {
            // Removed while the editor is open on it. The save has to close the dialog with a
            // notice and must not bring the member back, which the last check confirms.
            f.store().deleteStaffMember(StaffFixture::kTenant, m.id);
            return editorButtonNamed(d, QStringLiteral("PrimaryBtn"));
        });
        QVERIFY(!gone.stayedOpen);
        QCOMPARE(f.toasts().value(0), QStringLiteral("Record changed"));
        QVERIFY(!f.store().findStaffMember(StaffFixture::kTenant, m.id, nullptr));
    }

    // The typed PIN reaches neither the outbox, the audit log nor the synced form; the stored
    // hash verifies it.
    void pinNeverLeavesTheStore()
    {
        StaffFixture f;
        QVERIFY(f.open());
        runEditor(f, nullptr, [&](StaffMemberEditor* d) {
            d->findChild<QLineEdit*>(QStringLiteral("StaffFullName"))->setText(QStringLiteral("Pin Holder"));
            // Typed with blanks around it; the check against plain "4821" below then shows that
            // they were trimmed before hashing.
            d->findChild<QLineEdit*>(QStringLiteral("StaffPin"))->setText(QStringLiteral(" 4821 "));
            return editorButtonNamed(d, QStringLiteral("PrimaryBtn"));
        });
        const StaffMember m = storedNamed(f, QStringLiteral("Pin Holder"));
        // If the save had failed, the checks below would run on an empty member and mean nothing.
        QVERIFY(!m.id.isEmpty());
        QVERIFY(VaultCore::verifyStaffCredential(QStringLiteral("4821"), m.login_pin_hash));
        QVERIFY(!m.login_pin_hash.contains(QLatin1String("4821")));
        QVERIFY(m.login_password.isEmpty());
        // The payload checks pass on an empty outbox as well, so this notes that an entry for the
        // member was really queued.
        bool queued = false;
        for (const SyncOutboxEntry& e : f.store().getOutboxEntries(StaffFixture::kTenant, false)) {
            QVERIFY2(!e.payload.contains(QLatin1String("4821")), qPrintable(e.payload));
            queued = queued || e.entity_id == m.id;
        }
        QVERIFY(queued);
        for (const SecurityAuditEvent& e : f.store().getSecurityAuditLog(StaffFixture::kTenant, 500))
            QVERIFY(!e.summary.contains(QLatin1String("4821")));
        // The form that is synced is checked directly too, whatever the outbox happens to hold.
        QVERIFY(!QJsonDocument(m.toSyncJson()).toJson().contains("4821"));
    }

    // The store refusing the member: "Not saved", the dialog keeps its input, no studio.
    void refusedSaveShowsNotSaved()
    {
        StaffFixture f;
        QVERIFY(f.open());
        f.page();
        // The trigger makes SQLite refuse each insert into the staff table, which stands in for a
        // write that fails. It is added after the page is up, and the dialog has to show its own
        // message and not the "disk full" raised here.
        QVERIFY(RawSqlite(f.dbPath())
                    .exec(QStringLiteral("CREATE TRIGGER refuse_staff BEFORE INSERT ON staff_members BEGIN SELECT "
                                         "RAISE(ABORT, 'disk full'); END;")));
        const EditorRun run = runEditor(f, nullptr, [&](StaffMemberEditor* d) {
            d->findChild<QLineEdit*>(QStringLiteral("StaffFullName"))->setText(QStringLiteral("Refused Person"));
            // This button would open the studio after a save, so the same run also shows that a
            // failed save stops there.
            return editorButtonNamed(d, QStringLiteral("AccentBtn"));
        });
        QVERIFY(run.stayedOpen);
        QCOMPARE(run.dialogToasts, (QStringList{"Not saved", "The change could not be stored."}));
        QCOMPARE(run.nameKept, QStringLiteral("Refused Person"));
        QVERIFY(!run.studioOpened);
        // No row may remain from the attempt.
        QVERIFY(storedNamed(f, QStringLiteral("Refused Person")).id.isEmpty());
    }

    // Remove asks first; No keeps the editor open, Yes removes the member and closes it.
    void removeMember()
    {
        StaffFixture f;
        QVERIFY(f.open());
        const StaffMember m = f.member(QStringLiteral("Otieno"));
        QString question;
        // The answer is set up before each run because the question comes up within the press.
        // This first one also notes the title and text for the comparison below.
        answerMessageBox(&f.page(), QStringLiteral("RemoveMemberQuestion"), QMessageBox::No,
                         [&](QMessageBox* box) { question = box->windowTitle() + u'|' + box->text(); });
        const EditorRun kept = runEditor(
            f, &m, [&](StaffMemberEditor* d) { return editorButtonNamed(d, QStringLiteral("  Delete Member")); });
        QCOMPARE(question, QStringLiteral("Remove Team Member|Remove Otieno from your team directory?"));
        // After No the editor is still there with the member in it; runEditor() then closes it, so
        // the second run can open a fresh one.
        QVERIFY(kept.stayedOpen);
        QVERIFY(f.store().findStaffMember(StaffFixture::kTenant, m.id, nullptr));
        answerMessageBox(&f.page(), QStringLiteral("RemoveMemberQuestion"), QMessageBox::Yes, nullptr);
        const EditorRun removed = runEditor(
            f, &m, [&](StaffMemberEditor* d) { return editorButtonNamed(d, QStringLiteral("  Delete Member")); });
        QVERIFY(!removed.stayedOpen);
        QVERIFY(!f.store().findStaffMember(StaffFixture::kTenant, m.id, nullptr));
        // The toasts weren't cleared between the two runs, so this also shows that answering No
        // left none.
        QCOMPARE(f.toasts(), (QStringList{"Team member removed", "Otieno"}));
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a .cpp file and
// not in a header.
ZUVENIKA_TEST_MAIN(TstStaffEditor)
#include "tst_staffeditor.moc"
