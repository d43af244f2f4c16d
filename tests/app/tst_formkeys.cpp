// Enter and Escape as a user presses them, at the window: in every form Enter runs the form's own
// action once and opens no link; no other button takes Enter; Escape closes only what is on top.
#include "TestRegistry.h"
#include "RecordingUrlHandler.h"
#include "ScopedLoopbackOnly.h"
#include "SignInFixture.h"

#include "app/EmailVerificationDialog.h"
#include "app/PasswordResetDialog.h"
#include "store/engine/CryptoVault.h"
#include "ui/overlays/AboutOverlay.h"
#include "ui/overlays/LockOverlay.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/SmoothStackedWidget.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <map>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;

// Opens one form at a time on a real window, sends it a real key press and then counts what
// happened. openForm() does the setup for all the tests: it fills the form, prepares the server's
// reply, and hands back the fields, the action buttons and two callbacks, one counting runs and
// one telling when a run is over. The tests choose a field or scene by name, press the key at
// window level, wait, and compare the counts. The fixture behind the windows is new for every data
// row and must outlive them.
const QString kPin = QStringLiteral("2580");

// The text must match exactly, leading spaces included, so "Sign In" does not find the button
// labelled "  Sign In". With no match the result is null, and callers that click it directly rely
// on the label being right.
QPushButton* formButton(QWidget* root, const QString& text)
{
    for (auto* b : root->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Focus checks and key presses need a window that is both exposed and active, so this waits for
// each in turn and returns false if either wait times out.
bool showAndActivate(QWidget* window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Finds toasts by the object name of their frame and then by the exact title on a label inside, so
// a change to either text makes this return false.
bool hasLinkRefusalToast(QWidget* window)
{
    for (QFrame* f : window->findChildren<QFrame*>("FloatingToastCard"))
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->text() == QLatin1String("Link Not Opened"))
                return true;
    return false;
}

} // namespace

class TstFormKeys : public QObject
{
    Q_OBJECT

    static inline QString pinHash; // hashed once: the hash is slow on purpose
    // Created in init() and dropped in cleanup(), which Qt Test runs around every data row, so
    // replies set for one row do not carry over to the next.
    std::unique_ptr<SignInFixture> f;

    // One form on its window, filled so that its action goes through: the windows it needs, its
    // fields by name, how many times its action has run, and when that run is over.
    struct OpenForm
    {
        // Members are destroyed in reverse order, so the dialog goes before the sign-in window it
        // was opened on. Swapping the two would let the parent window delete the dialog first and
        // the pointer here delete it again.
        std::unique_ptr<AuthWindow> auth;
        std::unique_ptr<QDialog> dialog;
        std::unique_ptr<QWidget> lockHost;
        // Set only for the "unlock" form. It is a plain pointer to an overlay built on lockHost,
        // so it must not be used once lockHost is gone.
        LockOverlay* lock = nullptr;
        QWidget* window = nullptr; // the window the keys go to
        std::map<QString, QWidget*> fields;
        QList<QPushButton*> actions;
        // Both callbacks capture raw pointers or references to the windows and the server, so they
        // may be called only while this struct and the fixture are alive.
        std::function<int()> runs;
        std::function<bool()> settled;
    };

    // Returns false for an unknown form name or when a window does not become active. The four
    // forms that talk to the server get an error reply on purpose: the form then stays open after
    // its action, so a second run would still be possible and would be counted.
    bool openForm(const QString& form, OpenForm& o)
    {
        LoopbackHttpServer& cloud = f->server();
        if (form == "unlock") {
            // The hash has to be stored before Enter is pressed, because the PIN typed below is
            // checked against it.
            if (!f->store().setSecret("vault_pin_hash", pinHash))
                return false;
            o.lockHost = std::make_unique<QWidget>();
            o.lockHost->resize(900, 600);
            o.lock = new LockOverlay(&f->whole(), o.lockHost.get());
            o.window = o.lockHost.get();
            if (!showAndActivate(o.window))
                return false;
            o.lock->lockNow();
            auto* pin = o.lock->findChild<QLineEdit*>();
            pin->setText(kPin);
            o.fields = {{"PIN", pin}};
            o.actions = {formButton(o.lock, "  Unlock Workspace")};
            // The counter is shared by the signal handler and the callbacks, all of which live on
            // after this function returns, so it cannot be a local variable.
            auto unlocked = std::make_shared<int>(0);
            connect(o.lock, &LockOverlay::lockedChanged, o.lock, [unlocked](bool locked) { *unlocked += locked ? 0 : 1; });
            // A second run after the unlock checks the emptied field and shows a wrong-PIN error.
            o.runs = [unlocked, lock = o.lock] {
                // A visible label styled with #EF4444 counts as one more run. One unlock alone
                // gives 1; an unlock followed by a check of the emptied field gives 1 + 1 = 2, and
                // the test fails.
                int errors = 0;
                for (QLabel* l : lock->findChildren<QLabel*>())
                    errors += l->styleSheet().contains("#EF4444") && l->isVisibleTo(lock) ? 1 : 0;
                return *unlocked + errors;
            };
            o.settled = [unlocked] { return *unlocked > 0; };
            return true;
        }

        o.auth = std::make_unique<AuthWindow>(&f->whole(), &f->api());
        AuthWindow* w = o.auth.get();
        if (form == "sign in") {
            cloud.setReply("/auth/login", Reply::json(401, QJsonObject{{"message", "Invalid email or password."}}));
            w->loginIdentifierEdit->setText(SignInFixture::kOwnerEmail);
            w->loginPasswordEdit->setText("wrong password");
            // A hidden field cannot take the focus, and the server address is one of the fields
            // the test presses Enter in.
            w->serverPanel->show();
            o.window = w;
            o.fields = {{"e-mail or staff ID", w->loginIdentifierEdit},
                        {"password", w->loginPasswordEdit},
                        {"server address", w->serverUrlEdit}};
            o.actions = {formButton(w, "  Sign In")};
            o.runs = [&cloud] { return cloud.requestCount("/auth/login"); };
            // The request count rises as soon as the server is reached, before the window has
            // dealt with the reply. Waiting for the stack to be enabled as well means the focus is
            // checked on a form that is usable again.
            o.settled = [&cloud, w] { return cloud.requestCount("/auth/login") > 0 && w->tabStack->isEnabled(); };
            return showAndActivate(w);
        }
        if (form == "register") {
            cloud.setReply("/auth/register", Reply::json(422, QJsonObject{{"message", "Email already taken"}}));
            // Comes before any field of the registration page is touched, since the lines below
            // use those fields directly.
            w->ensureRegistrationPage();
            w->tabBar->setCurrentIndex(1);
            // Naming the base class calls the plain QStackedWidget switch, so the page is current
            // at once and its fields can take the focus.
            w->tabStack->QStackedWidget::setCurrentIndex(1);
            w->businessNameEdit->setText("Duka Bora");
            w->ownerNameEdit->setText("Amina Owner");
            w->phoneEdit->setText("+254700000001");
            w->registerEmailEdit->setText("new@duka.test");
            w->registerPasswordEdit->setText("secret1");
            w->confirmPasswordEdit->setText("secret1");
            o.window = w;
            o.fields = {{"business name", w->businessNameEdit}, {"business type", w->businessTypeCombo},
                        {"country", w->countryCombo},           {"currency", w->currencyCombo},
                        {"owner name", w->ownerNameEdit},       {"phone", w->phoneEdit},
                        {"e-mail", w->registerEmailEdit},       {"password", w->registerPasswordEdit},
                        {"confirm password", w->confirmPasswordEdit}};
            o.actions = {formButton(w, "  Create Business Account")};
            o.runs = [&cloud] { return cloud.requestCount("/auth/register"); };
            o.settled = [&cloud, w] { return cloud.requestCount("/auth/register") > 0 && w->tabStack->isEnabled(); };
            return showAndActivate(w);
        }
        // The dialogs open over the sign-in window.
        if ((form == "verify" || form == "reset") && !showAndActivate(w))
            return false;
        if (form == "verify") {
            cloud.setReply("/auth/verify-email", Reply::json(422, QJsonObject{{"message", "Invalid code"}}));
            const QJsonObject request{{"email", "new@duka.test"}, {"company_name", "Duka Bora"}, {"password", "secret1"}};
            auto* d = new EmailVerificationDialog(w, request, "111111");
            // Ownership passes to the struct here; the plain pointer is kept for the callbacks and
            // for reaching the dialog's own members.
            o.dialog.reset(d);
            d->codeEdit->setText("654321");
            o.window = d;
            o.fields = {{"code", d->codeEdit}};
            o.actions = {d->verifyButton};
            o.runs = [&cloud] { return cloud.requestCount("/auth/verify-email"); };
            // Like the sign-in form, this waits for the request and then for the button to be
            // enabled again.
            o.settled = [&cloud, d] { return cloud.requestCount("/auth/verify-email") > 0 && d->verifyButton->isEnabled(); };
            return showAndActivate(d);
        }
        if (form == "reset") {
            cloud.setReply("/auth/reset-password", Reply::json(422, QJsonObject{{"message", "Invalid code"}}));
            auto* d = new PasswordResetDialog(w);
            o.dialog.reset(d);
            d->emailEdit->setText(SignInFixture::kOwnerEmail);
            d->codeEdit->setText("482910");
            d->newPasswordEdit->setText("New pass 9");
            d->confirmPasswordEdit->setText("New pass 9");
            o.window = d;
            o.fields = {{"e-mail", d->emailEdit},
                        {"code", d->codeEdit},
                        {"new password", d->newPasswordEdit},
                        {"confirm password", d->confirmPasswordEdit}};
            o.actions = {d->resetButton};
            o.runs = [&cloud] { return cloud.requestCount("/auth/reset-password"); };
            o.settled = [&cloud, d] { return cloud.requestCount("/auth/reset-password") > 0 && d->resetButton->isEnabled(); };
            return showAndActivate(d);
        }
        return false;
    }

private slots:
    void initTestCase() { pinHash = CryptoVault::hashPin(kPin); }
    void init()
    {
        f = std::make_unique<SignInFixture>();
        QVERIFY(f->open());
    }
    // The windows point into the fixture. They are locals of the test function, so they are
    // already gone when this runs.
    void cleanup() { f.reset(); }

    void enterInEachFieldRunsTheActionOnce_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        // Each name must be a key that openForm() puts into its fields map. The lists give 3 + 9 +
        // 1 + 4 + 1 = 18 rows.
        const std::pair<const char*, QStringList> forms[] = {
            {"sign in", {"e-mail or staff ID", "password", "server address"}},
            {"register", {"business name", "business type", "country", "currency", "owner name", "phone", "e-mail",
                          "password", "confirm password"}},
            {"verify", {"code"}},
            {"reset", {"e-mail", "code", "new password", "confirm password"}},
            {"unlock", {"PIN"}},
        };
        for (const auto& [form, fields] : forms)
            for (const QString& field : fields)
                QTest::addRow("%s: %s", form, qPrintable(field)) << QString::fromLatin1(form) << field;
    }
    void enterInEachFieldRunsTheActionOnce()
    {
        QFETCH(QString, form);
        QFETCH(QString, field);
        // With loopback-only off a link fired by mistake reaches the recorder instead of being
        // refused; every peer here is on 127.0.0.1.
        ScopedLoopbackOnly mode(false);
        RecordingUrlHandler desktop;
        OpenForm o;
        QVERIFY(openForm(form, o));
        // at() throws for a name that the form does not have, so a mismatch with the table stops
        // the test instead of adding an empty entry.
        QWidget* target = o.fields.at(field);
        target->setFocus();
        QCOMPARE(o.window->focusWidget(), target);

        // The key is sent to the window, not to the field, so it takes the route of a real key
        // press: through the window to the focused widget, and on to the dialog's default button
        // if the field does not use it.
        QTest::keyClick(o.window->windowHandle(), Qt::Key_Return);
        QVERIFY(QTest::qWaitFor(o.settled, 8000));
        QTest::qWait(150); // room for a second run, had Enter started one
        QCOMPARE(o.runs(), 1);
        if (o.auth && o.window == o.auth.get()) // the field is ready for the next try
            QCOMPARE(o.window->focusWidget(), target);
        QVERIFY2(desktop.urls().isEmpty(), qPrintable(desktop.urls().value(0).toString()));
        QVERIFY(!hasLinkRefusalToast(o.window));
    }

    void noOtherButtonTakesEnter_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("withAboutCard");
        QTest::newRow("sign-in window, both pages") << "register" << false;
        QTest::newRow("about card on the sign-in window") << "register" << true;
        QTest::newRow("e-mail verification") << "verify" << false;
        QTest::newRow("password reset") << "reset" << false;
        QTest::newRow("screen lock") << "unlock" << false;
    }
    // In a QDialog a button with autoDefault can become the one that Enter presses, so every
    // button except the form's own actions must have both flags off.
    void noOtherButtonTakesEnter()
    {
        QFETCH(QString, form);
        QFETCH(bool, withAboutCard);
        OpenForm o;
        QVERIFY(openForm(form, o)); // shown: a dialog picks its default button when it shows
        // For "register" the create button is now in the list twice, which does no harm because
        // the list is only searched.
        if (o.auth) // the sign-in window holds two forms
            o.actions << formButton(o.auth.get(), "  Sign In") << formButton(o.auth.get(), "  Create Business Account");
        if (withAboutCard) {
            formButton(o.auth.get(), "About")->click();
            QVERIFY(o.auth->findChild<AboutOverlay*>());
        }
        // A null entry means that a label no longer matches. Without this check the real action
        // button would be counted among the others below.
        for (QPushButton* action : std::as_const(o.actions))
            QVERIFY(action);
        int others = 0;
        for (QPushButton* b : o.window->findChildren<QPushButton*>()) {
            if (o.actions.contains(b))
                continue;
            ++others;
            QVERIFY2(!b->autoDefault(), qPrintable(b->text() + " " + b->objectName()));
            QVERIFY2(!b->isDefault(), qPrintable(b->text() + " " + b->objectName()));
        }
        // Without this the test would pass when the search finds no other button at all.
        QVERIFY(others > 0);
    }

    void keysCloseOnlyWhatIsOnTop_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("topCloses"); // the card, dialog or lock on top goes away
        QTest::newRow("Escape in the sign-in window") << "sign-in field" << int(Qt::Key_Escape) << false;
        QTest::newRow("Escape on the about card") << "about card" << int(Qt::Key_Escape) << true;
        QTest::newRow("Escape in a field beneath the about card") << "field beneath about card" << int(Qt::Key_Escape) << true;
        QTest::newRow("Enter on the about card") << "about card" << int(Qt::Key_Return) << false;
        QTest::newRow("Escape in the verification dialog") << "verify" << int(Qt::Key_Escape) << true;
        QTest::newRow("Escape in the reset dialog") << "reset" << int(Qt::Key_Escape) << true;
        QTest::newRow("Escape on the screen lock") << "unlock" << int(Qt::Key_Escape) << false;
    }
    void keysCloseOnlyWhatIsOnTop()
    {
        QFETCH(QString, scene);
        QFETCH(int, key);
        QFETCH(bool, topCloses);
        ScopedLoopbackOnly mode(false);
        RecordingUrlHandler desktop;
        OpenForm o;
        // Scenes on the sign-in window all open the "sign in" form; the rest, such as "verify",
        // are form names themselves and are passed on as they stand.
        const bool onSignIn = scene.contains("sign-in") || scene.contains("about");
        QVERIFY(openForm(onSignIn ? QStringLiteral("sign in") : scene, o));
        // The lock has no sign-in window, so this scene must return before the code below uses
        // o.auth.
        if (scene == "unlock") {
            QTest::keyClick(o.window->windowHandle(), Qt::Key(key));
            QCOMPARE(o.lock->isLocked(), !topCloses);
            return;
        }
        // Escape in a QDialog normally calls reject(), so a count above zero means the key got
        // through to the sign-in window.
        QSignalSpy signInRejected(o.auth.get(), &QDialog::rejected);
        // Becomes null by itself when the card is deleted, which is how the test sees that the
        // card has closed.
        QPointer<AboutOverlay> card;
        if (scene.contains("about")) {
            QTest::mouseClick(formButton(o.auth.get(), "About"), Qt::LeftButton);
            card = o.auth->findChild<AboutOverlay*>();
            QVERIFY(card);
            // The card must have taken the focus on opening, or the key in the "about card" rows
            // would go to a field beneath it.
            QCOMPARE(o.window->focusWidget(), card.data());
            if (scene.startsWith("field beneath"))
                o.auth->loginIdentifierEdit->setFocus();
        } else if (scene == "sign-in field") {
            o.auth->loginIdentifierEdit->setFocus();
        }

        QTest::keyClick(o.window->windowHandle(), Qt::Key(key));
        QTest::qWait(300); // past the card's fade
        if (o.dialog) {
            QCOMPARE(o.dialog->isVisible(), !topCloses);
        } else if (scene.contains("about")) {
            // A closed card is gone once its fade has run, however long a loaded machine takes.
            if (topCloses)
                QTRY_VERIFY_WITH_TIMEOUT(card.isNull(), 10000);
            // This also covers the Enter row, where the card must still exist after the wait.
            QCOMPARE(card.isNull(), topCloses);
        }
        // The sign-in window beneath stays, and did nothing on its own.
        QVERIFY(o.auth->isVisible());
        QCOMPARE(signInRejected.count(), 0);
        // The sign-in fields are filled in, so an Enter that leaked past the card would show up
        // here as a request.
        QCOMPARE(f->server().requestCount(), 0);
        QVERIFY(desktop.urls().isEmpty());
    }
};

ZUVENIKA_TEST_MAIN(TstFormKeys)
#include "tst_formkeys.moc"
