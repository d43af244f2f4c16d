// Capture autofill: which fields of the open form a capture fills (by placeholder text and object
// name), the focused field and the amount box, the fields it never writes (search, password,
// hidden, payment and tender dialogs), and where a capture that fits nothing goes: a barcode to the
// point of sale (never from behind a dialog), anything else to the clipboard.
#include "TestRegistry.h"
#include "MainWindowTestAccess.h"
#include "RecordBuilders.h"
#include "ShotsOut.h"
#include "WindowFixture.h"

#include "dialogs/MpesaPromptDialog.h"
#include "dialogs/pos/CashTenderedDialog.h"
#include "dialogs/pos/MpesaManualDialog.h"
#include "dialogs/pos/SplitTenderDialog.h"
#include "mainwindow/MainWindow.h"
#include "pages/devices/DevicesEcosystemPage.h"
#include "services/edge/CaptureEventRecord.h"
#include "store/sales/PosCartItem.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Levels = QMap<QString, int>;

const QString kBefore = QStringLiteral("on the clipboard before");

CaptureEventRecord capture(const QString& kind, const QString& fieldsJson, const QString& raw = QString())
{
    CaptureEventRecord event;
    event.capture_type = kind;
    event.raw_text = raw;
    event.parsed_fields = QJsonDocument::fromJson(fieldsJson.toUtf8()).object();
    event.source_device = QStringLiteral("Phone Companion");
    return event;
}

// A modal form over the window, built from one line per field:
// "placeholder|objectName|flags|text" for a line edit and "spin|value|flags" for an amount box;
// flags: f focused, p password, e password shown while edited, r read-only, d disabled, h hidden.
// Without a focused field the focus rests on the form's button.
class Form
{
public:
    Form(QWidget* window, const QStringList& fields, bool payment)
        : dialog(new QDialog(window))
    {
        if (payment)
            dialog->setProperty("zs_payment_dialog", true);
        auto* column = new QVBoxLayout(dialog);
        QWidget* focus = new QPushButton(QStringLiteral("Done"), dialog);
        column->addWidget(focus);
        for (const QString& spec : fields) {
            const QStringList parts = spec.split('|');
            const QString flags = parts.value(2);
            QWidget* field = nullptr;
            if (parts.value(0) == QLatin1String("spin")) {
                auto* box = new QDoubleSpinBox(dialog);
                box->setRange(0, 1e9);
                box->setValue(parts.value(1).toDouble());
                spins << box;
                field = box;
            } else {
                auto* edit = new QLineEdit(dialog);
                edit->setPlaceholderText(parts.value(0));
                edit->setObjectName(parts.value(1));
                edit->setText(parts.value(3));
                edit->setReadOnly(flags.contains('r'));
                if (flags.contains('p'))
                    edit->setEchoMode(QLineEdit::Password);
                if (flags.contains('e'))
                    edit->setEchoMode(QLineEdit::PasswordEchoOnEdit);
                edits << edit;
                field = edit;
            }
            field->setEnabled(!flags.contains('d'));
            column->addWidget(field);
            if (flags.contains('h'))
                field->hide();
            if (flags.contains('f'))
                focus = field;
        }
        dialog->setModal(true);
        dialog->show();
        dialog->activateWindow();
        focus->setFocus();
    }
    ~Form() { delete dialog; }

    bool ready() const
    {
        // Up to 15 s: on a loaded machine the form took longer than the default five to become the
        // active modal with its focus.
        return QTest::qWaitFor([this] {
            return QApplication::activeModalWidget() == dialog && QApplication::focusWidget()
                && dialog->isAncestorOf(QApplication::focusWidget());
        }, 15000);
    }

    // The edits' texts, then the amount boxes' values with two decimals.
    QStringList values() const
    {
        QStringList out;
        for (QLineEdit* e : edits)
            out << e->text();
        for (QDoubleSpinBox* s : spins)
            out << QString::number(s->value(), 'f', 2);
        return out;
    }

    QDialog* dialog;
    QList<QLineEdit*> edits;
    QList<QDoubleSpinBox*> spins;
};

