/*
 * Builds KPI cards, page headers, guide banners and icon buttons from Qt widgets, and later writes
 * totals into the cards. makeKpiRow() has makeKpiCard() build its cards and then wraps their
 * texts. A caller can keep the value labels it gets back and pass them to showCardTotals(), which
 * formats the figures and leaves the writing to showCardTotal(). Labels are found again by object
 * name, "Eyebrow" and "Caption", not by pointer, so a renamed label loses its wrapping or its
 * caption updates.
 */
#include "ui/UiKit.h"

#include "store/counter/CurrencyTotal.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/HeightCachedLabel.h"
#include "ui/widgets/KpiCardFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

QWidget* UiKit::makeKpiRow(QWidget* parent, std::initializer_list<KpiCardSpec> cards)
{
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    // The list's elements are const, so each onClick is copied into its card, and the specs need
    // to live no longer than this call.
    for (const KpiCardSpec& c : cards)
        row->addWidget(makeKpiCard(QString::fromUtf8(c.title), QString::fromUtf8(c.caption), c.glyph,
                                   QString::fromLatin1(c.accent), c.value, holder, c.onClick),
                       1);
    // Must follow the loop: it walks the cards already in the row.
    wrapKpiCardTexts(row);
    return holder;
}

void UiKit::wrapKpiCardTexts(QBoxLayout* row)
{
    for (int i = 0; i < row->count(); ++i)
        if (QWidget* card = row->itemAt(i)->widget())
            for (QLabel* label : card->findChildren<QLabel*>())
                if (label->objectName() == QLatin1String("Eyebrow") || label->objectName() == QLatin1String("Caption"))
                    label->setWordWrap(true);
}

QFrame* UiKit::makeKpiCard(const QString& title, const QString& caption, char32_t glyph, const QString& accent,
                           QLabel** valueLabel, QWidget* parent, std::function<void()> onClick)
{
    // Read before the move below, after which onClick can no longer tell whether a handler was
    // given.
    const bool clickable = bool(onClick);
    auto* card = new KpiCardFrame(std::move(onClick), parent);
    card->setObjectName(QStringLiteral("KpiCard"));
    if (clickable) {
        card->setCursor(Qt::PointingHandCursor);
        card->setToolTip(QStringLiteral("Click to view detailed breakdown"));
    }

    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 15, 16, 15);
    column->setSpacing(6);

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    auto* titleLabel = new QLabel(title, card);
    titleLabel->setObjectName(QStringLiteral("Eyebrow"));
    // The stretch gives the title the spare width and keeps the details hint and the badge at the
    // right edge.
    top->addWidget(titleLabel, 1);
    if (clickable) {
        auto* details = new QLabel(QStringLiteral("Details"), card);
        details->setStyleSheet(
            QStringLiteral("QLabel { color: %1; font-size: 11px; font-weight: 700; background: transparent; border: none; }").arg(accent));
        top->addWidget(details);
        top->addWidget(IconFont::makeGlyphLabel(0xF054, accent, 9, card));
        top->addSpacing(2);
    }
    top->addWidget(IconFont::makeBadge(glyph, accent, 34, card));
    column->addLayout(top);

    // Reads 0 until the caller sets a figure through valueLabel. The label is a direct child of
    // the card, which showCardTotal() relies on to reach the caption.
    auto* value = new QLabel(QStringLiteral("0"), card);
    value->setObjectName(QStringLiteral("KpiValue"));
    column->addWidget(value);
    if (valueLabel)
        *valueLabel = value;

    // A card without a caption gets no label for one, and showCardTotal() then sets the value
    // alone.
    if (!caption.isEmpty()) {
        auto* captionLabel = new QLabel(caption, card);
        captionLabel->setObjectName(QStringLiteral("Caption"));
        column->addWidget(captionLabel);
    }

    // Lets a press on a label or the badge reach the card itself. This has to come after the last
    // child is made, since findChildren() sees just those that exist now.
    if (clickable) {
        for (QWidget* child : card->findChildren<QWidget*>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    }
    return card;
}

