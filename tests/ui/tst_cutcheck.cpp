// The shots' cut check on small windows, each built once with a text cut the way shops have met it
// and once with the room it needs: a label wider than the view of the form it sits in, a sidebar
// entry wider than the sidebar's view, an editable list box too narrow for its choice, and a table's
// cell control wider than its cell.
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "ui/widgets/ElidedTitle.h"
#include "ui/widgets/SidebarNavItem.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace zuvenika;

namespace {

using Build = QWidget* (*)(bool cut);

// A label in a form that scrolls up and down only: the form's view narrower than the label.
QWidget* labelInAForm(bool cut)
{
    auto* window = new QWidget;
    auto* scroll = new QScrollArea(window);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setFixedSize(cut ? 200 : 440, 80);
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->addWidget(new QLabel(QStringLiteral("Procuring Entity (e.g. KeRRA / County Referral)"), form));
    scroll->setWidget(form);
    window->resize(460, 90);
    return window;
}

// A module's entry in a sidebar whose view is narrower than the entries it holds.
QWidget* entryInTheSidebar(bool cut)
{
    auto* window = new QWidget;
    auto* scroll = new QScrollArea(window);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setFixedSize(248, 200);
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    auto* entry = new SidebarNavItem(QStringLiteral("Hotel / Guest-House Room Folio"), 0xF015, QStringLiteral("F6"), list);
    entry->setSubmenuStyle(true);
    ElidedTitle::mark(entry); // shortened once, whole in its tip, as the window's module entries
    if (cut)
        entry->setMinimumWidth(320);
    column->addWidget(entry);
    column->addStretch();
    scroll->setWidget(list);
    window->resize(260, 210);
    return window;
}

// An editable list box that asks for little room, its choice longer than what it gets.
QWidget* editableChoice(bool cut)
{
    auto* window = new QWidget;
    auto* combo = new QComboBox(window);
    combo->setEditable(true);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(8);
    combo->addItem(QStringLiteral("Pharmacy Vaccine Fridge #1 (+2..+8\u00B0C)"));
    combo->setFixedWidth(cut ? 180 : 420);
    window->resize(440, 40);
    return window;
}

// A row's button in a cell narrower than the button.
QWidget* buttonInACell(bool cut)
{
    auto* window = new QWidget;
    auto* table = new QTableWidget(1, 3, window);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setColumnWidth(0, cut ? 90 : 230);
    table->setColumnWidth(1, 120);
    table->setColumnWidth(2, 120);
    auto* button = new QPushButton(QStringLiteral("RCP-202612-0041"));
    button->setFixedWidth(200);
    table->setIndexWidget(table->model()->index(0, 0), button);
    table->resize(560, 160);
    window->resize(580, 180);
    return window;
}

constexpr Build kBuilds[] = {labelInAForm, entryInTheSidebar, editableChoice, buttonInACell};

} // namespace

class TstCutCheck : public QObject
{
    Q_OBJECT

private slots:
    void seesTheCut_data()
    {
        QTest::addColumn<int>("build"); // in kBuilds
        QTest::addColumn<QString>("shown");
        QTest::newRow("label past its form's view") << 0
                                             << QStringLiteral("Procuring Entity (e.g. KeRRA / County Referral)");
        QTest::newRow("sidebar entry past its view") << 1
                                                     << QStringLiteral("Hotel / Guest-House Room Folio");
        QTest::newRow("editable list box") << 2
                                           << QStringLiteral("Pharmacy Vaccine Fridge #1 (+2..+8\u00B0C)");
        QTest::newRow("cell button past its cell") << 3 << QStringLiteral("(cell) ");
    }
    void seesTheCut()
    {
        QFETCH(int, build);
        QFETCH(QString, shown);
        const Build make = kBuilds[build];
        for (const bool cut : {true, false}) {
            std::unique_ptr<QWidget> window(make(cut));
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            test::settleShown(window.get(), 500);
            const QString found = test::firstCutControl(window.get());
            if (cut)
                QCOMPARE(found, shown);
            else
                QCOMPARE(found, QString());
        }
    }
};

ZUVENIKA_TEST_MAIN(TstCutCheck)
#include "tst_cutcheck.moc"
