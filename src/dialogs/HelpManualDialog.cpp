/*
 * Shows the guide as a modal window with a chapter list beside a page of title, picture and text.
 * The list, the Previous and Next buttons and the constructor all go through showChapter(), which
 * keeps the current index, selects the matching row, fills the page and then has placePicture()
 * load and scale the picture. A resize scales the picture again from the resource. The texts come
 * from HelpManualChapters, so this code holds no chapter content of its own.
 */
#include "dialogs/HelpManualDialog.h"

#include "dialogs/HelpManualChapters.h"
#include "ui/UiKit.h"
#include "ui/forms/FormEnterKey.h"
#include "ui/theme/IconFont.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zuvenika {

void HelpManualDialog::open(QWidget* parent, int chapterIndex)
{
    HelpManualDialog dialog(parent, chapterIndex);
    dialog.exec();
}

QString HelpManualDialog::imagePath(int index)
{
    return QStringLiteral(":/help/") + HelpManualChapters::chapter(index).imageName;
}

HelpManualDialog::HelpManualDialog(QWidget* parent, int chapterIndex)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Zuvenika Rovez — User Guide"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(12);

    layout->addWidget(UiKit::makePageHeader(QStringLiteral("User Guide & Documentation"),
                                            QStringLiteral("Ten chapters on running the shop with Zuvenika Rovez."),
                                            0xF02D, QStringLiteral("#4F46E5"), this));

    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    chapterList = new QListWidget(this);
    chapterList->setObjectName(QStringLiteral("HelpChapters"));
    for (int i = 0; i < HelpManualChapters::kCount; ++i)
        chapterList->addItem(HelpManualChapters::chapter(i).title);
    // Measured from the titles, so it has to follow the loop that adds them; the extra 36 pixels
    // leave room around the widest one.
    chapterList->setFixedWidth(chapterList->sizeHintForColumn(0) + 36);
    chapterList->setWordWrap(false);
    body->addWidget(chapterList);

    auto* page = new QVBoxLayout;
    page->setSpacing(10);
    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("SectionTitle"));
    titleLabel->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 800;"));
    page->addWidget(titleLabel);
    pictureLabel = new QLabel(this);
    pictureLabel->setAlignment(Qt::AlignCenter);
    pictureLabel->hide();
    page->addWidget(pictureLabel);
    textView = new QTextBrowser(this);
    textView->setObjectName(QStringLiteral("HelpText"));
    textView->setOpenLinks(false);
    page->addWidget(textView, 1);
    body->addLayout(page, 1);
    layout->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    auto* previous = new QPushButton(QStringLiteral("  Previous"), this);
    previous->setIcon(IconFont::icon(0xF053, QColor(QStringLiteral("#64748B")), 12));
    auto* next = new QPushButton(QStringLiteral("Next  "), this);
    next->setIcon(IconFont::icon(0xF054, QColor(QStringLiteral("#64748B")), 12));
    next->setLayoutDirection(Qt::RightToLeft);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("PrimaryBtn"));
    // Clamping makes the button do nothing at the first chapter: 0 - 1 becomes 0, which
    // showChapter() ignores as already shown.
    connect(previous, &QPushButton::clicked, this, [this] { showChapter(qMax(0, chapter - 1)); });
    connect(next, &QPushButton::clicked, this,
            [this] { showChapter(qMin(HelpManualChapters::kCount - 1, chapter + 1)); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(previous);
    buttons->addWidget(next);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    FormEnterKey::clearButtonDefaults(this);

    connect(chapterList, &QListWidget::currentRowChanged, this, &HelpManualDialog::showChapter);
    // Comes after the page's widgets exist, since it fills them.
    showChapter(chapterIndex >= 0 && chapterIndex < HelpManualChapters::kCount ? chapterIndex : 0);

    // Roomy, but never beyond the screen it opens on.
    QSize size(1040, 700);
    // A screen with 1024 by 768 available allows 984 by 708, so the dialog becomes 984 by 700.
    if (const QScreen* screen = (parent ? parent->screen() : QGuiApplication::primaryScreen()))
        size = size.boundedTo(screen->availableSize() - QSize(40, 60));
    resize(size);
}

void HelpManualDialog::showChapter(int index)
{
    // The starting value -1 lets the first call for chapter 0 through.
    if (index < 0 || index >= HelpManualChapters::kCount || index == chapter)
        return;
    // Set before the row is selected: setCurrentRow() emits currentRowChanged, which calls this
    // method again, and that inner call must find the index already current and return. Otherwise
    // the page would be filled twice.
    chapter = index;
    const HelpManualChapter& c = HelpManualChapters::chapter(index);
    if (chapterList->currentRow() != index)
        chapterList->setCurrentRow(index);
    titleLabel->setText(c.title);
    QString html;
    // Escaping keeps characters such as the & in "Products & Stock" as text instead of markup.
    for (const QString& paragraph : c.paragraphs)
        html +=
            QStringLiteral("<p style=\"margin-bottom:10px; line-height:140%;\">%1</p>").arg(paragraph.toHtmlEscaped());
    textView->setHtml(html);
    placePicture();
}

void HelpManualDialog::placePicture()
{
    const QString path = imagePath(chapter);
    // A missing resource and an unreadable one both end as a null pixmap, and the page then shows
    // text alone.
    const QPixmap picture = QFile::exists(path) ? QPixmap(path) : QPixmap();
    if (picture.isNull()) {
        pictureLabel->clear();
        pictureLabel->hide();
        return;
    }
    // The screenshot fills the page's width and at most half its height.
    const int width = qMax(200, textView->width());
    // A dialog 700 high gives 290; at 360 or less the floor of 120 holds. A 1200 by 800 picture in
    // a 700 by 290 box becomes 435 by 290.
    const int height = qMax(120, this->height() / 2 - 60);
    pictureLabel->setPixmap(picture.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pictureLabel->show();
}

void HelpManualDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A hidden label means there is no picture to scale again.
    if (pictureLabel->isVisible())
        placePicture();
}

} // namespace zuvenika