bool stockTheShop(VaultCore& db)
{
    InventoryItem sugar = makeItem(WindowFixture::kTenantId, QString(), QStringLiteral("Sugar 1kg"), 40, 180);
    sugar.barcode = QStringLiteral("5012345678900");
    return db.upsertInventoryItem(sugar, false);
}

QStringList cartLines(VaultCore& db)
{
    QStringList out;
    QString name, phone, method;
    for (const PosCartItem& line : db.loadPosCartDraft(&name, &phone, &method))
        out << QStringLiteral("%1 x%2").arg(line.item.name).arg(line.qty);
    return out;
}

QString received(const QString& kind, const QString& copied)
{
    return QStringLiteral("Rovez Capture Received (%1)").arg(kind) + QLatin1Char('\n')
        + copied + QStringLiteral(" — copied to clipboard & ready to autofill.");
}

} // namespace

class TstCaptureAutofill : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<MainWindow> w;

    bool openWindow(const Levels& levels = {})
    {
        f = std::make_unique<WindowFixture>();
        // Checked in today: the start-up check-in, on a timer after the window shows, would otherwise
        // come up over a form a slow machine has not yet made the active one.
        if (!f->openPastTheWizard() || !f->checkedInToday() || !stockTheShop(f->store())
            || (!levels.isEmpty() && !f->operateWith(levels)))
            return false;
        Theme::apply(*qApp, false);
        w = std::make_unique<MainWindow>(&f->whole(), nullptr, nullptr);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return false;
        QGuiApplication::clipboard()->setText(kBefore);
        return true;
    }
    // The toast's title and detail as one text, "\n" between.
    QString toast() const { return WindowFixture::toastTexts(w.get()).join('\n'); }

