// The manual mobile-money dialog: the rules for the number (read with the business's country) and
// the code, live upper case, Return from field to field, the duplicate warning over earlier
// receipts and split legs with Yes and No, the payment hint, the modal run's outputs and the
// dialog as a cashier sees it.
#include "TestRegistry.h"
#include "ShotsOut.h"
#include "ModalDriver.h"
#include "TempStore.h"

#include "dialogs/pos/MpesaManualDialog.h"
#include "services/integrations/IntegrationGateway.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

QLineEdit* phoneOf(const MpesaManualDialog& d)
{
    return d.findChild<QLineEdit*>("MpesaManualPhone");
}
QLineEdit* codeOf(const MpesaManualDialog& d)
{
    return d.findChild<QLineEdit*>("MpesaManualCode");
}
// Dereferences the label directly, so it relies on the dialog having its status line from
// construction on, even before anything is typed.
QString statusOf(const MpesaManualDialog& d)
{
    return d.findChild<QLabel*>("MpesaManualStatus")->text();
}
QPushButton* confirmOf(const MpesaManualDialog& d)
{
    return d.findChild<QPushButton*>("PrimaryBtn");
}

// Answers the duplicate warning once it is up, noting what it said.
struct WarningAnswer
{
    QString title, text;
    bool noWasDefault = false;
    // Stays false when no warning came up. The tests check it both ways, as the other fields say
    // nothing by themselves in that case.
    bool seen = false;
};
// Polls every 10 ms for the warning and presses the given button. It has to be called before the
// dialog is confirmed: the click on confirm does not return until the warning is answered, and the
// timer fires inside that wait. The struct behind the pointer must stay alive as long as the timer
// runs.
void answerWarning(QWidget* over, QMessageBox::StandardButton answer, WarningAnswer* noted)
{
    // Lives with the dialog, so it never outlasts it.
    auto* timer = new QTimer(over);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto* box = over->findChild<QMessageBox*>("DuplicateMpesaCodeWarning");
        // The box may not exist yet, or exist without being on display; in either case the next
        // tick tries again.
        if (!box || !box->isVisible())
            return;
        // Stopped before the click, so that no further tick can answer a second time while the box
        // closes.
        timer->stop();
        noted->seen = true;
        noted->title = box->windowTitle();
        noted->text = box->text();
        // Compared as pointers: the button that Return would press must be the very one standing
        // for No.
        noted->noWasDefault = box->defaultButton() == box->button(QMessageBox::No);
        box->button(answer)->click();
    });
    timer->start();
}


} // namespace

// The dialog is tested at three depths: validate() and the status line while it is not even shown,
// keys and clicks on a shown dialog, and prompt() as a complete modal run. The store supplies the
// country and the earlier receipts, and the gateway supplies the payment hint. Both may be null,
// and several tests rely on that to show what the dialog does without them.
class TstMpesaManual : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;
    // Holds a pointer into the store owned by the member above, so it must be created after that
    // one and destroyed before it.
    std::unique_ptr<IntegrationGateway> gateway;

    // Each receipt gets a fresh id, and its payment details go in as JSON text in the metadata,
    // which is where the duplicate check has to find an earlier code.
    void storeReceipt(const QString& number, const QJsonObject& meta)
    {
        FinancialDocument d;
        d.id = VaultCore::newUuid();
        d.tenant_id = t->store().currentTenantId();
        d.doc_type = "receipt";
        d.doc_number = number;
        d.metadata = QString::fromUtf8(QJsonDocument(meta).toJson(QJsonDocument::Compact));
        QVERIFY(t->store().saveDocument(d, false));
    }
    // A dialog over the open store and the gateway for KES 1,250. It has no parent, so the
    // unique_ptr is its only owner.
    std::unique_ptr<MpesaManualDialog> dialog(const QString& phone = QString(), bool print = false)
    {
        return std::make_unique<MpesaManualDialog>(&t->whole(), gateway.get(), 1250, "KES", print, phone);
    }

