/*
 * Wraps a form in a frameless scroll area that takes its size hints from the form, so a layout can
 * show it whole or squeeze it and let it scroll.
 */
#include "ui/registers/RegisterFormScroll.h"

#include <QScrollBar>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr int kLeastFormHeight = 96;

} // namespace

RegisterFormScroll::RegisterFormScroll(QWidget* form, QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("RegisterFormScroll"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setWidget(form);
}

QSize RegisterFormScroll::sizeHint() const
{
    const QSize form = widget() ? widget()->sizeHint() : QSize();
    // Room for the scroll bar is kept even while it is hidden, so its appearing does not narrow
    // the form.
    return {form.width() + verticalScrollBar()->sizeHint().width(), form.height()};
}

QSize RegisterFormScroll::minimumSizeHint() const
{
    const QSize form = widget() ? widget()->minimumSizeHint() : QSize();
    // A form 300 high may shrink to 96; one 60 high stays at 60.
    return {form.width() + verticalScrollBar()->sizeHint().width(), std::min(form.height(), kLeastFormHeight)};
}

} // namespace zuvenika
