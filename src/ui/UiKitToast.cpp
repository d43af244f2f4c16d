#include "ui/UiKit.h"

#include "ui/theme/IconFont.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

namespace {

const char* const kToastName = "FloatingToastCard";

// A warning can be read to its end while it shows, whatever the card's width cut short: its whole
// text, then the system's own words, as plain text (outside texts never turn into markup).
QString wholeWarning(const QString& title, const QString& detail, const QString& toolTip)
{
    QString whole = detail.isEmpty() ? title : title + u'\n' + detail;
    if (!toolTip.isEmpty())
        whole += QStringLiteral("\n\n") + toolTip;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + whole.toHtmlEscaped() + QStringLiteral("</p>");
}

// Where the toast shows: the window of the widget it speaks for, or the dialog open over it, where
// the user is looking (a toast on the window under a dialog would sit half hidden behind it).
QWidget* toastWindow(QWidget* parent)
{
    QWidget* w = parent->window();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != w && modal->isVisible())
        return modal;
    return w;
}

// Whether a control the user works with: a button (a dialog's header carries its actions at the
// top right, where toasts go) or a box typed or chosen in.
bool worksWith(const QWidget* c)
{
    return qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QLineEdit*>(c)
           || qobject_cast<const QComboBox*>(c) || qobject_cast<const QAbstractSpinBox*>(c);
}

// Whether the widget is part of a toast (an older one's button is no control to keep clear of).
bool onAToast(const QWidget* c)
{
    for (; c; c = c->parentWidget())
        if (c->objectName() == QLatin1String(kToastName))
            return true;
    return false;
}

// The lowest bottom of the window's shown controls that a toast at `at` would cover, else -1.
int coveredBottom(const QWidget* w, const QRect& at)
{
    int bottom = -1;
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisible() || c->window() != w || !worksWith(c) || onAToast(c))
            continue;
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        if (r.intersects(at))
            bottom = std::max(bottom, r.bottom());
    }
    return bottom;
}

// The height at which a toast of that size, at that x, covers none of the window's buttons and
// boxes: the preferred height, or below the controls in its way, as long as it stays inside the
// window; else at the window's foot where that is clear; else the preferred height.
int clearOfControls(const QWidget* w, int x, int preferred, const QSize& size)
{
    int y = preferred;
    for (int moved = 0; moved < 8; ++moved) {
        const int bottom = coveredBottom(w, QRect(QPoint(x, y), size));
        if (bottom < 0)
            return y;
        if (bottom + 1 + 8 + size.height() > w->height())
            break;
        y = bottom + 1 + 8;
    }
    const int foot = w->height() - size.height() - 16;
    if (foot > preferred && coveredBottom(w, QRect(QPoint(x, foot), size)) < 0)
        return foot;
    return preferred;
}

// Puts the toast at the top right of the window it is on, clear of that window's controls.
void placeToast(QFrame* toast)
{
    QWidget* w = toast->parentWidget();
    const int x = qMax(w->width() - toast->width(), 42) - 26;
    toast->move(x, clearOfControls(w, x, 66, toast->size()));
}

// A toast shown on a dialog the action then closes (a run that ends its dialog says what it made)
// goes on showing on the window it speaks for, instead of closing with the dialog unread.
class ToastHandOver : public QObject
{
public:
    ToastHandOver(QFrame* toast, QWidget* dialog, QWidget* home)
        : QObject(toast), toast(toast), dialog(dialog), home(home)
    {
        dialog->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == dialog && event->type() == QEvent::Hide && home) {
            dialog->removeEventFilter(this);
            for (QFrame* old : home->findChildren<QFrame*>(QString::fromLatin1(kToastName), Qt::FindDirectChildrenOnly))
                if (old != toast)
                    old->deleteLater();
            toast->setParent(home);
            placeToast(toast);
            toast->show();
            toast->raise();
        }
        return false;
    }

private:
    QFrame* toast;
    QPointer<QWidget> dialog;
    QPointer<QWidget> home;
};

// As long as its words take to read (about a third of a second a word after a second and a half to
// look up), never less than a short one's 2.8 s (8 s to reach a button) nor more than 12 s.
int shownForMs(const QString& text, bool button)
{
    const qsizetype words = text.split(u' ', Qt::SkipEmptyParts).size();
    return int(std::clamp<qsizetype>(1500 + 330 * words, button ? 8000 : 2800, 12000));
}

