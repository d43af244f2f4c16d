/*
 * Wraps a page's rows in a frameless, transparent scroll area, so the caller fills only the
 * returned column and the page's own background shows through.
 */
#include "ui/widgets/ScrollingPage.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zuvenika {

QVBoxLayout* ScrollingPage::column(QWidget* page)
{
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("PageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The body follows the viewport's size but never goes below its rows' minimum height; past
    // that point it scrolls.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea#PageScroll { background: transparent; border: none; }"));
    scroll->viewport()->setAutoFillBackground(false);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("PageScrollBody"));
    body->setStyleSheet(QStringLiteral("QWidget#PageScrollBody { background: transparent; }"));
    scroll->setWidget(body);
    outer->addWidget(scroll);
    return new QVBoxLayout(body);
}

} // namespace zuvenika
