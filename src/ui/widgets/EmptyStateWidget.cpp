/*
 * Stacks a badge, a title, a subtitle and an optional button in a centred column, and passes the
 * button's click on as a signal. The constructor decides once whether there is a button, and that
 * choice also sets the height limits used later.
 */
#include "ui/widgets/EmptyStateWidget.h"

#include "ui/theme/IconFont.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace zuvenika {

EmptyStateWidget::EmptyStateWidget(char32_t glyph, const QString& accent, const QString& title,
                                   const QString& subtitle, const QString& actionText, QWidget* parent)
    : QWidget(parent)
{
    const bool hasAction = !actionText.isEmpty();
    setMinimumHeight(hasAction ? 215 : 155);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 16, 20, 16);
    lay->setSpacing(8);
    // This stretch and the one at the end share the spare height, which keeps the column in the
    // middle.
    lay->addStretch();

    badge = IconFont::makeBadge(glyph, accent, 52, this);
    lay->addWidget(badge, 0, Qt::AlignHCenter);
    lay->addSpacing(2);

    titleLabel = new QLabel(title, this);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setWordWrap(true);
    titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    titleLabel->setStyleSheet("font-size: 15.5px; font-weight: 800; background: transparent;");
    lay->addWidget(titleLabel);

    subtitleLabel = new QLabel(subtitle, this);
    subtitleLabel->setObjectName("Muted");
    subtitleLabel->setWordWrap(true);
    subtitleLabel->setAlignment(Qt::AlignCenter);
    subtitleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    subtitleLabel->setStyleSheet("background: transparent; padding-left: 16px; padding-right: 16px;");
    lay->addWidget(subtitleLabel);

    // Without an action text actionButton stays null; action() then returns null and resizeEvent()
    // takes the lower limit.
    if (hasAction) {
        lay->addSpacing(4);
        actionButton = new QPushButton("  " + actionText, this);
        actionButton->setObjectName("PrimaryBtn");
        actionButton->setIcon(IconFont::icon(0xF067, Qt::white, 13));
        actionButton->setMinimumHeight(38);
        actionButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        actionButton->setCursor(Qt::PointingHandCursor);
        connect(actionButton, &QPushButton::clicked, this, &EmptyStateWidget::actionClicked);
        lay->addWidget(actionButton, 0, Qt::AlignHCenter);
    }
    lay->addStretch();
}

void EmptyStateWidget::setTitleAndSubtitle(const QString& title, const QString& subtitle)
{
    titleLabel->setText(title);
    subtitleLabel->setText(subtitle);
}

void EmptyStateWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The limits lie 40 and 30 below the minimum heights set in the constructor, so the badge goes
    // only when the panel is squeezed under its own minimum. At a height of 170 it is hidden with
    // a button and shown without one.
    badge->setVisible(height() >= (actionButton ? 175 : 125));
}

} // namespace zuvenika
