// A page's table of register rows at the width a window gives it: with the room, every column at
// its width and the stretching one wider; on a laptop the text columns give way to the row
// buttons, which keep theirs, the titles still whole; below what the titles need, it scrolls
// sideways. Widened again, the columns take their widths back. A text that may shorten carries
// its whole self in its tool tip.
#include "TestRegistry.h"

#include "ui/registers/RegisterRowWidgets.h"
#include "ui/registers/RegisterTableModel.h"
#include "ui/registers/RegisterTableView.h"
#include "ui/tables/MeasuredHeaderView.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace zuvenika;

namespace {

constexpr int kDutyWidth = 260;
constexpr RegisterColumn kDutyColumns[] = {
    {"Code"},
    {"Member Name", RegisterColumn::Fit::Stretch, 220},
    {"Duty Description", RegisterColumn::Fit::Width, kDutyWidth},
    {"Row Actions", RegisterColumn::Fit::Actions},
};

QWidget* dutyButtons()
{
    auto* cell = new QWidget;
    auto* box = new QHBoxLayout(cell);
    box->setContentsMargins(8, 4, 8, 4);
    for (const char* text : {"Open Record", "Print Card"})
        box->addWidget(new QPushButton(QString::fromLatin1(text), cell));
    return cell;
}

void describeDuty(int i, RegisterRow& row)
{
    row.setCell(0, QStringLiteral("M-%1").arg(i + 100));
    row.setCell(1, QStringLiteral("Wanjiku Achieng Njoroge %1").arg(i));
    row.setCell(2, QStringLiteral("Opens the shop, counts the float and checks the cold room each morning"));
    row.setWidget(3, [] { return dutyButtons(); });
}

} // namespace

class TstRegisterRowWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); }

    void sharesTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("gives");   // the text columns below their widths
        QTest::addColumn<bool>("scrolls"); // sideways
        QTest::newRow("room for every column") << 1200 << false << false;
        QTest::newRow("a laptop's room") << 700 << true << false;
        QTest::newRow("less than the titles need") << 360 << true << true;
    }
    void sharesTheWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, gives);
        QFETCH(bool, scrolls);
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        // Made as a page makes it: with its view, both the host's.
        auto* rows = new RegisterRowWidgets(kDutyColumns, 48, &host);
        layout->addWidget(rows->view());
        // The view goes before its model, however the test ends.
        const auto dropView = qScopeGuard([rows] { delete rows->view(); });
        host.resize(width, 420);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        rows->setRows(6, describeDuty);
        QApplication::processEvents();
        RegisterTableView* table = rows->view();
        auto* header = static_cast<MeasuredHeaderView*>(table->horizontalHeader());

        // The row buttons show whole at every width.
        QWidget* cell = table->indexWidget(rows->model()->index(0, 3));
        QVERIFY(cell);
        QVERIFY(header->sectionSize(3) >= cell->sizeHint().width());
        for (QPushButton* b : cell->findChildren<QPushButton*>())
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
        QCOMPARE(header->sectionSize(2) < kDutyWidth, gives);
        QCOMPARE(header->length() > table->viewport()->width(), scrolls);
        QCOMPARE(table->horizontalScrollBarPolicy(), scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        // A column gives way no further than its title on two lines.
        for (int c = 0; c < header->count(); ++c)
            QVERIFY2(header->sectionSize(c) >= header->twoLineWidth(c), qPrintable(QString::number(c)));
        QCOMPARE(rows->model()->index(0, 1).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Wanjiku Achieng Njoroge 0"));

        // Widened, every column has its width again and the name takes the rest.
        host.resize(1200, 420);
        QApplication::processEvents();
        QCOMPARE(header->sectionSize(2), kDutyWidth);
        QVERIFY(header->sectionSize(1) >= 220);
        QCOMPARE(header->length(), table->viewport()->width());
        QCOMPARE(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
};

ZUVENIKA_TEST_MAIN(TstRegisterRowWidgets)
#include "tst_registerrowwidgets.moc"
