// The first-launch wizard: what Finish, Skip and Escape store, the steps it has with and without
// the device managers, the checks before anything is written, the translation pass, and a
// manager's Finish storing only what that role may change. ZUVENIKA_SHOTS_OUT names a folder for
// pictures of each step.
#include "StoreFixture.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "dialogs/FirstLaunchWizardDialog.h"
#include "services/BusinessModuleCatalog.h"
#include "services/fiscal/FiscalDeviceManager.h"
#include "services/hardware/HardwareManager.h"
#include "store/VaultCore.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/staff/StaffMember.h"
#include "ui/widgets/ModernToggle.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The store is opened under this id, and the tenant, the owner and the manager are saved with it.
// They have to agree, or the records would belong to another tenant than the open one.
const QString kTenant = QStringLiteral("tenant-wizard-1");

// Members are destroyed in reverse order, and that order matters: the fiscal manager holds a
// pointer to the hardware manager, and both hold one to the store. Keep files first and fiscal
// last.
struct Shop
{
    // The clock is fixed at 2026-03-10 06:00 UTC, so a run does not depend on the day it is made.
    StoreFixture files{QDateTime(QDate(2026, 3, 10), QTime(6, 0), Qt::UTC)};
    std::unique_ptr<HardwareManager> hardware;
    std::unique_ptr<FiscalDeviceManager> fiscal;

    // Has to succeed before the other methods are used. With managers false both pointers stay
    // null, which is how the wizard is told that there are no devices to set up.
    bool open(bool managers)
    {
        if (!files.openAs(kTenant))
            return false;
        TenantConfig t;
        t.id = kTenant;
        t.name = QStringLiteral("Registered Name");
        UserProfile owner;
        owner.id = QStringLiteral("user-1");
        owner.tenant_id = kTenant;
        owner.role = QStringLiteral("owner");
        if (managers) {
            hardware = std::make_unique<HardwareManager>(&db());
            // The hardware manager must exist by now, since its address is passed on here.
            fiscal = std::make_unique<FiscalDeviceManager>(&db(), nullptr, hardware.get());
        }
        // The saves run in this order and stop at the first that fails, so a false result can
        // leave the later ones undone.
        return db().saveTenantConfig(t) && db().saveUserProfile(owner) && db().ensureDefaultRolesAndDepartments(kTenant);
    }
    VaultCore& db() { return files.store(); }
    VaultDatabase& whole() { return files.whole(); }
    // The wizard gets plain pointers into this shop, so it must be gone before the shop is. The
    // tests declare the shop first and the wizard after it, which gives that order.
    std::unique_ptr<FirstLaunchWizardDialog> wizard()
    {
        auto w = std::make_unique<FirstLaunchWizardDialog>(&whole(), fiscal.get(), hardware.get());
        return w;
    }
    // Stores a manager and makes that person the operator. Call it after open(), and before
    // wizard() when the wizard should open with the manager's rights.
    bool operateAsManager()
    {
        StaffMember m;
        m.id = VaultCore::newUuid();
        m.tenant_id = kTenant;
        m.name = QStringLiteral("Grace Njeri");
        m.employee_id = QStringLiteral("EMP-0007");
        m.role_name = QStringLiteral("General Manager");
        m.login_password = QStringLiteral("1357");
        if (!db().upsertStaffMember(m, false))
            return false;
        // Switched only once the member is stored, so the active id never points to a record that
        // failed to save.
        db().setActiveOperatorStaffId(m.id);
        return true;
    }
};

// Chooses by the item's data, such as "TZ" or "sw", because the visible texts may change with the
// language. findData gives -1 for an unknown value. A failed check marks the test as failed but
// returns from this helper only.
void pick(QComboBox* box, const QString& value)
{
    const int at = box->findData(value);
    QVERIFY2(at >= 0, qPrintable(value));
    box->setCurrentIndex(at);
}

// Finds a widget by type and object name together. The result is null when either does not match,
// for example when a QComboBox is asked for under the name of a line edit.
template <typename T>
T* child(QWidget& w, const char* name)
{
    return w.findChild<T*>(QString::fromLatin1(name));
}

} // namespace

