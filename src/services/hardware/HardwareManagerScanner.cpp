// The keyboard-wedge scanner filter: a fast burst of keys ended by Tab, Return or Enter, typed
// while neither a text field nor a payment form has the focus, becomes one barcodeScanned.
#include "services/hardware/HardwareManager.h"

#include "services/hardware/ScannerBurst.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace zuvenika {

namespace {

constexpr int kMinimumScanLength = ScannerBurst::kMinimumLength;
constexpr qint64 kTerminatorGapMs = ScannerBurst::kTerminatorGapMs;
constexpr qint64 kRestartGapMs = ScannerBurst::kRestartGapMs;
constexpr qint64 kNoPreviousKeyMs = 9999;

// Any widget that takes typed text: the text fields themselves, and every other widget that asks
// the input method for text while it has the focus (an editable combo box, a spin box or date
// field, whatever field a form is built from). A list, table, button or plain combo box does not.
bool focusIsTextField()
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    if (qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus)
        || qobject_cast<const QPlainTextEdit*>(focus))
        return true;
    return focus->testAttribute(Qt::WA_InputMethodEnabled) && focus->inputMethodQuery(Qt::ImEnabled).toBool();
}

// A payment or tender form (it carries "zs_payment_dialog") takes every key as typing, however
// fast: an amount typed into its spin box and ended with Enter confirms the tender, it is no scan.
bool focusInPaymentForm()
{
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w->property("zs_payment_dialog").toBool())
            return true;
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->property("zs_payment_dialog").toBool();
}

} // namespace

void HardwareManager::installGlobalScannerFilter(QObject* watched)
{
    if (watched && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

qint64 HardwareManager::takeKeyGap()
{
    const qint64 now = monotonicMs();
    const qint64 gap = lastKeyAtMs < 0 ? kNoPreviousKeyMs : now - lastKeyAtMs;
    lastKeyAtMs = now;
    return gap;
}

bool HardwareManager::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The application's filters see one key press several times: first at the window that takes it
    // from the keyboard, then at the focused widget, then at each parent a widget that ignores it
    // hands it on to. It counts once, at the first widget.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    const bool travelling = event == lastKeyEvent && lastKeyReceiver && lastKeyReceiver->parentWidget() == widget;
    lastKeyEvent = event;
    lastKeyReceiver = widget;
    if (travelling)
        return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (focusIsTextField())
        return false; // a text field takes scanner input as typing
    if (focusInPaymentForm()) {
        scannerBuffer.clear();
        return false;
    }

    const qint64 gap = takeKeyGap();
    const int k = key->key();
    if (k == Qt::Key_Tab || k == Qt::Key_Return || k == Qt::Key_Enter) {
        const bool burst = scannerBuffer.size() >= kMinimumScanLength && gap <= kTerminatorGapMs;
        const QString code = scannerBuffer.trimmed();
        scannerBuffer.clear();
        // The settings are read from the store when a burst would become a scan: a key that only
        // fills the buffer is passed on whatever they say, so reading them for it would change nothing.
        if (!burst || loadConfig().scanner_mode == QLatin1String("disabled"))
            return false;
        emit barcodeScanned(code);
        return true; // the terminator of a scan never reaches the focused widget
    }
    const QString text = key->text();
    if (!text.isEmpty() && text.at(0).isPrint()) {
        if (gap >= kRestartGapMs)
            scannerBuffer.clear();
        scannerBuffer += text;
    }
    return false;
}

} // namespace zuvenika
