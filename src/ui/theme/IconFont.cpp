/*
 * Loads the interface and icon fonts once, on first use, and draws icon glyphs into pixmaps,
 * icons, labels, badges and pill chips. Every glyph picture goes through pixmap, which keeps it in
 * the application's pixmap cache under a key packed from code point, colour and size. Icons have a
 * further table of their own, and badges are cached as finished pictures with their glyph inside.
 * The font database and pixmaps need a running QGuiApplication, so none of this may be called
 * before one exists.
 */
#include "ui/theme/IconFont.h"

#include "ui/Resources.h"

#include <QAction>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPixmapCache>
#include <QPixmap>
#include <QResource>

#include <functional>

namespace zuvenika {

bool IconFont::initialized_ = false;
QString IconFont::uiFamily_;
QString IconFont::faFamily_;

namespace {

const char* const kIconFontPath = ":/fonts/fa-solid-900.ttf";
const char* const kUiFontPath = ":/fonts/Inter-Regular.otf";

// Registration gives -1 when a font cannot be loaded; that and a font without families both come
// out as an empty name, which callers test for.
QString firstFamilyOf(int fontId)
{
    if (fontId < 0)
        return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    return families.isEmpty() ? QString() : families.first();
}

// Registers a font of the resources without copying it: the font database keeps a reference to
// the bytes, which are part of the program and live as long as it does.
int addResourceFont(const char* path)
{
    const QResource res(QString::fromLatin1(path));
    // Compressed bytes are not a font until unpacked, so raw data is used only for an uncompressed
    // resource; otherwise the font is loaded by its path.
    if (res.isValid() && res.compressionAlgorithm() == QResource::NoCompression && res.data())
        return QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(res.data()), int(res.size())));
    return QFontDatabase::addApplicationFont(QString::fromLatin1(path));
}

void applyIconFontStrategy(QFont& f)
{
    // Without merging, a glyph the icon font lacks is not borrowed from some other font.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferQuality | QFont::PreferAntialias | QFont::NoFontMerging));
}

} // namespace

QString IconFont::bundledUiFontPath()
{
    return QString::fromLatin1(kUiFontPath);
}

// The first match wins: the system's family, then a preferred installed one, then the bundled
// font, then a generic name. With a blank system name and "helvetica neue" installed, the result
// is "Helvetica Neue", in the spelling of the list here.
QString IconFont::chooseUiFamily(const QString& systemFamily, const QStringList& installedFamilies,
                                 const QString& bundledFamily)
{
    const QString system = systemFamily.trimmed();
    if (!system.isEmpty())
        return system;
    for (const char* preferred : {".AppleSystemUIFont", "SF Pro Text", "Helvetica Neue"}) {
        const QString name = QString::fromLatin1(preferred);
        for (const QString& f : installedFamilies) {
            if (f.compare(name, Qt::CaseInsensitive) == 0)
                return name;
        }
    }
    if (!bundledFamily.isEmpty())
        return bundledFamily;
    return QStringLiteral("Sans-Serif");
}

void IconFont::init()
{
    if (initialized_)
        return;
    initialized_ = true;
    ensureResources();

    const QString bundled = firstFamilyOf(addResourceFont(kUiFontPath));
    // Listing every installed family is slow; it is only needed when the platform names no font.
    const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    uiFamily_ = chooseUiFamily(system, system.trimmed().isEmpty() ? QFontDatabase::families() : QStringList(), bundled);

    faFamily_ = firstFamilyOf(addResourceFont(kIconFontPath));
    // A fixed name stands in when the icon font failed to load, so font() still has a family to
    // ask for.
    if (faFamily_.isEmpty())
        faFamily_ = QStringLiteral("Font Awesome 6 Free");
}

QString IconFont::uiFontFamily()
{
    init();
    return uiFamily_;
}

QString IconFont::iconFontFamily()
{
    init();
    return faFamily_;
}

QString IconFont::glyph(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

QFont IconFont::font(int pixelSize)
{
    QFont f(iconFontFamily());
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Black);
    applyIconFontStrategy(f);
    return f;
}

