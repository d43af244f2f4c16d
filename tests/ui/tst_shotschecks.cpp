// The shots' checks. The cut check on small windows, each built once with a text cut the way shops have met it
// and once with the room it needs: a label wider than the view of the form it sits in, a sidebar
// entry wider than the sidebar's view, an editable list box too narrow for its choice, and a table's
// cell control wider than its cell. The words check on texts as registers have shown them: a
// state's stored code or a stored time stamp where the shop reads words and its own time.
// The names check on number boxes and labels likewise: a name inside a value, a field named by its kind.
#include "ShotsOut.h"
#include "ShownWords.h"
#include "TestRegistry.h"
#include "ui/registers/RegisterField.h"
#include "ui/registers/RegisterFormFields.h"
#include "ui/widgets/ElidedTitle.h"
#include "ui/widgets/SidebarNavItem.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace zuvenika;

Q_DECLARE_METATYPE(RegisterField)

namespace {

using Build = QWidget* (*)(bool cut);

// A window holding a view that scrolls up and down only, of the size given, around its contents
// laid out in a column.
QWidget* inAColumnView(QSize view, QWidget* contents)
{
    auto* window = new QWidget;
    auto* scroll = new QScrollArea(window);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setFixedSize(view);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->addWidget(contents);
    column->addStretch();
    scroll->setWidget(holder);
    window->resize(view + QSize(12, 12));
    return window;
}

// A label in a form narrower than the label.
QWidget* labelInAForm(bool cut)
{
    return inAColumnView({cut ? 200 : 440, 80}, new QLabel(QStringLiteral("Procuring Entity (e.g. KeRRA / County Referral)")));
}

// A module's entry in a sidebar whose view is narrower than the entry.
QWidget* entryInTheSidebar(bool cut)
{
    auto* entry = new SidebarNavItem(QStringLiteral("Hotel / Guest-House Room Folio"), 0xF015, QStringLiteral("F6"));
    entry->setSubmenuStyle(true);
    ElidedTitle::mark(entry); // shortened once, whole in its tip, as the window's module entries
    if (cut)
        entry->setMinimumWidth(320);
    return inAColumnView({248, 200}, entry);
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

// Forms of register boxes as registers lay them out: two boxes sharing a grid cell under one label,
// a row of boxes named by their captions, and a row of them wider than its window.
using FieldKind = RegisterField::Kind;
constexpr RegisterChoice kCrops[] = {{"Grade A Green Tea Leaf"}, {"AA Parchment Coffee"}};
constexpr RegisterField kSharedCell[] = {
    {.kind = FieldKind::Text, .text = "Item", .label = "Item:", .row = 0, .column = 1},
    {.kind = FieldKind::Whole, .label = "Qty & Days:", .row = 1, .column = 1, .maximum = 99, .start = 1, .caption = "Quantity"},
    {.kind = FieldKind::Whole, .row = 1, .column = 1, .maximum = 99, .start = 3, .caption = "Days"},
};
constexpr RegisterField kCaptionedRow[] = {
    {.kind = FieldKind::Text, .text = "Outgrower name"},
    {.kind = FieldKind::Choice, .choices = kCrops, .caption = "Crop"},
    {.kind = FieldKind::Number, .maximum = 500000, .start = 200, .suffix = " kg gross", .caption = "Gross Weight"},
    {.kind = FieldKind::Number, .maximum = 70, .start = 8, .suffix = "% moisture", .caption = "Moisture"},
};
constexpr RegisterField kLongRow[] = {
    {.kind = FieldKind::Text, .text = "Outgrower name", .row = 0},
    {.kind = FieldKind::Choice, .row = 0, .choices = kCrops, .caption = "Crop"},
    {.kind = FieldKind::Number, .row = 0, .maximum = 500000, .start = 200, .suffix = " kg gross", .caption = "Gross Weight"},
    {.kind = FieldKind::Number, .row = 0, .maximum = 70, .start = 8, .suffix = "% moisture", .caption = "Moisture"},
    {.kind = FieldKind::Money, .text = "Advance per kg", .row = 0, .maximum = 10000, .start = 24},
    {.kind = FieldKind::Money, .text = "Bonus per kg", .row = 1, .maximum = 10000, .start = 6},
    {.kind = FieldKind::Date, .label = "Delivered:", .row = 1},
};
const RegisterForm kLabelledForms[] = {
    {.panel = RegisterForm::Panel::CardGrid, .fields = kSharedCell},
    {.panel = RegisterForm::Panel::Row, .fields = kCaptionedRow},
    {.panel = RegisterForm::Panel::CardRow, .fields = kLongRow},
};

// Two boxes placed by hand as forms have placed them, each carrying its name for the check: the
// second beside the first under the label before both, beside a label of its own, or under one.
QWidget* handPlacedBoxes(const QString& placing)
{
    auto* window = new QWidget;
    auto* row = new QHBoxLayout(window);
    const auto box = [window](const char* name) {
        auto* b = new QSpinBox(window);
        b->setProperty(RegisterFormFields::kFormFieldProperty, QString::fromUtf8(name));
        b->setAccessibleName(QString::fromUtf8(name));
        return b;
    };
    row->addWidget(new QLabel(QStringLiteral("Quantity:"), window));
    row->addWidget(box("Quantity"));
    if (placing == QLatin1String("under the label before both")) {
        row->addWidget(box("Days"));
    } else if (placing == QLatin1String("named for a screen reader only")) {
        row->addSpacing(24);
        row->addWidget(box("Days"));
    } else if (placing == QLatin1String("beside its label")) {
        row->addWidget(new QLabel(QStringLiteral("Days:"), window));
        row->addWidget(box("Days"));
    } else {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(QStringLiteral("Days"), window));
        column->addWidget(box("Days"));
        row->addLayout(column);
    }
    return window;
}

} // namespace

