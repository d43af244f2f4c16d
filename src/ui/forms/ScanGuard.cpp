#include "ui/forms/ScanGuard.h"

#include "services/hardware/ScannerBurst.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QTimer>

namespace zuvenika {

namespace {

const char* const kTakesScans = "zs_takes_scans";
const char* const kFillsWithScans = "zs_fills_with_scans";

bool takesScans(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->property(kTakesScans).toBool())
            return true;
    return false;
}

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

// The control whose value a burst typed into: a spin box's or editable combo box's own line edit
// stands for the box.
QWidget* controlOf(QWidget* w)
{
    if (w && qobject_cast<QLineEdit*>(w)) {
        QWidget* parent = w->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent))
            return parent;
    }
    return w;
}

qint64 monotonicMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

ScanGuard::ScanGuard(QWidget* guarded, ScanHandler handler, Refocus refocusWith)
    : QObject(guarded)
    , screen(guarded)
    , onScan(std::move(handler))
    , refocus(std::move(refocusWith))
{
    // The screen is watched for its Show, at which the guard puts itself in front of the
    // application's other key filters (the window's scanner filter among them).
    screen->installEventFilter(this);
    qApp->installEventFilter(this);
}

ScanGuard::~ScanGuard()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QString ScanGuard::refusalText()
{
    return QStringLiteral("A scan was received: finish or cancel this first, then scan the item again.");
}

QString ScanGuard::noticeName()
{
    return QStringLiteral("ScanRefusedNotice");
}

void ScanGuard::fillWithScans(QLineEdit* box)
{
    if (box)
        box->setProperty(kFillsWithScans, true);
}

void ScanGuard::letScansThrough(QWidget* widget)
{
    if (widget)
        widget->setProperty(kTakesScans, true);
}

void ScanGuard::setActive(bool on)
{
    if (!on)
        endBurst();
    active = on;
}

bool ScanGuard::guards(const QWidget* receiver, QWidget** dialog) const
{
    *dialog = nullptr;
    if (!active || !receiver || !screen->isVisible() || takesScans(receiver))
        return false;
    QWidget* top = receiver->window();
    if (top == screen->window())
        return receiver == screen || screen->isAncestorOf(receiver);
    // A window of its own: a dialog over the screen when it is modal or the screen made it.
    if (top->isModal() || screen->isAncestorOf(top)) {
        *dialog = top;
        return true;
    }
    return false;
}

qint64 ScanGuard::keyTime(const QKeyEvent* key)
{
    // The time the keyboard gave the key where the platform tells it, so that keys a busy screen
    // takes late keep their true spacing; else the time it is taken.
    const bool fromEvent = key->timestamp() != 0;
    if (fromEvent != lastFromEvent)
        lastKeyMs = -1; // two clocks: their times do not compare
    lastFromEvent = fromEvent;
    return fromEvent ? qint64(key->timestamp()) : monotonicMs();
}

bool ScanGuard::takeKey(QKeyEvent* key, QWidget* focus, QWidget* dialog)
{
    const int k = key->key();
    if (isModifierKey(k))
        return false; // a scanner presses Shift for capitals: no part of the burst, no end of it
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        endBurst();
        return false;
    }
    QWidget* receiver = controlOf(focus);
    const qint64 now = keyTime(key);
    if (k == Qt::Key_Tab || k == Qt::Key_Return || k == Qt::Key_Enter) {
        const bool scan = burst.size() >= ScannerBurst::kMinimumLength && lastKeyMs >= 0
            && now - lastKeyMs <= ScannerBurst::kTerminatorGapMs;
        const QString code = burst.trimmed();
        if (!scan) {
            endBurst();
            return false;
        }
        auto* filled = qobject_cast<QLineEdit*>(held.control.data());
        if (filled && filled->property(kFillsWithScans).toBool()) {
            endBurst();
            filled->setText(code);
            return true;
        }
        restoreHeld();
        endBurst();
        if (dialog) {
            refuseIn(dialog);
        } else {
            // The handler may open a dialog of its own, or the screen may go with it.
            const ScanHandler handler = onScan;
            if (handler && !code.isEmpty())
                handler(code);
        }
        return true;
    }
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint()) {
        endBurst(); // a deletion, an arrow, a function key: a person at the keys
        return false;
    }
    const bool fresh = burst.isEmpty() || lastKeyMs < 0 || now - lastKeyMs >= ScannerBurst::kRestartGapMs
        || held.control != receiver;
    if (fresh) {
        burst.clear();
        held = Held();
        held.control = receiver;
        if (receiver) {
            const QMetaProperty user = receiver->metaObject()->userProperty();
            if (user.isValid())
                held.value = user.read(receiver);
            if (auto* edit = qobject_cast<QLineEdit*>(receiver))
                held.cursor = edit->cursorPosition();
        }
    }
    burst += text;
    lastKeyMs = now;
    return false;
}