namespace {

// One number per glyph, colour and size (sizes below 2048 px, as every glyph drawn is).
quint64 glyphKey(char32_t codePoint, const QColor& colour, int size)
{
    // Colour with its alpha fills the upper 32 bits, size the next 11 and the code point the
    // lowest 21, enough for all of Unicode. A size of 2063 would wrap to 15 and share its key.
    return (quint64(colour.rgba()) << 32) | (quint64(size & 0x7FF) << 21) | quint64(codePoint & 0x1FFFFF);
}

// A square picture of `side` device pixels, drawn once per kind, glyph, colour, size and ratio and
// then taken from the pixmap cache: the same glyphs and badges are drawn for every button, row and
// page built.
QPixmap drawnOnce(const char* kind, quint64 key, int side, double devicePixelRatio,
                  const std::function<void(QPainter&)>& draw)
{
    // The kind keeps a glyph and a badge with equal numbers apart. The side is not in the key, so
    // it must follow from size and ratio alone, as it does for both callers.
    const QString cacheKey = QLatin1String(kind) + QString::number(key, 16) + QLatin1Char(':')
        + QString::number(devicePixelRatio);
    QPixmap cached;
    if (QPixmapCache::find(cacheKey, &cached))
        return cached;
    QPixmap pm(side, side);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // Painting must end before the pixmap is handed to the cache and shared.
    p.end();
    QPixmapCache::insert(cacheKey, pm);
    return pm;
}

} // namespace

// Drawing uses logical units while the pixmap is made in device pixels: size 15 at ratio 2 gives a
// side of 30, with the glyph set in a 12 px font and centred in a 15 by 15 square.
QPixmap IconFont::pixmap(char32_t codePoint, const QColor& colour, int size, double devicePixelRatio)
{
    init();
    return drawnOnce("zuvenika-glyph:", glyphKey(codePoint, colour, size), qMax(8, int(devicePixelRatio * size)),
                     devicePixelRatio, [&](QPainter& p) {
                         p.setRenderHint(QPainter::TextAntialiasing);
                         p.setFont(font(int(0.84 * size)));
                         p.setPen(colour);
                         p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, glyph(codePoint));
                     });
}

QIcon IconFont::icon(char32_t codePoint, const QColor& colour, int size)
{
    // Every menu rebuild asks for the same few dozen icons again; they are made once (GUI thread).
    static QHash<quint64, QIcon> made;
    const quint64 key = glyphKey(codePoint, colour, size);
    const auto hit = made.constFind(key);
    if (hit != made.cend())
        return *hit;
    QIcon ic;
    // Both densities go in, so the icon can serve ordinary and high-density screens without
    // scaling up.
    ic.addPixmap(pixmap(codePoint, colour, size, 1.0), QIcon::Normal, QIcon::Off);
    ic.addPixmap(pixmap(codePoint, colour, size, 2.0), QIcon::Normal, QIcon::Off);
    made.insert(key, ic);
    return ic;
}

void IconFont::attachLeadingIcon(QLineEdit* edit, char32_t codePoint, const QColor& colour)
{
    if (!edit)
        return;
    QColor c = colour;
    // These two slate greys are replaced by a darker slate; the comparison includes alpha, so a
    // translucent version of either stays as given.
    if (c == QColor(0x94, 0xA3, 0xB8) || c == QColor(0x64, 0x74, 0x8B))
        c = QColor(0x33, 0x41, 0x55);
    // The line edit is the action's parent and deletes it.
    auto* action = new QAction(icon(codePoint, c, 15), QString(), edit);
    edit->addAction(action, QLineEdit::LeadingPosition);
}

QLabel* IconFont::makeGlyphLabel(char32_t codePoint, const QString& colour, int size, QWidget* parent)
{
    QLabel* label = makeUnstyledGlyphLabel(codePoint, colour, size, parent);
    // The selector relies on the object name set in makeUnstyledGlyphLabel; renaming it there
    // would leave this sheet without effect.
    label->setStyleSheet(QStringLiteral("QLabel#InlineGlyphIcon { background: transparent; border: none; }"));
    return label;
}

QLabel* IconFont::makeUnstyledGlyphLabel(char32_t codePoint, const QString& colour, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("InlineGlyphIcon"));
    // Size 15 gives a box of 18, and anything up to 11 gives 14.
    const int side = qMax(size, 11) + 3;
    label->setFixedSize(side, side);
    label->setAlignment(Qt::AlignCenter);
    QColor c(colour);
    // Lightness runs from 0 to 255. A grey of #94A3B8 has 166, so it is darkened, its brightness
    // divided by 1.18.
    if (c.lightness() > 135)
        c = c.darker(118);
    label->setPixmap(pixmap(codePoint, c, size, 2.0));
    return label;
}

QLabel* IconFont::makeBadge(char32_t codePoint, const QString& colour, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("IconBadgeBox"));
    label->setFixedSize(size, size);
    label->setAlignment(Qt::AlignCenter);
    // The application's ratio is the highest among the screens, so the badge is sharp on each of
    // them.
    label->setPixmap(badgePixmap(codePoint, QColor(colour), size, qGuiApp->devicePixelRatio()));
    return label;
}