// Most tests fill the fields by object name and then call goNext() or finish() directly, without
// showing the window. It is shown where visibility, keys or the layout are what is tested.
class TstFirstLaunchWizard : public QObject
{
    Q_OBJECT

private slots:
    void stepsFollowTheManagers_data()
    {
        QTest::addColumn<bool>("managers");
        QTest::newRow("no managers") << false;
        QTest::newRow("both managers") << true;
    }
    void stepsFollowTheManagers()
    {
        QFETCH(bool, managers);
        Shop s;
        QVERIFY(s.open(managers));
        auto w = s.wizard();
        // Both managers are given or neither is; one without the other is not covered here.
        QCOMPARE(w->hasStep(FirstLaunchWizardDialog::DevicesStep), managers);
        QCOMPARE(child<QLineEdit>(*w, "WizardName")->text(), QStringLiteral("Registered Name")); // from the registration
    }

    void finishStoresTheChoices()
    {
        Shop s;
        QVERIFY(s.open(false));
        auto w = s.wizard();
        QSignalSpy applied(w.get(), &FirstLaunchWizardDialog::customizationApplied);
        // Filled in while the signal is being sent. After finish() has returned, the marker would
        // be there whichever came first, so the order can be seen from inside the slot alone.
        bool markerWhenApplied = false;
        connect(w.get(), &FirstLaunchWizardDialog::customizationApplied, this, [&] {
            markerWhenApplied = s.db().getSecret("first_launch_wizard_completed") == QLatin1String("true");
        });
        child<QLineEdit>(*w, "WizardName")->setText("Duka Bora");
        pick(child<QComboBox>(*w, "WizardCountry"), "TZ");
        // The currency was not touched: choosing Tanzania has to bring TZS with it.
        QCOMPARE(child<QComboBox>(*w, "WizardCurrency")->currentData().toString(), QStringLiteral("TZS"));
        child<QLineEdit>(*w, "WizardPhone")->setText("0754 000 111");
        child<QLineEdit>(*w, "WizardTaxId")->setText("100-200-300");
        pick(child<QComboBox>(*w, "WizardLanguage"), "sw");
        // The toggles are named after the pack ids, so the name is built from the catalogue and
        // not written out.
        const QString other = BusinessModuleCatalog::allPacks().at(1).id;
        child<ModernToggle>(*w, qPrintable("WizardPack_" + other))->setChecked(true);
        child<QRadioButton>(*w, "WizardDark")->setChecked(true);
        QVERIFY(w->finish());
        QCOMPARE(applied.count(), 1);
        // Whoever listens to the signal may already rely on the marker, so it must be stored
        // before the signal goes out.
        QVERIFY(markerWhenApplied);
        const TenantConfig t = s.db().tenantConfig();
        QCOMPARE(t.name, QStringLiteral("Duka Bora"));
        QCOMPARE(t.country_code, QStringLiteral("TZ"));
        QCOMPARE(t.base_currency, QStringLiteral("TZS"));
        QCOMPARE(t.phone, QStringLiteral("0754 000 111"));
        // The country is kept twice: as the code "TZ" in the tenant's settings and as the name
        // "Tanzania" here. Both have to change together.
        QCOMPARE(s.db().getSecret("business_country"), QStringLiteral("Tanzania"));
        QCOMPARE(s.db().getSecret("app_language"), QStringLiteral("sw"));
        QCOMPARE(s.db().getSecret("business_tax_id"), QStringLiteral("100-200-300"));
        QVERIFY(BusinessModuleCatalog::isPackActive(&s.db(), other));
        QCOMPARE(s.db().getSecret("dark_mode"), QStringLiteral("true"));
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }

