// A change of look over running windows: the one sheet of both looks draws each look as that
// look's own sheet would, a page out of sight is left for its showing and then looks as one built in
// that look, and a window made after the change takes the look.
#include "TestRegistry.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeSwitch.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace zuvenika;

namespace {

QApplication* application()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

// What a page holds: a card with a title and a caption, every button role, inputs, a table with its
// header, a check box, a label with an inline colour of its own and a subtle panel.
QWidget* samplePage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* column = new QVBoxLayout(page);
    auto* card = new QFrame(page);
    card->setObjectName(QStringLiteral("Card"));
    auto* inCard = new QVBoxLayout(card);
    auto* title = new QLabel(QStringLiteral("Takings Today"), card);
    title->setObjectName(QStringLiteral("PageTitle"));
    auto* caption = new QLabel(QStringLiteral("Cash, M-Pesa and card"), card);
    caption->setObjectName(QStringLiteral("Muted"));
    auto* inline_ = new QLabel(QStringLiteral("KES 12,500.00"), card);
    inline_->setStyleSheet(QStringLiteral("color: #0F172A; font-weight: 800;"));
    inCard->addWidget(title);
    inCard->addWidget(caption);
    inCard->addWidget(inline_);
    column->addWidget(card);
    auto* buttons = new QHBoxLayout;
    for (const char* role : {"", "PrimaryBtn", "AccentBtn", "DangerBtn", "TableActionBtn"}) {
        auto* b = new QPushButton(QStringLiteral("Save"), page);
        b->setObjectName(QLatin1String(role));
        buttons->addWidget(b);
    }
    column->addLayout(buttons);
    auto* edit = new QLineEdit(QStringLiteral("Wood screws"), page);
    auto* combo = new QComboBox(page);
    combo->addItems({QStringLiteral("Cash"), QStringLiteral("M-Pesa")});
    auto* amount = new QDoubleSpinBox(page);
    amount->setValue(250);
    auto* check = new QCheckBox(QStringLiteral("Print receipt"), page);
    column->addWidget(edit);
    column->addWidget(combo);
    column->addWidget(amount);
    column->addWidget(check);
    auto* table = new QTableWidget(2, 2, page);
    table->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Qty")});
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("White paint")));
    table->setItem(1, 0, new QTableWidgetItem(QStringLiteral("Wood screws")));
    column->addWidget(table);
    auto* panel = new QFrame(page);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    panel->setMinimumHeight(24);
    column->addWidget(panel);
    return page;
}

// A window of two pages in a stack: an empty first one and the sample second one.
struct TwoPages
{
    std::unique_ptr<QDialog> window = std::make_unique<QDialog>();
    QStackedWidget* stack = nullptr;
    QWidget* sample = nullptr;

    TwoPages()
    {
        auto* column = new QVBoxLayout(window.get());
        stack = new QStackedWidget(window.get());
        stack->addWidget(new QLabel(QStringLiteral("Dashboard"), stack));
        sample = samplePage(stack);
        stack->addWidget(sample);
        column->addWidget(stack);
        window->resize(560, 460);
    }
};

void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// The number of pixels that differ, with the first of them.
QString differences(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    int count = 0;
    QString first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = QStringLiteral("(%1, %2): %3 and %4")
                            .arg(x)
                            .arg(y)
                            .arg(QColor(a.pixel(x, y)).name(), QColor(b.pixel(x, y)).name());
    return count ? QStringLiteral("%1 pixels differ, first %2").arg(count).arg(first) : QString();
}

// Counts the style changes the widgets inside `root` receive.
class StyleChangeCount : public QObject
{
public:
    explicit StyleChangeCount(QWidget* root)
        : root(root)
    {
        application()->installEventFilter(this);
    }
    ~StyleChangeCount() override { application()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange && watched->isWidgetType()
            && (watched == root || root->isAncestorOf(static_cast<QWidget*>(watched))))
            ++count;
        return false;
    }
    QWidget* root;
    int count = 0;
};

} // namespace

class TstThemeSwitch : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Theme::apply(*application(), false); }

    void bothLooksDrawAsEachLookAlone_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    // The same window drawn with the one sheet of both looks and with that look's own sheet.
    void bothLooksDrawAsEachLookAlone()
    {
        QFETCH(bool, dark);
        QApplication& app = *application();
        Theme::apply(app, dark);
        QDialog window;
        auto* column = new QVBoxLayout(&window);
        column->addWidget(samplePage(&window));
        window.resize(560, 460);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settle();
        const QImage both = window.grab().toImage();

        app.setStyleSheet(Theme::styleSheet(dark));
        settle();
        const QImage alone = window.grab().toImage();
        app.setStyleSheet(Theme::applicationStyleSheet());
        settle();
        const QString differ = differences(both, alone);
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
    }

    // A page opened once and then out of sight is not restyled by the change; shown again, it looks
    // as the same page shown first in the new look.
    void aPageOutOfSightTakesTheLookWhenShown_data()
    {
        QTest::addColumn<bool>("toDark");
        QTest::newRow("light to dark") << true;
        QTest::newRow("dark to light") << false;
    }
    void aPageOutOfSightTakesTheLookWhenShown()
    {
        QFETCH(bool, toDark);
        QApplication& app = *application();
        Theme::apply(app, !toDark);
        TwoPages opened;
        opened.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        opened.stack->setCurrentWidget(opened.sample);
        settle();
        opened.stack->setCurrentIndex(0);
        settle();

        {
            StyleChangeCount changes(opened.sample);
            Theme::apply(app, toDark);
            QCOMPARE(changes.count, 0);
        }
        QVERIFY(ThemeSwitch::isSetAside(opened.sample));
        opened.stack->setCurrentWidget(opened.sample);
        settle();
        QVERIFY(!ThemeSwitch::isSetAside(opened.sample));
        const QImage shownAfter = opened.sample->grab().toImage();

        TwoPages fresh;
        fresh.stack->setCurrentWidget(fresh.sample);
        fresh.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(fresh.window.get()));
        settle();
        const QImage built = fresh.sample->grab().toImage();
        const QString differ = differences(shownAfter, built);
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
    }

    // A window made after the change, with no parent to take the look from, takes it itself.
    void aWindowMadeAfterTheChangeTakesTheLook()
    {
        QApplication& app = *application();
        Theme::apply(app, true);
        QDialog later;
        later.resize(120, 80);
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        settle();
        QCOMPARE(later.property(ThemeSwitch::kLookProperty).toString(), QStringLiteral("dark"));
        QCOMPARE(later.grab().toImage().pixelColor(60, 40).name(), QStringLiteral("#111827")); // the dark dialog ground
    }
};

ZUVENIKA_TEST_MAIN(TstThemeSwitch)
#include "tst_themeswitch.moc"