QPixmap IconFont::badgePixmap(char32_t codePoint, const QColor& base, int size, double devicePixelRatio)
{
    // Painted, tile and glyph in one: a sheet of the badge's own was parsed again for every header
    // and card built, each with its own colour.
    return drawnOnce(
        "zuvenika-badge:", glyphKey(codePoint, base, size), qMax(1, qRound(devicePixelRatio * size)),
        devicePixelRatio, [&](QPainter& p) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // A faint tint of the colour, and a 1.5 px border of it inside the edge.
            QColor tint = base;
            tint.setAlpha(30);
            QColor edge = base;
            edge.setAlpha(95);
            const double border = 1.5;
            // The pen is centred on its path, so rectangle and radius both shrink by half the
            // border. For size 40 the radius is 13 - 0.75 = 12.25, which puts the outer edge at
            // 13.
            const double radius = qMax(10, size / 3) - border / 2;
            p.setPen(QPen(edge, border));
            p.setBrush(tint);
            p.drawRoundedRect(QRectF(border / 2, border / 2, size - border, size - border), radius, radius);
            // Light colours would vanish on the tint: their glyph is drawn darker.
            const QColor glyphColour = base.lightness() < 121 ? base : base.darker(118);
            // Half the badge, but at least 15: size 40 gives 20, size 24 gives 15.
            const int glyphSide = qMax(15, int(size * 0.5));
            // The glyph comes from its own cache entry at double density and is scaled smoothly
            // into place. The source rectangle below is therefore in device pixels, the target in
            // logical ones.
            const QPixmap glyphPm = pixmap(codePoint, glyphColour, glyphSide, 2.0);
            p.drawPixmap(QRectF((size - glyphSide) / 2.0, (size - glyphSide) / 2.0, glyphSide, glyphSide), glyphPm,
                         QRectF(0, 0, glyphPm.width(), glyphPm.height()));
        });
}

// Builds a transparent wrapper around a rounded body holding an optional glyph and the text. The
// children belong to the wrapper, which the caller owns when parent is null.
QWidget* IconFont::makePillChip(const QString& text, const QString& colour, const QString& background,
                                char32_t codePoint, QWidget* parent)
{
    auto* wrap = new QWidget(parent);
    wrap->setObjectName(QStringLiteral("PillWrap"));
    wrap->setStyleSheet(QStringLiteral("QWidget#PillWrap { background: transparent; }"));
    auto* outer = new QHBoxLayout(wrap);
    outer->setContentsMargins(8, 2, 8, 2);
    outer->setSpacing(0);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const QColor c(colour);
    auto* body = new QWidget(wrap);
    body->setObjectName(QStringLiteral("PillBody"));
    body->setAttribute(Qt::WA_StyledBackground, true);
    body->setStyleSheet(QStringLiteral("QWidget#PillBody { background-color: %1; border-radius: 12px; border: 1px solid rgba(%2, %3, %4, 95); }")
                            .arg(background)
                            .arg(c.red())
                            .arg(c.green())
                            .arg(c.blue()));
    auto* inner = new QHBoxLayout(body);
    inner->setContentsMargins(10, 0, 11, 0);
    inner->setSpacing(5);

    // Code point 0 means a chip without a glyph, and the widths below change with it.
    if (codePoint != 0) {
        auto* g = new QLabel(body);
        g->setFixedSize(13, 13);
        g->setAlignment(Qt::AlignCenter);
        g->setPixmap(pixmap(codePoint, c, 12, 2.0));
        g->setStyleSheet(QStringLiteral("QLabel { background: transparent; border: none; }"));
        inner->addWidget(g, 0, Qt::AlignVCenter);
    }

    QFont f(uiFontFamily());
    f.setPixelSize(11);
    f.setWeight(QFont::ExtraBold);
    // The width is measured with this font, so its 11 px and weight 800 must match the label's
    // sheet below, or the text may not fit the fixed body.
    const int w = QFontMetrics(f).horizontalAdvance(text);
    auto* label = new QLabel(text, body);
    label->setFont(f);
    label->setMinimumWidth(w + 8);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; font-size: 11px; font-weight: 800; background: transparent; border: none; }").arg(colour));
    inner->addWidget(label, 0, Qt::AlignVCenter);

    const bool withGlyph = codePoint != 0;
    // With a glyph, margins 10 + 11, glyph 13, spacing 5 and label w + 8 make w + 47, leaving 2 px
    // spare; without one, w + 29 becomes w + 31.
    body->setFixedSize(w + (withGlyph ? 49 : 31), 24);
    outer->addWidget(body);
    // Adds the outer margins of 8 on each side and 2 above and below: text 60 px wide with a glyph
    // gives a body of 109 and a wrapper of at least 125 by 28.
    wrap->setMinimumSize(w + (withGlyph ? 65 : 47), 28);
    return wrap;
}

} // namespace zuvenika