private slots:
    void initTestCase() { IconFont::init(); }
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
        // Comes after open(), since the gateway is given the address of the fixture's store.
        gateway = std::make_unique<IntegrationGateway>(&t->store(), nullptr);
    }
    void cleanup()
    {
        // Reverse order of creation, so the gateway is gone before the store it points to.
        gateway.reset();
        t.reset();
    }

    void entryRules_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("canConfirm");
        // %1 is the number in international digits and %2 the cleaned code. The two-argument arg()
        // fills both in one pass, so neither value is searched for markers.
        const QString ready = QString::fromUtf8("\u2713 Ready to confirm M-Pesa Manual payment (%1 \u00B7 Code %2)");
        const QString badPhone = "Enter a valid customer mobile number (at least 10 digits, e.g. 0712 345 678).";
        const QString badCode = "Enter the M-Pesa transaction code from the customer's SMS (at least 6 alphanumeric "
                                "characters with digits, e.g. QHX7Y2K9LM).";
        QTest::newRow("local number") << "0712345678" << "QHX7Y2K9LM" << ready.arg("254712345678", "QHX7Y2K9LM") << true;
        QTest::newRow("international with a plus")
            << "+254 712 345 678" << "QHX7Y2K9LM" << ready.arg("254712345678", "QHX7Y2K9LM") << true;
        // Without its leading zero the local number still gets the country code: 712345678 becomes
        // 254712345678, the same as the two rows before.
        QTest::newRow("nine digits") << "712345678" << "QHX7Y2K9LM" << ready.arg("254712345678", "QHX7Y2K9LM") << true;
        // Eight digits once the space is dropped, which is too few for any of the accepted forms.
        QTest::newRow("number too short") << "0712 3456" << "QHX7Y2K9LM" << badPhone << false;
        // Both fields are wrong here, but only the message about the number appears. The status
        // line shows one problem at a time, in the order the fields are filled in.
        QTest::newRow("number checked first") << "" << "" << badPhone << false;
        // Six characters are long enough, so it is the missing digit that refuses this code. The
        // next row swaps one letter for a 1 and passes.
        QTest::newRow("six letters, no digit") << "0712345678" << "QHXYZK" << badCode << false;
        QTest::newRow("six with a digit") << "0712345678" << "QHXYZ1" << ready.arg("254712345678", "QHXYZ1") << true;
        // Spaces and dashes are dropped and the letters raised: "qh x7-y2k9 lm" becomes
        // QHX7Y2K9LM.
        QTest::newRow("spaces and dashes inside")
            << "0712345678" << "qh x7-y2k9 lm" << ready.arg("254712345678", "QHX7Y2K9LM") << true;
        // Unlike a space or a dash, the exclamation mark is not dropped. Removing it would leave a
        // different code from the one in the SMS, so the entry is refused.
        QTest::newRow("other characters") << "0712345678" << "QHX7!2K9LM" << badCode << false;
        // Twenty-five letters A with the fourth turned into a 7. With a digit present and only
        // plain characters, the length is the sole reason left to refuse it.
        QTest::newRow("too long") << "0712345678" << QString(25, 'A').replace(3, 1, "7") << badCode << false;
    }
    void entryRules()
    {
        QFETCH(QString, phone);
        QFETCH(QString, code);
        QFETCH(bool, canConfirm);
        auto d = dialog(phone);
        // The number comes in through the constructor and the code through setText(), so the
        // status has to follow changes of the text and not just key presses.
        codeOf(*d)->setText(code);
        QTEST(statusOf(*d), "status");
        QCOMPARE(confirmOf(*d)->isEnabled(), canConfirm);
        // The button and validate() must agree, because confirm() can also be reached without the
        // button, as a later test does.
        QCOMPARE(d->validate(), canConfirm);
    }

    void numberReadWithTheBusinessCountry()
    {
        TenantConfig tz;
        tz.id = "tz-shop";
        tz.country_code = "TZ";
        // Saved before the dialog is built, since the placeholder of the phone field depends on
        // the country as well.
        QVERIFY(t->store().saveTenantConfig(tz));
        auto d = dialog("0712 345 678");
        codeOf(*d)->setText("QHX7Y2K9LM");
        // The opening bracket and the trailing space pin the whole number, so a longer or prefixed
        // one would not pass.
        QVERIFY(statusOf(*d).contains("(255712345678 "));
        QCOMPARE(d->normalisedPhone(), QStringLiteral("255712345678"));
        QCOMPARE(phoneOf(*d)->placeholderText(), QStringLiteral("e.g. 0712 345 678 or +255 712 345 678"));
        // Without a store the number is read as Kenyan.
        MpesaManualDialog bare(nullptr, nullptr, 10, "KES", false, "0712345678");
        QCOMPARE(bare.normalisedPhone(), QStringLiteral("254712345678"));
    }

    void codeUpperCasedWhileTyping()
    {
        auto d = dialog("0712345678");
        QLineEdit* code = codeOf(*d);
        QTest::keyClicks(code, "qhx7");
        QCOMPARE(code->text(), QStringLiteral("QHX7"));
        QCOMPARE(code->cursorPosition(), 4);
        // Raising the letters means setting the text again, which by itself puts the cursor at the
        // end. Typing in the middle shows that it is put back: after the "a" it stands at 3, not
        // at 5.
        code->setCursorPosition(2);
        QTest::keyClicks(code, "a");
        QCOMPARE(code->text(), QStringLiteral("QHAX7"));
        QCOMPARE(code->cursorPosition(), 3);
    }

    void returnMovesOnThenConfirms()
    {
        auto d = dialog();
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        // Asks the dialog which of its children has the focus. Unlike hasFocus(), this does not
        // need the window to be the active one, which a test run cannot count on.
        QCOMPARE(d->focusWidget(), static_cast<QWidget*>(phoneOf(*d)));
        QTest::keyClicks(phoneOf(*d), "0712345678");
        // In a dialog, Return normally presses the default button. Here it must only move on to
        // the code and leave the dialog open.
        QTest::keyClick(phoneOf(*d), Qt::Key_Return);
        QVERIFY(d->isVisible());
        QCOMPARE(d->focusWidget(), static_cast<QWidget*>(codeOf(*d)));
        // Nine characters less four leave "QHX7Y". It contains digits, so only its length of five,
        // under the minimum of six, makes the Return below do nothing.
        QTest::keyClicks(codeOf(*d), "QHX7Y2K9L");
        QTest::keyClick(codeOf(*d), Qt::Key_Backspace);
        QTest::keyClick(codeOf(*d), Qt::Key_Backspace);
        QTest::keyClick(codeOf(*d), Qt::Key_Backspace);
        QTest::keyClick(codeOf(*d), Qt::Key_Backspace); // "QHX7Y": too short
        QTest::keyClick(codeOf(*d), Qt::Key_Return);
        QVERIFY(d->isVisible());
        // Completes the code to QHX7Y2K9LM, after which the same key accepts the dialog.
        QTest::keyClicks(codeOf(*d), "2K9LM");
        QTest::keyClick(codeOf(*d), Qt::Key_Return);
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(d->enteredCode(), QStringLiteral("QHX7Y2K9LM"));
    }

    void prefilledNumberStartsOnTheCode()
    {
        auto d = dialog(" 0712345678 ");
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        // The outer spaces are trimmed from the number handed in. As it is already filled in, the
        // focus starts on the code, where the cashier has to type next.
        QCOMPARE(phoneOf(*d)->text(), QStringLiteral("0712345678"));
        QCOMPARE(d->focusWidget(), static_cast<QWidget*>(codeOf(*d)));
        QTest::keyClicks(codeOf(*d), "qhx7y2k9lm");
        QVERIFY(statusOf(*d).startsWith(QString::fromUtf8("\u2713 Ready")));
        QTest::keyClick(codeOf(*d), Qt::Key_Return);
        QCOMPARE(d->result(), int(QDialog::Accepted));
    }

    void duplicateCodeWarns_data()
    {
        QTest::addColumn<QJsonObject>("earlier");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("accepted");
        // Three spellings of one code meet in this test: lower case here, with dashes in the split
        // leg, and with a space as typed. They are duplicates only if both sides are cleaned
        // before being compared.
        const QJsonObject receipt{{"payment_reference", "qhx7y2k9lm"}, {"mpesa_mode", "manual"}};
        // The matching leg comes second, after a cash leg without a reference, so the check has to
        // go through all legs and pass over those that have none.
        const QJsonObject split{{"split_tenders", QJsonArray{QJsonObject{{"method", "Cash"}, {"amount", 100.0}},
                                                              QJsonObject{{"method", "M-Pesa"},
                                                                          {"amount", 150.0},
                                                                          {"reference", "QHX7-Y2K9-LM"}}}}};
        QTest::newRow("earlier receipt, lower case: No") << receipt << int(QMessageBox::No) << false;
        QTest::newRow("earlier receipt: Yes") << receipt << int(QMessageBox::Yes) << true;
        QTest::newRow("split leg: No") << split << int(QMessageBox::No) << false;
        QTest::newRow("split leg: Yes") << split << int(QMessageBox::Yes) << true;
    }
    void duplicateCodeWarns()
    {
        QFETCH(QJsonObject, earlier);
        QFETCH(int, answer);
        QFETCH(bool, accepted);
        storeReceipt("RCP-202604-0031", earlier);
        auto d = dialog("0712345678");
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        codeOf(*d)->setText("QH X7Y2K9LM");
        WarningAnswer noted;
        // In place before the click below, which returns only after the warning has been answered.
        answerWarning(d.get(), QMessageBox::StandardButton(answer), &noted);
        confirmOf(*d)->click();
        QVERIFY(noted.seen);
        QCOMPARE(noted.title, QStringLiteral("Duplicate M-Pesa Transaction Code"));
        // The warning names the cleaned code, not the text with the space, together with the
        // number of the receipt that already has it.
        QCOMPARE(noted.text, QStringLiteral("M-Pesa code QHX7Y2K9LM was already recorded on receipt RCP-202604-0031.\n\n"
                                            "Verify the customer's SMS carefully. Use this code anyway?"));
        QVERIFY(noted.noWasDefault);
        QCOMPARE(d->result() == QDialog::Accepted, accepted);
        // No keeps the dialog open for another try; Yes accepts and closes it.
        QCOMPARE(d->isVisible(), !accepted);
        if (!accepted) {
            QCOMPARE(d->focusWidget(), static_cast<QWidget*>(codeOf(*d)));
            // The text stays as typed and is selected in full, so the next key typed replaces the
            // refused code.
            QCOMPARE(codeOf(*d)->selectedText(), QStringLiteral("QH X7Y2K9LM"));
        }
    }

    void newCodeOrNoStoreAcceptsAtOnce_data()
    {
        QTest::addColumn<bool>("withStore");
        QTest::addColumn<bool>("storeOpen");
        QTest::newRow("a code not stored before") << true << true;
        QTest::newRow("store closed") << true << false;
        QTest::newRow("no store") << false << false;
    }
    void newCodeOrNoStoreAcceptsAtOnce()
    {
        QFETCH(bool, withStore);
        QFETCH(bool, storeOpen);
        storeReceipt("RCP-202604-0001", QJsonObject{{"payment_reference", "RKT55AB901"}});
        if (!storeOpen)
            t->store().close();
        MpesaManualDialog d(withStore ? &t->whole() : nullptr, nullptr, 10, "KES", false, "0712345678");
        // With the store closed or absent, the code used is the very one saved above. It would set
        // off the warning if the receipts could be read, so acceptance shows that the check is
        // skipped and does not block the sale.
        codeOf(d)->setText(storeOpen ? "QHX7Y2K9LM" : "RKT55AB901");
        WarningAnswer noted;
        // The answer is No on purpose: an unexpected warning would then also stop the dialog from
        // being accepted.
        answerWarning(&d, QMessageBox::No, &noted);
        // Called directly on a dialog that was never shown, so the rules must hold without the
        // button.
        d.confirm();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!noted.seen);
    }

    void paymentHint_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("withGateway");
        QTest::addColumn<QString>("shown");
        QTest::newRow("till details") << "  Till 512345 (Zuvenika Shop) " << true
                                      << "Payment Details for Customer:  Till 512345 (Zuvenika Shop)";
        QTest::newRow("blank hint") << "   " << true << "";
        // The hint is saved all the same, so its absence comes only from the dialog having no
        // gateway to read it from.
        QTest::newRow("no gateway") << "Till 512345" << false << "";
    }
    void paymentHint()
    {
        QFETCH(QString, hint);
        QFETCH(bool, withGateway);
        QFETCH(QString, shown);
        // Loaded, changed and saved as a whole, so the other payment settings stay as they were.
        PosPaymentMethodsConfig config = gateway->loadPosPaymentMethodsConfig();
        config.mpesaManualHint = hint;
        gateway->savePosPaymentMethodsConfig(config);
        MpesaManualDialog d(&t->whole(), withGateway ? gateway.get() : nullptr, 10, "KES", true, QString());
        auto* banner = d.findChild<QLabel*>("SuccessBanner");
        // With no hint there is no banner at all, and that counts as empty text here.
        QCOMPARE(banner ? banner->text() : QString(), shown);
        // Qt reads a single ampersand in a button's text as a shortcut mark, so it is doubled to
        // show one. "Print Receipt" belongs to the print flag, which is true here.
        QCOMPARE(confirmOf(d)->text(), QStringLiteral("  Confirm && Print Receipt"));
        QCOMPARE(d.findChild<QLabel*>("MpesaManualAmount")->text(), QStringLiteral("KES 10.00"));
    }

    void promptWritesOnlyWhenConfirmed_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void promptWritesOnlyWhenConfirmed()
    {
        QFETCH(bool, confirm);
        QWidget page;
        // Registered before prompt(), which waits until the dialog closes; both branches close it.
        whenModalShows<MpesaManualDialog>([confirm](MpesaManualDialog* d) {
            phoneOf(*d)->setText("  0712 345 678 ");
            codeOf(*d)->setText(" qhx7-y2k9 lm ");
            if (confirm) {
                confirmOf(*d)->click();
                return;
            }
            for (QPushButton* b : d->findChildren<QPushButton*>()) {
                if (b->text() == "Cancel")
                    b->click();
            }
        });
        // Markers that must survive a cancelled run, so that the caller's values are never
        // overwritten by halfway input.
        QString phone = "untouched", code = "untouched";
        QCOMPARE(MpesaManualDialog::prompt(&page, &t->whole(), gateway.get(), 1250, "KES", false, QString(), &phone,
                                           &code),
                 confirm);
        // The number as typed (the checkout reads it with the country); the code as it is stored.
        QCOMPARE(phone, confirm ? QStringLiteral("0712 345 678") : QStringLiteral("untouched"));
        QCOMPARE(code, confirm ? QStringLiteral("QHX7Y2K9LM") : QStringLiteral("untouched"));
        // prompt() has to destroy its dialog before returning, whether it was confirmed or
        // cancelled.
        QVERIFY(page.findChildren<MpesaManualDialog*>().isEmpty());
    }

    // As a cashier sees it; saved as PNG files when ZUVENIKA_SHOTS_OUT names a folder.
    void dialogAsShown_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("ready") << "QHX7Y2K9LM";
        QTest::newRow("code missing") << "";
    }
    void dialogAsShown()
    {
        QFETCH(QString, code);
        Theme::apply(*qApp, false);
        PosPaymentMethodsConfig config = gateway->loadPosPaymentMethodsConfig();
        config.mpesaManualHint = "Pay to Till 512345 (Zuvenika Shop)";
        gateway->savePosPaymentMethodsConfig(config);
        // The print flag is on, which puts the longer caption on the confirm button and makes the
        // check for cut controls stricter.
        auto d = dialog("0712 345 678", true);
        codeOf(*d)->setText(code);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QTest::qWait(100);
        // Under X11 the picture is taken from the screen, as really displayed. On other platforms,
        // such as a run without a display, the widget paints itself into the picture.
        const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
        const QImage shot = onScreen ? d->screen()->grabWindow(d->winId()).toImage() : d->grab().toImage();
        QVERIFY(!shot.isNull());
        QCOMPARE(confirmOf(*d)->isEnabled(), !code.isEmpty());
        QCOMPARE(firstCutControl(d.get()), QString());
        const QString out = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT");
        if (!out.isEmpty()) {
            // The folder may not exist yet, and save() does not create it. The row's tag goes into
            // the file name, so the two pictures do not overwrite each other.
            QDir().mkpath(out);
            QVERIFY(shot.save(out + QStringLiteral("/mpesa-manual-%1.png").arg(QTest::currentDataTag())));
        }
    }
};

ZUVENIKA_TEST_MAIN(TstMpesaManual)
#include "tst_mpesamanual.moc"