QPushButton* UiKit::makeIconButton(QWidget* parent, const QString& text, char32_t glyph, const QString& colour,
                                   int size, const QString& toolTip)
{
    auto* b = new QPushButton(text, parent);
    b->setIcon(IconFont::icon(glyph, QColor(colour), size));
    b->setCursor(Qt::PointingHandCursor);
    if (!toolTip.isEmpty())
        b->setToolTip(toolTip);
    return b;
}

QWidget* UiKit::makePageHeader(const QString& title, const QString& subtitle, char32_t glyph, const QString& accent,
                               QWidget* parent, QHBoxLayout** actions)
{
    auto* header = new QWidget(parent);
    // The badge size of 44 and the margins of 2 and 4 make 50, so the header keeps its height even
    // with short texts.
    header->setMinimumHeight(52);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 2, 0, 4);
    row->setSpacing(14);
    row->addWidget(IconFont::makeBadge(glyph, accent, 44, header), 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    auto* titleLabel = new QLabel(title, header);
    titleLabel->setObjectName(QStringLiteral("PageTitle"));
    texts->addWidget(titleLabel);
    auto* subtitleLabel = new QLabel(subtitle, header);
    subtitleLabel->setObjectName(QStringLiteral("Muted"));
    subtitleLabel->setWordWrap(true);
    texts->addWidget(subtitleLabel);
    row->addLayout(texts, 1);

    // Handed back empty for the caller to fill; it belongs to the header's row. The stretch on the
    // texts keeps its buttons at the right.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    row->addLayout(buttons);
    if (actions)
        *actions = buttons;
    return header;
}

QFrame* UiKit::makeModuleGuideBanner(const QString& title, const QString& text, const QString& steps, char32_t glyph,
                                     const QString& accent, QWidget* parent)
{
    auto* banner = new QFrame(parent);
    banner->setObjectName(QStringLiteral("SubtlePanel"));
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    // Aligned to the top so that the badge stays beside the title when the texts wrap over several
    // lines.
    row->addWidget(IconFont::makeBadge(glyph, accent, 40, banner), 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    // Wrapped texts a desk shows every time it opens: measured once, not on every layout pass. Their
    // looks are rules of the application's sheet; a sheet of a label's own is parsed at every opening.
    auto* titleLabel = new HeightCachedLabel(title, banner);
    titleLabel->setObjectName(QStringLiteral("GuideTitle"));
    titleLabel->setWordWrap(true);
    texts->addWidget(titleLabel);
    auto* textLabel = new HeightCachedLabel(text, banner);
    textLabel->setObjectName(QStringLiteral("GuideText"));
    textLabel->setWordWrap(true);
    texts->addWidget(textLabel);
    // Steps of nothing but white space add no label, so no bare "How it works: " is shown.
    if (!steps.trimmed().isEmpty()) {
        auto* stepsLabel = new HeightCachedLabel(QStringLiteral("How it works: ") + steps, banner);
        stepsLabel->setObjectName(QStringLiteral("Caption"));
        stepsLabel->setWordWrap(true);
        texts->addWidget(stepsLabel);
    }
    row->addLayout(texts, 1);
    return banner;
}

void UiKit::applyCardShadow(QWidget*, bool)
{
}

// value must be a label with a parent, as makeKpiCard() makes it: the caption is looked for among
// the children of that parent.
void UiKit::showCardTotal(QLabel* value, const QString& text, bool converted, const QString& plain)
{
    value->setText(text);
    if (auto* caption = value->parentWidget()->findChild<QLabel*>(QStringLiteral("Caption")))
        caption->setText(CurrencyTotal::captioned(plain, converted));
}

void UiKit::showCardTotals(const std::function<bool(const QString&, const QString&, double*)>& rateOf,
                           std::initializer_list<CardTotal> cards)
{
    for (const CardTotal& card : cards) {
        // Just the decimals are set here; the other options keep their defaults. Both value and
        // total must be non-null, and the total is read during this call alone.
        const CurrencyTotal::Shown shown = card.total->shown(rateOf, {.decimals = card.decimals});
        showCardTotal(card.value, shown.text, shown.converted, QString::fromUtf8(card.plain));
    }
}

} // namespace zuvenika