    // The country's dialling code stands before a local number only: a number written with its
    // code (as registration stores it) shows it once.
    void phoneShowsItsCodeOnce_data()
    {
        QTest::addColumn<QString>("stored");
        // An empty value leaves the stored number in the field as it is.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("codeShown");
        QTest::newRow("stored with its code") << "+254 700 111 222" << "" << false;
        QTest::newRow("stored local") << "0700 111 222" << "" << true;
        // Kenya is the chosen country, yet +255 hides the +254 label as well: a number that brings
        // any code of its own gets none in front.
        QTest::newRow("code typed over a local one") << "0700 111 222" << "+255 754 000 111" << false;
        QTest::newRow("local typed over one with its code") << "+254 700 111 222" << "0754 000 111" << true;
    }
    void phoneShowsItsCodeOnce()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, codeShown);
        Shop s;
        QVERIFY(s.open(false));
        TenantConfig t = s.db().tenantConfig();
        t.phone = stored;
        // Stored before the wizard is made, because the wizard fills its phone field from the
        // tenant's settings.
        QVERIFY(s.db().saveTenantConfig(t));
        auto w = s.wizard();
        // The label is searched by its text further down, so the country must be Kenya for "+254"
        // to be found.
        pick(child<QComboBox>(*w, "WizardCountry"), "KE");
        auto* phone = child<QLineEdit>(*w, "WizardPhone");
        // The number appears just as it was stored; a code in it is not cut off.
        QCOMPARE(phone->text(), stored);
        if (!typed.isEmpty())
            phone->setText(typed);
        // isVisible() is false for any child of a window that is not shown, so without this the
        // rows that expect the code could not pass.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QLabel* code = nullptr;
        for (const QLabel* l : w->findChildren<QLabel*>())
            if (l->text() == QLatin1String("+254"))
                code = l;
        // The label must exist in both cases. A hidden one is still found, so a missing label is
        // not mistaken for a hidden one.
        QVERIFY(code);
        QCOMPARE(code->isVisible(), codeShown);
    }

    void skipAndEscape_data()
    {
        QTest::addColumn<bool>("skip");
        QTest::newRow("skip") << true;
        QTest::newRow("escape") << false;
    }
    void skipAndEscape()
    {
        QFETCH(bool, skip);
        Shop s;
        QVERIFY(s.open(false));
        auto w = s.wizard();
        QSignalSpy applied(w.get(), &FirstLaunchWizardDialog::customizationApplied);
        // An edit that must be thrown away, whichever way the wizard is left.
        child<QLineEdit>(*w, "WizardName")->setText("Not Kept");
        w->show();
        if (skip)
            child<QPushButton>(*w, "WizardSkip")->click();
        else
            QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QCOMPARE(applied.count(), 0);
        QCOMPARE(s.db().tenantConfig().name, QStringLiteral("Registered Name"));
        // Skip marks the wizard as done; Escape leaves no marker. A null QString equals an empty
        // one, so the escape row passes when nothing is stored.
        QCOMPARE(s.db().getSecret("first_launch_wizard_completed"), skip ? QStringLiteral("true") : QString());
        // The look was not written either, not even with its default.
        QVERIFY(s.db().getSecret("dark_mode").isEmpty());
    }

    void emptyNameKeepsTheStep()
    {
        Shop s;
        QVERIFY(s.open(false));
        auto w = s.wizard();
        QSignalSpy applied(w.get(), &FirstLaunchWizardDialog::customizationApplied);
        // Blanks alone count as an empty name.
        child<QLineEdit>(*w, "WizardName")->setText("   ");
        w->goNext();
        QCOMPARE(w->currentStep(), FirstLaunchWizardDialog::BusinessStep);
        w->goNext(); // still refused
        // finish() makes the same check as goNext(), so it is no way round the empty name.
        QVERIFY(!w->finish());
        QCOMPARE(w->currentStep(), FirstLaunchWizardDialog::BusinessStep);
        // The wizard is never shown in this test, so isVisible() would be false for the label in
        // any case. isHidden() tells whether the label itself was hidden.
        QVERIFY(!child<QLabel>(*w, "WizardError")->isHidden());
        QCOMPARE(applied.count(), 0);
        QVERIFY(s.db().getSecret("first_launch_wizard_completed").isEmpty());
    }

    void devicesStepChecksItsChoices_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<bool>("signing");
        QTest::addColumn<QString>("environment"); // empty: none chosen
        QTest::addColumn<bool>("stored");
        // An address with the http scheme is refused; signing is off, so the printer is the one
        // thing wrong.
        QTest::newRow("bad printer address") << "http://printer" << false << "" << false;
        // The printer is acceptable here, so the refusal comes from the missing environment.
        QTest::newRow("signing without an environment") << "auto" << true << "" << false;
        QTest::newRow("printer and sandbox") << "127.0.0.1:9101" << true << "sandbox" << true;
    }
    void devicesStepChecksItsChoices()
    {
        QFETCH(QString, printer);
        QFETCH(bool, signing);
        QFETCH(QString, environment);
        QFETCH(bool, stored);
        Shop s;
        QVERIFY(s.open(true));
        auto w = s.wizard();
        // The box is editable: the text is typed in and need not be one of its items.
        child<QComboBox>(*w, "WizardReceiptPrinter")->setEditText(printer);
        child<ModernToggle>(*w, "WizardFiscalOn")->setChecked(signing);
        if (!environment.isEmpty())
            pick(child<QComboBox>(*w, "WizardFiscalEnvironment"), environment);
        // Switching signing on does not choose an environment by itself. The index stays at -1
        // until someone picks one, so sandbox or live is never taken by default.
        QCOMPARE(child<QComboBox>(*w, "WizardFiscalEnvironment")->currentIndex() >= 0, !environment.isEmpty());
        QCOMPARE(w->finish(), stored);
        QCOMPARE(s.db().getSecret("first_launch_wizard_completed") == QLatin1String("true"), stored);
        if (!stored) {
            // finish() was called without moving through the steps, so the wizard itself has to go
            // to the step whose choice it refused.
            QCOMPARE(w->currentStep(), FirstLaunchWizardDialog::DevicesStep);
            return;
        }
        QCOMPARE(s.hardware->loadConfig().receipt_printer_uri, QStringLiteral("tcp://127.0.0.1:9101"));
        QVERIFY(s.fiscal->loadConfig().enabled);
        QCOMPARE(s.fiscal->loadConfig().environment, environment);
    }

    // The language pass runs over the whole wizard: a right-to-left language turns it, and English
    // brings it back with its English texts.
    void languageTranslatesTheWizard()
    {
        Shop s;
        QVERIFY(s.open(false));
        auto w = s.wizard();
        auto* next = w->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"));
        QCOMPARE(w->layoutDirection(), Qt::LeftToRight);
        // The pass runs as soon as the language is picked, before anything is stored.
        pick(child<QComboBox>(*w, "WizardLanguage"), "ar");
        QCOMPARE(w->layoutDirection(), Qt::RightToLeft);
        pick(child<QComboBox>(*w, "WizardLanguage"), "en");
        QCOMPARE(w->layoutDirection(), Qt::LeftToRight);
        // The text is checked besides the direction: it has to come back from the kept English
        // source and not from the Arabic one on screen.
        QCOMPARE(next->text(), QStringLiteral("Next"));
    }

    // Kiswahili reaches every text of the wizard's own on every step; what stays English is data
    // (the country's tax label, the dialling code, step numbers, names of packs and devices).
    void kiswahiliTranslatesEveryStep()
    {
        Shop s;
        QVERIFY(s.open(true));
        auto w = s.wizard();
        // Fixes the country, since the texts "KRA PIN" and "+254" exempted below depend on it.
        pick(child<QComboBox>(*w, "WizardCountry"), "KE");
        pick(child<QComboBox>(*w, "WizardLanguage"), "sw");
        const QStringList data = {"KRA PIN", "+254", "<a href=\"terms\">Terms</a>"};
        QStringList english;
        QStringList swahili;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            // This property holds the English text a widget had before translation. Widgets
            // without it were not reached by the pass and are skipped here.
            const QString source = c->property("zs_orig_text").toString();
            // Pack names are data, so the widgets that carry them are left out altogether.
            if (source.isEmpty() || c->property("packId").isValid() || c->objectName().startsWith("WizardPack"))
                continue;
            const auto* label = qobject_cast<QLabel*>(c);
            // A widget with the property is taken to be a label or a button; if the pass comes to
            // cover another kind, this line needs a case for it.
            const QString shown = label ? label->text() : qobject_cast<QAbstractButton*>(c)->text();
            // A text equal to its source was not translated. It counts against the wizard unless
            // it is listed as data, is a step line or holds a spaced dash, as names with a
            // description do.
            if (shown != source)
                swahili << shown;
            else if (!data.contains(source) && !source.startsWith("Step ") && !source.contains(" — "))
                english << source;
        }
        // On failure the message lists the texts still in English, so the missing entries can be
        // read from the log.
        QVERIFY2(english.isEmpty(), qPrintable(english.join(" | ")));
        // The check above would also pass if no widget carried the property at all. These known
        // words prove that the pass did run.
        for (const char* t : {"Biashara Yako", "Jina la biashara", "Lugha", "Ruka", "Endelea", "Printa ya risiti",
                              "Mwonekano", "Moduli za Biashara"})
            QVERIFY2(swahili.contains(QString::fromUtf8(t)), t);
        // What the pass does not reach is set by the wizard itself.
        QCOMPARE(child<QRadioButton>(*w, "WizardLight")->text(), QStringLiteral("Mwanga"));
        QCOMPARE(child<ModernToggle>(*w, "WizardFiscalOn")->text(),
                 QStringLiteral("Saini nyaraka kwa kifaa au huduma ya kodi"));
        const auto* step = w->findChild<QLabel*>(QStringLiteral("Eyebrow"));
        // Four steps, because this shop has both managers and so the devices step too.
        QCOMPARE(step->text(), QStringLiteral("Hatua 1 kati ya 4"));
        pick(child<QComboBox>(*w, "WizardLanguage"), "en");
        for (QWidget* c : w->findChildren<QLabel*>()) {
            // Back in English, each label must show its kept source again; a pass that took the
            // Swahili text for the source would fail here.
            const QString source = c->property("zs_orig_text").toString();
            if (!source.isEmpty() && c != step) // the wizard sets the step line itself
                QCOMPARE(static_cast<QLabel*>(c)->text(), source);
        }
        QCOMPARE(child<QPushButton>(*w, "WizardSkip")->text(), QStringLiteral("Skip"));
        QCOMPARE(child<QRadioButton>(*w, "WizardLight")->text(), QStringLiteral("Light"));
        QCOMPARE(step->text(), QStringLiteral("Step 1 of 4"));
    }

    // Opened by a manager, the steps follow the manager's keys: the business and the look stay as
    // they are, the modules (view-only for the role) too; the marker is stored.
    void managerStoresOnlyWhatTheRoleMayChange()
    {
        Shop s;
        QVERIFY(s.open(true));
        // Comes before the wizard is built, because the fields are expected to be locked from the
        // start.
        QVERIFY(s.operateAsManager());
        auto w = s.wizard();
        QVERIFY(!child<QLineEdit>(*w, "WizardName")->isEnabled());
        // setText() works on a disabled field too, so finish() has to check the right itself and
        // cannot lean on the field being locked.
        child<QLineEdit>(*w, "WizardName")->setText("Changed By Manager");
        child<QRadioButton>(*w, "WizardDark")->setChecked(true);
        child<QComboBox>(*w, "WizardReceiptPrinter")->setEditText("10.1.1.1");
        // Leaving out what the role may not change is no failure: finish() still returns true and
        // stores the rest.
        QVERIFY(w->finish());
        QCOMPARE(s.db().tenantConfig().name, QStringLiteral("Registered Name"));
        QCOMPARE(s.hardware->loadConfig().receipt_printer_uri, QStringLiteral("tcp://10.1.1.1:9100"));
        QCOMPARE(s.db().getSecret("first_launch_wizard_completed"), QStringLiteral("true"));
    }

    void stepsShowWhole_data()
    {
        QTest::addColumn<QSize>("size");
        // The two sizes differ in height alone, so the second row shows whether the steps still
        // fit with 60 pixels less.
        QTest::newRow("default") << QSize(760, 620);
        QTest::newRow("small screen") << QSize(760, 560);
    }
    void stepsShowWhole()
    {
        QFETCH(QSize, size);
        // The style sets fonts and spacing, so it is applied before the wizard is built and
        // measured.
        Theme::apply(*qApp, false);
        Shop s;
        QVERIFY(s.open(true));
        auto w = s.wizard();
        w->resize(size);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The count is fixed at 4 and holds because the shop was opened with both managers;
        // without the devices step it would have to be lower.
        for (int step = 0; step < 4; ++step) {
            // Lets the layout of the new step settle; measured at once, the controls could still
            // have their old places.
            QCoreApplication::processEvents();
            // An empty name means that no control is cut off; otherwise the failure shows which
            // one it was.
            QCOMPARE(firstCutControl(w.get()), QString());
            // Steps are numbered from 1 in the file name: the first at the default size is
            // wizard_step1_760x620.png. When no pictures are asked for, the call has to return
            // true for the test to pass.
            QVERIFY(saveShotIfAsked(grabAsShown(w.get()),
                                    QStringLiteral("wizard_step%1_%2x%3.png").arg(step + 1).arg(size.width()).arg(size.height())));
            // Also runs after the last step, when nothing more is checked.
            w->goNext();
        }
    }
};

// The included moc file below belongs to the class in this .cpp and must come after its
// declaration.
ZUVENIKA_TEST_MAIN(TstFirstLaunchWizard)
#include "tst_firstlaunchwizard.moc"