private slots:
    void cleanup()
    {
        w.reset();
        f.reset();
    }

    void formIsFilled_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("payment"); // the form is marked as a payment dialog
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parsed");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("clipboard");

        const QString identity = R"({"full_name": " Brian Otieno ", "id_number": "23456789"})";
        QTest::newRow("identity into name and ID")
            << QStringList{"Customer full name||", "National ID number||"} << false << "id_card" << identity << ""
            << QStringList{"Brian Otieno", "23456789"}
            << "Rovez Capture Autofilled (2 fields)\nName: Brian Otieno  ·  ID: 23456789" << "Brian Otieno (23456789)";
        // Never a search field, not even when it has the focus.
        QTest::newRow("search field")
            << QStringList{"Search customer name||f", "Patient||"} << false << "id_card" << identity << ""
            << QStringList{"", "Brian Otieno"} << "Rovez Capture Autofilled (1 field)\nName: Brian Otieno"
            << "Brian Otieno (23456789)";
        QTest::newRow("only a search field") << QStringList{"|searchNameEdit|f"} << false << "id_card" << identity << ""
                                             << QStringList{""} << received("ID_CARD", "Brian Otieno (23456789)")
                                             << "Brian Otieno (23456789)";
        QTest::newRow("two name fields")
            << QStringList{"Customer name||", "Supplier name|||Old Supplier Ltd"} << false << "id_card" << identity
            << "" << QStringList{"Brian Otieno", "Old Supplier Ltd"}
            << "Rovez Capture Autofilled (1 field)\nName: Brian Otieno" << "Brian Otieno (23456789)";
        QTest::newRow("code field, M-Pesa reference first")
            << QStringList{"|codeEdit|"} << false << "receipt"
            << R"({"mpesa_ref": "QGH7K2L9PX", "barcode": "5012345678900"})" << "" << QStringList{"QGH7K2L9PX"}
            << "Rovez Capture Autofilled (1 field)\nRef: QGH7K2L9PX" << "5012345678900";
        QTest::newRow("code field, barcode") << QStringList{"|codeEdit|"} << false << "barcode"
                                             << R"({"barcode": "5012345678900"})" << "" << QStringList{"5012345678900"}
                                             << "Rovez Capture Autofilled (1 field)\nCode: 5012345678900"
                                             << "5012345678900";
        QTest::newRow("vendor as the name, total into the first empty box")
            << QStringList{"Supplier||", "spin|99.5", "spin|0", "spin|0"} << false << "receipt"
            << R"({"vendor": "Naivas Ltd", "total": 1250})" << "Till 1"
            << QStringList{"Naivas Ltd", "99.50", "1250.00", "0.00"}
            << "Rovez Capture Autofilled (2 fields)\nName: Naivas Ltd  ·  Amount: 1250.00" << "Till 1";
        QTest::newRow("plate into the focused free field")
            << QStringList{"Notes||f"} << false << "plate" << R"({"plate": "KBZ 410Q"})" << "" << QStringList{"KBZ 410Q"}
            << "Rovez Capture Autofilled (1 field)\nPLATE: KBZ 410Q" << "KBZ 410Q";
        QTest::newRow("raw text into the focused free field")
            << QStringList{"Notes||f"} << false << "receipt" << "{}" << "  Till 5566 paid  "
            << QStringList{"Till 5566 paid"} << "Rovez Capture Autofilled (1 field)\nRECEIPT: Till 5566 paid"
            << "Till 5566 paid";
        QTest::newRow("fields out of use")
            << QStringList{"Vehicle plate||h", "Vehicle plate||d", "Vehicle plate||r", "Reg number||"} << false
            << "plate" << R"({"plate": "KBZ 410Q"})" << "" << QStringList{"", "", "", "KBZ 410Q"}
            << "Rovez Capture Autofilled (1 field)\nPlate: KBZ 410Q" << "KBZ 410Q";
        QTest::newRow("password fields")
            << QStringList{"Serial or IMEI||pf", "Vehicle reg||e"} << false << "plate" << R"({"plate": "KBZ 410Q"})"
            << "" << QStringList{"", ""} << received("PLATE", "KBZ 410Q") << "KBZ 410Q";
        QTest::newRow("payment dialog")
            << QStringList{"Customer phone||f", "M-Pesa code||", "spin|0"} << true << "receipt"
            << R"({"phone": "0712345678", "mpesa_ref": "QGH7K2L9PX", "total": 1250})" << "Till 1"
            << QStringList{"", "", "0.00"} << received("RECEIPT", "Till 1") << "Till 1";
        QTest::newRow("values of other JSON types")
            << QStringList{"Vehicle plate||", "spin|0"} << false << "plate" << R"({"plate": 42, "total": "1250"})"
            << "KBZ 410Q?" << QStringList{"", "0.00"} << received("PLATE", "KBZ 410Q?") << "KBZ 410Q?";
    }
    void formIsFilled()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, payment);
        QFETCH(QString, kind);
        QFETCH(QString, parsed);
        QFETCH(QString, raw);
        QFETCH(QStringList, values);
        QFETCH(QString, toast);
        QFETCH(QString, clipboard);
        QVERIFY(openWindow());
        Form form(w.get(), fields, payment);
        QVERIFY(form.ready());
        WindowFixture::clearToasts(w.get());
        w->applyRovezCaptureAutofill(capture(kind, parsed, raw));
        QCOMPARE(form.values(), values);
        QCOMPARE(this->toast(), toast);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QVERIFY(cartLines(f->store()).isEmpty());
    }

    // The checkout's own tender dialogs and the STK prompt take nothing from a capture, whatever
    // their fields are called and wherever the focus is.
    void tenderDialogsTakeNothing_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("cash tendered") << "cash";
        QTest::newRow("manual M-Pesa") << "manual";
        QTest::newRow("split tender") << "split";
        QTest::newRow("M-Pesa prompt") << "stk";
    }
    void tenderDialogsTakeNothing()
    {
        QFETCH(QString, dialog);
        QVERIFY(openWindow());
        std::unique_ptr<QDialog> d;
        if (dialog == "cash")
            d = std::make_unique<CashTenderedDialog>(1250, "KES", false, QString(), w.get());
        else if (dialog == "manual")
            d = std::make_unique<MpesaManualDialog>(&f->whole(), nullptr, 1250, "KES", false, QString(), w.get());
        else if (dialog == "split")
            d = std::make_unique<SplitTenderDialog>(1250, "KES", false, SplitTenderDialog::Setup(), w.get());
        else
            d = std::make_unique<MpesaPromptDialog>(&f->whole(), nullptr, 1250, "KES", QString(), QString(),
                                                    "Sale", w.get());
        d->show();
        d->activateWindow();
        QTRY_COMPARE(QApplication::activeModalWidget(), d.get());
        const auto snapshot = [&d] {
            QStringList out;
            for (QLineEdit* e : d->findChildren<QLineEdit*>())
                out << e->text();
            for (QDoubleSpinBox* s : d->findChildren<QDoubleSpinBox*>())
                out << QString::number(s->value(), 'f', 2);
            return out;
        };
        const QList<QLineEdit*> edits = d->findChildren<QLineEdit*>();
        QVERIFY(!edits.isEmpty());
        for (QLineEdit* e : edits) // the focus in a field of the dialog, each in turn
            if (e->isVisible() && e->isEnabled() && !e->isReadOnly())
                e->setFocus();
        const QStringList before = snapshot();
        WindowFixture::clearToasts(w.get());
        w->applyRovezCaptureAutofill(capture(
            "receipt",
            R"({"phone": "0712345678", "mpesa_ref": "QGH7K2L9PX", "barcode": "5012345678900", "total": 900,
                "full_name": "Brian Otieno", "plate": "KBZ 410Q"})",
            "QGH7K2L9PX"));
        QCOMPARE(snapshot(), before);
        QCOMPARE(toast(), received("RECEIPT", "KBZ 410Q"));
        QVERIFY(cartLines(f->store()).isEmpty());
    }

    // A capture that fits no field: a barcode is rung up at the point of sale when the operator
    // may use it and no dialog is open; otherwise the main value goes to the clipboard.
    void unfilledCaptureGoesOn_data()
    {
        QTest::addColumn<Levels>("levels"); // empty: the owner
        QTest::addColumn<QString>("startPage");
        QTest::addColumn<QString>("over");  // "", "dialog", "payment dialog": what is open on top
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parsed");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("cart");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("clipboard");

        const Levels owner;
        const QString barcode = R"({"barcode": "5012345678900"})";
        // The autofill's notice: the point of sale says nothing of a line it added.
        const QString rungUp = QStringLiteral("Phone Barcode Scanned to POS\n5012345678900");
        const QStringList sugar{"Sugar 1kg x1"};
        QTest::newRow("barcode on a page") << owner << "customers" << "" << "barcode" << barcode << "" << "pos" << sugar
                                           << rungUp << kBefore;
        // The page's scan field has the focus there; a search field never takes a capture.
        QTest::newRow("barcode on the point of sale") << owner << "pos" << "" << "barcode" << barcode << "" << "pos"
                                                      << sugar << rungUp << kBefore;
        QTest::newRow("barcode without the point of sale")
            << Levels{{"customers", 2}} << "customers" << "" << "barcode" << barcode << "" << "customers"
            << QStringList() << received("BARCODE", "5012345678900") << "5012345678900";
        // The devices page sends captures itself: its own fields take nothing.
        QTest::newRow("barcode on the devices page") << owner << "devices" << "" << "barcode" << barcode << ""
                                                     << "pos" << sugar << rungUp << kBefore;
        QTest::newRow("barcode behind a dialog") << owner << "pos" << "dialog" << "barcode" << barcode << "" << "pos"
                                                 << QStringList() << received("BARCODE", "5012345678900")
                                                 << "5012345678900";
        QTest::newRow("barcode behind a payment dialog")
            << owner << "pos" << "payment dialog" << "barcode" << barcode << "" << "pos" << QStringList()
            << received("BARCODE", "5012345678900") << "5012345678900";
        QTest::newRow("identity") << owner << "customers" << "" << "id_card"
                                  << R"({"full_name": "Brian Otieno", "id_number": "23456789"})" << "" << "customers"
                                  << QStringList() << received("ID_CARD", "Brian Otieno (23456789)")
                                  << "Brian Otieno (23456789)";
        QTest::newRow("ID number alone") << owner << "customers" << "" << "id_card" << R"({"id_number": "23456789"})"
                                         << "" << "customers" << QStringList() << received("ID_CARD", "23456789")
                                         << "23456789";
        QTest::newRow("plate before the rest")
            << owner << "customers" << "" << "plate" << R"({"plate": "KBZ 410Q", "id_number": "23456789"})" << ""
            << "customers" << QStringList() << received("PLATE", "KBZ 410Q") << "KBZ 410Q";
        QTest::newRow("raw text") << owner << "customers" << "" << "receipt" << "{}" << "  Till 5566  " << "customers"
                                  << QStringList() << received("RECEIPT", "Till 5566") << "Till 5566";
        QTest::newRow("nothing at all") << owner << "customers" << "" << "sensor" << "{}" << "  " << "customers"
                                        << QStringList()
                                        << "Rovez Capture Received (SENSOR)\nSaved in Devices & IoT capture log."
                                        << kBefore;
    }
    void unfilledCaptureGoesOn()
    {
        QFETCH(Levels, levels);
        QFETCH(QString, startPage);
        QFETCH(QString, over);
        QFETCH(QString, kind);
        QFETCH(QString, parsed);
        QFETCH(QString, raw);
        QFETCH(QString, page);
        QFETCH(QStringList, cart);
        QFETCH(QString, toast);
        QFETCH(QString, clipboard);
        QVERIFY(openWindow(levels));
        MainWindowTestAccess a(*w);
        QVERIFY(w->switchToPage(startPage));
        // A field that would fit, on the devices page itself.
        auto* devicesField = new QLineEdit(a.devicesPage());
        devicesField->setPlaceholderText(QStringLiteral("Barcode / SKU"));
        devicesField->show();
        std::unique_ptr<Form> form;
        if (!over.isEmpty()) {
            form = std::make_unique<Form>(w.get(), QStringList(), over == QLatin1String("payment dialog"));
            QVERIFY(form->ready());
        }
        WindowFixture::clearToasts(w.get());
        w->applyRovezCaptureAutofill(capture(kind, parsed, raw));
        QCOMPARE(a.currentPageKey(), page);
        QCOMPARE(cartLines(f->store()), cart);
        QCOMPARE(this->toast(), toast);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QVERIFY(devicesField->text().isEmpty());
    }

    // A customer form after an identity capture, and the window's notice of it, as a user sees
    // them; saved as PNG files when ZUVENIKA_SHOTS_OUT names a folder.
    void autofilledFormAsShown()
    {
        QVERIFY(openWindow());
        Form form(w.get(),
                  {"Search customers||", "Customer full name||", "National ID / passport||", "Mobile phone||",
                   "PIN||p", "Notes||"},
                  false);
        form.dialog->setWindowTitle(QStringLiteral("New Customer"));
        form.dialog->resize(420, 300);
        QVERIFY(form.ready());
        WindowFixture::clearToasts(w.get());
        w->applyRovezCaptureAutofill(
            capture("id_card", R"({"full_name": "Brian Otieno", "id_number": "23456789", "phone": "0712345678"})"));
        QCOMPARE(form.values(), (QStringList{"", "Brian Otieno", "23456789", "0712345678", "", ""}));
        QTest::qWait(300); // the toast fades in
        QVERIFY(saveShotIfAsked(grabAsShown(form.dialog), QStringLiteral("capture-autofilled-form.png")));
        QVERIFY(saveShotIfAsked(grabAsShown(w.get()), QStringLiteral("capture-autofill-notice.png")));
        QCOMPARE(firstCutControl(form.dialog), QString());
        QCOMPARE(firstCutControl(w.get()), QString());
    }
};

ZUVENIKA_TEST_MAIN(TstCaptureAutofill)
#include "tst_captureautofill.moc"