class TstShotsChecks : public QObject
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
        QTest::newRow("cell button past its cell") << 3 << QStringLiteral("(cell of 1) RCP-202612-0041");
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

    void readsAsWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrong");
        QTest::newRow("state code in a toast") << QStringLiteral("LND-0004 \u2192 ready_on_rack") << true;
        QTest::newRow("state code in brackets") << QStringLiteral("Fee (lost_ticket_penalty)") << true;
        QTest::newRow("bare state beside another") << QStringLiteral("In bay \u00B7 completed") << true;
        QTest::newRow("bare state on its own line") << QStringLiteral("CIT-0002\nvariance") << true;
        QTest::newRow("state code in capitals") << QStringLiteral("APT-0002 \u00B7 CHECKED_IN") << true;
        QTest::newRow("state in capital words") << QStringLiteral("APT-0002 \u00B7 CHECKED IN") << false;
        QTest::newRow("the program's switch") << QStringLiteral("Blocked: loopback-only mode is on (ZUVENIKA_LOOPBACK_ONLY=1).")
                                             << false;
        QTest::newRow("stored stamp") << QStringLiteral("Fridge #1\n2026-12-31T03:05 \u00B7 Achieng") << true;
        QTest::newRow("local time") << QStringLiteral("Fridge #1\n2026-12-31 06:05 \u00B7 Achieng") << false;
        QTest::newRow("state in words") << QStringLiteral("LND-0004 \u2192 Ready on Rack") << false;
        QTest::newRow("receipt and money") << QStringLiteral("KES 1,200.00 \u00B7 RCP-202612-0041") << false;
        QTest::newRow("a word in brackets") << QStringLiteral("How it works: the pledge (optional), then Record") << false;
        QTest::newRow("a count's plural") << QStringLiteral("0 item(s) adjusted \u00B7 Net KES 0.00") << false;
        QTest::newRow("a sentence") << QStringLiteral("Paid by M-Pesa: the guest has checked out") << false;
        QTest::newRow("unit after a figure") << QStringLiteral("12.5 kg \u00B7 3 pcs") << false;
    }
    void readsAsWords()
    {
        QFETCH(QString, text);
        QFETCH(bool, wrong);
        QCOMPARE(test::words::readsWrong(text), wrong);
        // Shown in a label and in a table's cell, the window check finds it.
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* label = new QLabel(QStringLiteral("Cold-Chain Readings"), &window);
        auto* table = new QTableWidget(1, 1, &window);
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("COLD-LOG-0001")));
        column->addWidget(label);
        column->addWidget(table);
        window.resize(500, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(test::firstCodeOrStampShown(&window), QString());
        label->setText(text);
        QCOMPARE(test::firstCodeOrStampShown(&window), wrong ? text : QString());
        label->setText(QStringLiteral("Cold-Chain Readings"));
        table->item(0, 0)->setText(text);
        QCOMPARE(test::firstCodeOrStampShown(&window), wrong ? text : QString());
    }

    // A number box's prefix and a field's label as registers have shown them.
    void fieldsNamedForWhatTheyHold_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("wrong");
        QTest::newRow("name before the figure") << QStringLiteral("Adv: ") << QStringLiteral("Advance:") << true;
        QTest::newRow("name before the currency") << QStringLiteral("Dep KES ") << QStringLiteral("Deposit:") << true;
        QTest::newRow("rate named in the box") << QStringLiteral("Buy/L: ") << QStringLiteral("Price:") << true;
        QTest::newRow("list box named by its kind") << QString() << QStringLiteral("Selection / Mode:") << true;
        QTest::newRow("box named by its unit") << QString() << QStringLiteral("Quantity / Value (kg gross):") << true;
        QTest::newRow("example for a name") << QString() << QStringLiteral("e.g. RACK-A12:") << true;
        QTest::newRow("currency alone") << QStringLiteral("KES ") << QStringLiteral("Deposit:") << false;
        QTest::newRow("rate in the currency") << QStringLiteral("KES / 1 = ") << QStringLiteral("Desk Rate:") << false;
        QTest::newRow("no prefix") << QString() << QStringLiteral("Bond Expiry Date:") << false;
    }
    void fieldsNamedForWhatTheyHold()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, label);
        QFETCH(bool, wrong);
        // In a record form not shown yet as well: what it will show is checked with the window.
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        auto* form = new QWidget(&window);
        auto* formRow = new QHBoxLayout(form);
        auto* name = new QLabel(QStringLiteral("Deposit:"), form);
        auto* box = new QDoubleSpinBox(form);
        box->setRange(0, 1e6);
        box->setValue(25000);
        formRow->addWidget(name);
        formRow->addWidget(box);
        row->addWidget(form);
        form->hide();
        QCOMPARE(test::firstFieldNotNamed(&window), QString());
        box->setPrefix(prefix);
        name->setText(label);
        const QString found = test::firstFieldNotNamed(&window);
        QCOMPARE(!found.isEmpty(), wrong);
        if (wrong)
            QVERIFY2(found.startsWith(prefix.isEmpty() ? label : prefix), qPrintable(found));
    }
    // A register's form whose box or list box has no name but its unit or its choices.
    void formBoxesNamed_data()
    {
        using Kind = RegisterField::Kind;
        static constexpr RegisterChoice crops[] = {{"Grade A Green Tea Leaf"}, {"AA Parchment Coffee"}};
        static constexpr RegisterChoice signOff[] = {{"Moisture Probe Verified"}, {"Unverified (Block)"}};
        QTest::addColumn<RegisterField>("field");
        QTest::addColumn<bool>("wrong");
        QTest::newRow("weight named by its unit")
            << RegisterField{.kind = Kind::Number, .start = 200, .suffix = " kg gross"} << true;
        QTest::newRow("share named by its unit")
            << RegisterField{.kind = Kind::Whole, .maximum = 90, .start = 8, .suffix = "% moisture"} << true;
        QTest::newRow("money in the currency only") << RegisterField{.kind = Kind::Money, .start = 5000} << true;
        QTest::newRow("list box of its choices only") << RegisterField{.kind = Kind::Choice, .choices = crops} << true;
        QTest::newRow("weight with its name")
            << RegisterField{.kind = Kind::Number, .text = "Gross Weight", .start = 200, .suffix = " kg gross"}
            << false;
        QTest::newRow("list box with a label")
            << RegisterField{.kind = Kind::Choice, .label = "Crop:", .choices = crops} << false;
        QTest::newRow("box named under a shared label")
            << RegisterField{.kind = Kind::Money, .start = 46000, .caption = "Resale Price"} << false;
        QTest::newRow("sign-off") << RegisterField{.kind = Kind::SignOff, .choices = signOff} << false;
    }
    // Each shown box of a register's form with its label beside it, the long row wrapped into the
    // window rather than past its edge.
    void formBoxesLabelledBeside_data()
    {
        QTest::addColumn<int>("form"); // in kLabelledForms
        QTest::newRow("two boxes in a grid cell under one label") << 0;
        QTest::newRow("boxes named by their captions") << 1;
        QTest::newRow("row wider than its window") << 2;
    }
    void formBoxesLabelledBeside()
    {
        QFETCH(int, form);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* panel = new QWidget(&window);
        RegisterFormFields made(kLabelledForms[form], panel, QStringLiteral("KES"),
                                [](const RegisterAction&, QWidget* parent) { return new QPushButton(parent); });
        panel->setLayout(made.layout());
        layout->addWidget(panel);
        layout->addStretch();
        window.resize(560, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        test::settleShown(&window, 100);
        QCOMPARE(test::firstBoxWithoutLabelBeside(&window), QString());
        QCOMPARE(window.width(), 560);
        for (const QAbstractSpinBox* box : window.findChildren<QAbstractSpinBox*>())
            QVERIFY2(box->mapTo(&window, QPoint(box->width(), 0)).x() <= window.width(), qPrintable(box->text()));
    }
    // The check on boxes placed by hand: one with no label of its own fails, named in what it finds.
    void boxWithoutLabelBeside_data()
    {
        QTest::addColumn<QString>("placing");
        QTest::addColumn<QString>("found");
        QTest::newRow("under the label before both") << "under the label before both" << "Days (no label beside it)";
        QTest::newRow("named for a screen reader only") << "named for a screen reader only"
                                                        << "Days (no label beside it)";
        QTest::newRow("beside its label") << "beside its label" << "";
        QTest::newRow("under its label") << "under its label" << "";
    }
    void boxWithoutLabelBeside()
    {
        QFETCH(QString, placing);
        QFETCH(QString, found);
        std::unique_ptr<QWidget> window(handPlacedBoxes(placing));
        QCOMPARE(test::firstBoxWithoutLabelBeside(window.get()), QString()); // nothing shown yet
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        test::settleShown(window.get(), 100);
        QCOMPARE(test::firstBoxWithoutLabelBeside(window.get()), found);
    }
    void formBoxesNamed()
    {
        QFETCH(RegisterField, field);
        QFETCH(bool, wrong);
        const RegisterField fields[] = {{.kind = RegisterField::Kind::Text, .text = "Outgrower name"}, field};
        const RegisterForm form{.panel = RegisterForm::Panel::CardRow, .fields = fields};
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* panel = new QWidget(&window);
        RegisterFormFields made(form, panel, QStringLiteral("KES"),
                                [](const RegisterAction&, QWidget* parent) { return new QPushButton(parent); });
        panel->setLayout(made.layout());
        layout->addWidget(panel);
        const QString found = test::firstFieldNotNamed(&window);
        QVERIFY2(found.isEmpty() != wrong, qPrintable(found));
    }
};

ZUVENIKA_TEST_MAIN(TstShotsChecks)
#include "tst_shotschecks.moc"