void ScanGuard::endBurst()
{
    burst.clear();
    lastKeyMs = -1;
    held = Held();
}

void ScanGuard::restoreHeld()
{
    QWidget* control = held.control;
    if (!control || !held.value.isValid())
        return;
    const QMetaProperty user = control->metaObject()->userProperty();
    if (user.isValid() && user.isWritable())
        user.write(control, held.value);
    if (auto* edit = qobject_cast<QLineEdit*>(control); edit && held.cursor >= 0)
        edit->setCursorPosition(held.cursor);
}

void ScanGuard::refuseIn(QWidget* dialog)
{
    auto* notice = dialog->findChild<QLabel*>(noticeName());
    if (!notice) {
        notice = new QLabel(refusalText(), dialog);
        notice->setObjectName(noticeName());
        notice->setWordWrap(true);
        notice->setStyleSheet(QStringLiteral("QLabel { background: #FEF3C7; color: #92400E; border: 1px solid #F59E0B;"
                                             " border-radius: 6px; padding: 6px 10px; font-weight: 600; }"));
        // Above what the dialog holds, where the cashier looks first; it moves no button off.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout()))
            grid->addWidget(notice, grid->rowCount(), 0, 1, qMax(1, grid->columnCount()));
        else if (auto* box = qobject_cast<QBoxLayout*>(dialog->layout()))
            box->insertWidget(0, notice);
        else {
            notice->setFixedWidth(qMax(200, dialog->width() - 16));
            notice->adjustSize();
            notice->move(8, 8);
            notice->raise();
        }
    }
    notice->show();
    // The dialog grows to hold the notice's lines at its width.
    if (QLayout* layout = dialog->layout()) {
        layout->activate();
        const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(dialog->width())
                                                       : layout->totalSizeHint().height();
        if (height > dialog->height())
            dialog->resize(dialog->width(), height);
    }
}

void ScanGuard::dialogClosed()
{
    if (refocusQueued)
        return;
    refocusQueued = true;
    // At the next turn: the dialog's own code may open the next one first, which then keeps it.
    QTimer::singleShot(0, this, [this] {
        refocusQueued = false;
        if (!screen->isVisible())
            return;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->activateWindow();
            return;
        }
        screen->window()->activateWindow();
        if (refocus)
            refocus();
    });
}

bool ScanGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == screen && type == QEvent::Show)
        qApp->installEventFilter(this); // in front again
    if (type == QEvent::Hide && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (active && w->isWindow() && w->isModal() && w != screen->window() && screen->isVisible())
            dialogClosed();
        return false;
    }
    if (type != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // A key goes first to the focused widget, then to each parent while they pass it on: it
    // counts once, at the first.
    auto* widget = static_cast<QWidget*>(watched);
    const bool travelling =
        event == lastEvent && lastReceiver && widget != lastReceiver && widget->isAncestorOf(lastReceiver);
    lastEvent = event;
    if (travelling)
        return false;
    lastReceiver = widget;
    QWidget* dialog = nullptr;
    if (!guards(widget, &dialog)) {
        endBurst();
        return false;
    }
    return takeKey(static_cast<QKeyEvent*>(event), widget, dialog);
}

} // namespace zuvenika