// The toast's button for `action` at the end of its row (none without a text): the width it takes.
// Pressed, the toast goes first: what the action says next is a toast of its own.
int addActionButton(QFrame* toast, QHBoxLayout* row, const UiKit::ToastAction& action, const QString& accent)
{
    if (action.text.isEmpty())
        return 0;
    auto* button = new QPushButton(action.text, toast);
    button->setObjectName(QStringLiteral("ToastActionButton"));
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // the room a detail wraps into stays the text's
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: #F8FAFC; background: rgba(255, 255, 255, 0.10); border: 1px solid %1;"
        " border-radius: 8px; padding: 5px 12px; font-size: 12px; font-weight: 600; }"
        "QPushButton:hover { background: rgba(255, 255, 255, 0.18); }")
                              .arg(accent));
    row->addWidget(button, 0, Qt::AlignVCenter);
    QObject::connect(button, &QPushButton::clicked, toast, [toast, run = action.run] {
        toast->hide();
        toast->deleteLater();
        if (run)
            run();
    });
    return button->sizeHint().width() + row->spacing();
}

} // namespace

void UiKit::showToast(QWidget* parent, const QString& title, const QString& detail, bool warning,
                      const QString& toolTip, const ToastAction& action)
{
    if (!parent || !parent->window())
        return;
    QWidget* w = toastWindow(parent);

    for (QFrame* old : w->findChildren<QFrame*>(QString::fromLatin1(kToastName)))
        old->deleteLater();

    auto* toast = new QFrame(w);
    toast->setObjectName(QString::fromLatin1(kToastName));
    toast->setProperty("warning", warning);
    toast->setToolTip(warning ? wholeWarning(title, detail, toolTip) : toolTip);
    toast->setAttribute(Qt::WA_StyledBackground, true);
    toast->setStyleSheet(QStringLiteral(
        "QFrame#FloatingToastCard {  background-color: #0F172A;  border: 1px solid rgba(255, 255, 255, 0.14);  border-radius: 14px;}"));
    const QString accent = warning ? QStringLiteral("#F59E0B") : QStringLiteral("#10B981");

    auto* row = new QHBoxLayout(toast);
    row->setContentsMargins(16, 12, 18, 12);
    row->setSpacing(12);
    row->addWidget(IconFont::makeGlyphLabel(warning ? 0xF06A : 0xF058, accent, 17, toast));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* titleLabel = new QLabel(title, toast);
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setStyleSheet(QStringLiteral("color: #F8FAFC; font-size: 13px; font-weight: 700; background: transparent;"));
    texts->addWidget(titleLabel);
    QLabel* detailLabel = nullptr;
    if (!detail.isEmpty()) {
        detailLabel = new QLabel(detail, toast);
        detailLabel->setTextFormat(Qt::PlainText);
        detailLabel->setStyleSheet(QStringLiteral("color: #94A3B8; font-size: 11.5px; background: transparent;"));
        texts->addWidget(detailLabel);
    }
    row->addLayout(texts);
    const int buttonRoom = addActionButton(toast, row, action, accent);

    toast->adjustSize();
    const QSize hint = toast->sizeHint();
    const int width = hint.width() < 252 ? 260 : qMin(hint.width(), 432 + buttonRoom) + 8;
    // The width comes from the text on one line (the button beside it); a longer detail then wraps
    // within it rather than being cut off.
    int height = hint.height();
    if (detailLabel) {
        detailLabel->setWordWrap(true);
        texts->invalidate(); // drops the size it worked out for the unwrapped line
        height = qMax(height, toast->heightForWidth(width));
    }
    toast->setFixedSize(width, height);
    placeToast(toast);
    if (w != parent->window())
        new ToastHandOver(toast, w, parent->window());
    toast->show();
    toast->raise();

    auto* effect = new QGraphicsOpacityEffect(toast);
    toast->setGraphicsEffect(effect);
    auto* fadeIn = new QPropertyAnimation(effect, "opacity", toast);
    fadeIn->setDuration(180);
    fadeIn->setStartValue(0.0);
    fadeIn->setEndValue(1.0);
    fadeIn->setEasingCurve(QEasingCurve::OutCubic);
    fadeIn->start(QAbstractAnimation::DeleteWhenStopped);

    const int shownFor = shownForMs(title + u' ' + detail, !action.text.isEmpty());
    toast->setProperty("shownForMs", shownFor);
    QTimer::singleShot(shownFor, Qt::CoarseTimer, toast, [toast, effect] {
        auto* fadeOut = new QPropertyAnimation(effect, "opacity", toast);
        fadeOut->setDuration(260);
        fadeOut->setStartValue(1.0);
        fadeOut->setEndValue(0.0);
        fadeOut->setEasingCurve(QEasingCurve::InCubic);
        QObject::connect(fadeOut, &QPropertyAnimation::finished, toast, &QObject::deleteLater);
        fadeOut->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

} // namespace zuvenika
