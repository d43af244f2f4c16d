// Capture autofill: the fields of a capture (plate, identity document, receipt, barcode) go into
// the form the operator works in, recognised by the fields' placeholder texts and object names;
// a barcode that fits no field goes to the point-of-sale cart, anything else to the clipboard.
// Password fields and payment or tender dialogs are never written, and nothing reaches the cart
// while a modal dialog is open.
#include "mainwindow/MainWindow.h"

#include "core/PermissionMatrix.h"
#include "pages/devices/DevicesEcosystemPage.h"
#include "pages/pos/PosPage.h"
#include "services/edge/CaptureEventRecord.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/widgets/SmoothStackedWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QJsonObject>
#include <QLineEdit>

#include <array>

namespace zuvenika {

namespace {

struct CaptureValues
{
    QString plate;
    QString fullName;
    QString idNumber;
    QString phone;
    QString vendor;
    QString mpesaRef;
    QString barcode;
    double total = 0;
};

QString textField(const QJsonObject& fields, const char* key)
{
    const QJsonValue v = fields.value(QLatin1String(key));
    return v.isString() ? v.toString().trimmed() : QString();
}

CaptureValues readCaptureValues(const QJsonObject& fields)
{
    CaptureValues v;
    v.plate = textField(fields, "plate");
    v.fullName = textField(fields, "full_name");
    v.idNumber = textField(fields, "id_number");
    v.phone = textField(fields, "phone");
    v.vendor = textField(fields, "vendor");
    v.mpesaRef = textField(fields, "mpesa_ref");
    v.barcode = textField(fields, "barcode");
    const QJsonValue total = fields.value(QLatin1String("total"));
    v.total = total.isDouble() ? total.toDouble() : 0;
    return v;
}

// The kinds of field a capture fills, in the order each edit tries them; a word matches as a
// substring of the edit's lower-cased hint.
struct FieldCategory
{
    const char* label;
    QString CaptureValues::*value;
    QString CaptureValues::*fallback; // taken when value is empty (null: none)
    std::initializer_list<const char*> words;
};

const std::array<FieldCategory, 6>& fieldCategories()
{
    static const std::array<FieldCategory, 6> categories = {{
        {"Plate", &CaptureValues::plate, nullptr, {"plate", "reg", "vehicle", "serial", "imei"}},
        {"ID", &CaptureValues::idNumber, nullptr, {"id ", "id#", "national", "passport", "license"}},
        {"Phone", &CaptureValues::phone, nullptr, {"phone", "mobile", "tel", "07"}},
        {"Name", &CaptureValues::fullName, &CaptureValues::vendor,
         {"name", "customer", "client", "recipient", "vendor", "supplier", "patient"}},
        {"Ref", &CaptureValues::mpesaRef, nullptr, {"ref", "mpesa", "m-pesa", "receipt", "code"}},
        {"Code", &CaptureValues::barcode, nullptr, {"barcode", "sku", "scan", "code", "serial"}},
    }};
    return categories;
}

QString categoryValue(const FieldCategory& category, const CaptureValues& values)
{
    const QString& value = values.*(category.value);
    if (!value.isEmpty() || !category.fallback)
        return value;
    return values.*(category.fallback);
}

bool hintHasWord(const QString& hint, const FieldCategory& category)
{
    for (const char* word : category.words)
        if (hint.contains(QLatin1String(word)))
            return true;
    return false;
}

// A payment or tender form carries this property (on the dialog or a panel holding the fields).
bool insidePaymentForm(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (widget->property("zs_payment_dialog").toBool())
            return true;
    return false;
}

// An edit a capture may write: on show, usable, not a password field, not in a payment form.
bool isWritable(const QLineEdit* edit)
{
    return !edit->isReadOnly() && edit->isVisible() && edit->isEnabled() && edit->echoMode() == QLineEdit::Normal
        && !insidePaymentForm(edit);
}

// What an edit is for, as its placeholder text and object name tell it.
QString hintOf(const QLineEdit* edit)
{
    return (edit->placeholderText() + QLatin1Char(' ') + edit->objectName()).toLower();
}

// A search field finds records; a capture typed into it would only run a search.
bool isSearchField(const QString& hint)
{
    return hint.contains(QLatin1String("search"));
}

// Fills the target's edits, then the focused edit when none took a value, then one empty amount
// box; the summary gets one entry per filled field.
int fillForm(QWidget* target, const CaptureEventRecord& event, const CaptureValues& values, QStringList* summary)
{
    int filled = 0;
    const auto& categories = fieldCategories();
    std::array<bool, 6> used{};
    for (QLineEdit* edit : target->findChildren<QLineEdit*>()) {
        if (!isWritable(edit))
            continue;
        const QString hint = hintOf(edit);
        if (isSearchField(hint))
            continue;
        for (std::size_t i = 0; i < categories.size(); ++i) {
            const QString value = categoryValue(categories[i], values);
            if (used[i] || value.isEmpty() || !hintHasWord(hint, categories[i]))
                continue;
            edit->setText(value);
            summary->append(QLatin1String(categories[i].label) + QStringLiteral(": ") + value);
            used[i] = true;
            ++filled;
            break;
        }
    }
    if (filled == 0) {
        auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (focused && isWritable(focused) && !isSearchField(hintOf(focused))) {
            QString value;
            for (const QString& candidate : {values.plate, values.barcode, values.idNumber, values.fullName,
                                             event.raw_text.trimmed()})
                if (value.isEmpty())
                    value = candidate;
            if (!value.isEmpty()) {
                focused->setText(value);
                summary->append(event.capture_type.toUpper() + QStringLiteral(": ") + value);
                ++filled;
            }
        }
    }
    if (values.total > 0) {
        for (QDoubleSpinBox* box : target->findChildren<QDoubleSpinBox*>()) {
            if (!box->isVisible() || !box->isEnabled() || box->value() != 0 || insidePaymentForm(box))
                continue;
            box->setValue(values.total);
            summary->append(QStringLiteral("Amount: ") + QString::number(values.total, 'f', 2));
            ++filled;
            break;
        }
    }
    return filled;
}

// The main value of a capture, as the clipboard gets it.
QString clipboardText(const CaptureEventRecord& event, const CaptureValues& values)
{
    if (!values.plate.isEmpty())
        return values.plate;
    if (!values.idNumber.isEmpty())
        return values.fullName.isEmpty() ? values.idNumber
                                         : values.fullName + QStringLiteral(" (") + values.idNumber + QLatin1Char(')');
    if (!values.barcode.isEmpty())
        return values.barcode;
    return event.raw_text.trimmed();
}

} // namespace

void MainWindow::applyRovezCaptureAutofill(const CaptureEventRecord& event)
{
    const CaptureValues values = readCaptureValues(event.parsed_fields);
    QWidget* const modal = QApplication::activeModalWidget();
    QWidget* target = modal;
    if (!target)
        target = embeddedDialog.data();
    if (!target && pageStack)
        target = pageStack->currentWidget();

    QStringList summary;
    int filled = 0;
    // The devices page sends captures itself, so its own fields are never the target; a payment
    // or tender dialog takes nothing at all.
    if (target && target != devicesPage && !insidePaymentForm(target))
        filled = fillForm(target, event, values, &summary);

    // A barcode nobody took goes to the cart, but never from behind a dialog: the cart is not what
    // the operator is working on then.
    if (filled == 0 && !values.barcode.isEmpty() && !modal && posPage && db
        && core->activePermissions().effectiveLevel(QStringLiteral("pos")) >= AccessLevel::ViewOnly) {
        if (currentPageKey != QLatin1String("pos"))
            switchToPage(QStringLiteral("pos"));
        posPage->handleScannedCode(values.barcode);
        UiKit::showToast(this, QStringLiteral("Phone Barcode Scanned to POS"), values.barcode);
        return;
    }

    const QString copied = clipboardText(event, values);
    if (!copied.isEmpty())
        QGuiApplication::clipboard()->setText(copied);
    const QString kind = event.capture_type.toUpper();
    if (filled == 0) {
        UiKit::showToast(this, QStringLiteral("Rovez Capture Received (") + kind + QLatin1Char(')'),
                         copied.isEmpty() ? QStringLiteral("Saved in Devices & IoT capture log.")
                                          : copied + QStringLiteral(" — copied to clipboard & ready to autofill."));
        return;
    }
    UiKit::showToast(this,
                     QStringLiteral("Rovez Capture Autofilled (%1 field%2)")
                         .arg(filled)
                         .arg(filled == 1 ? QString() : QStringLiteral("s")),
                     summary.join(QStringLiteral("  ·  ")));
}

} // namespace zuvenika
