// Translation of single texts and of widget trees, there and back.
#include "TestRegistry.h"
#include "core/AppLocale.h"
#include "core/TranslationDictionary.h"
#include "ui/registers/RegisterTableModel.h"
#include "ui/widgets/ModernToggle.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/SidebarNavItem.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest/QTest>

using namespace zuvenika;

namespace {

// A small window of every kind the walk knows, plus kinds it leaves alone.
struct Tree {
    // Root owns the whole window: the layouts on root and on group reparent each widget added to
    // them, so the raw pointers below stay valid just as long as root lives and nothing here is
    // deleted by hand.
    QWidget root;
    QLabel* label;
    QLabel* value;     // no dictionary text: never touched
    QLabel* prose;     // longer than 60 characters
    QPushButton* button;
    QCheckBox* check;
    QRadioButton* radio; // not a kind the walk translates
    QGroupBox* group;
    QTableWidget* table;
    SidebarNavItem* nav;
    SegmentedBar* bar;
    ModernToggle* toggle;

    Tree()
    {
        auto* lay = new QVBoxLayout(&root);
        // "Settings" is a key in all the dictionaries, and so the title could be translated; the
        // expected lists keep it in English, which pins that group titles are left alone. The
        // toggle below carries the same word for the same reason.
        group = new QGroupBox("Settings", &root);
        auto* inner = new QVBoxLayout(group);
        label = new QLabel("Overview");
        value = new QLabel("KES 1,250.00");
        // 75 characters long, so it falls on the far side of the 60 character limit and must come
        // through each pass with no source recorded.
        prose = new QLabel("Customers who bought on credit appear here with their balance and due date.");
        // The two leading blanks are deliberate: the Swahili row expects "  Hifadhi Mabadiliko",
        // with the blanks still in front.
        button = new QPushButton("  Save Changes");
        check = new QCheckBox("Print");
        // "Cancel" has Swahili and German entries, so when it stays in English the reason is the
        // kind of widget and not a missing key.
        radio = new QRadioButton("Cancel");
        inner->addWidget(label);
        inner->addWidget(value);
        inner->addWidget(prose);
        inner->addWidget(button);
        inner->addWidget(check);
        inner->addWidget(radio);
        lay->addWidget(group);
        table = new QTableWidget(0, 4);
        // Setting the labels creates the header items that texts() dereferences. "Notes" is no key
        // in the dictionary, so the last column shows that an unknown title is kept.
        table->setHorizontalHeaderLabels({"DATE", "CUSTOMER", "AMOUNT", "Notes"});
        lay->addWidget(table);
        nav = new SidebarNavItem("Point of Sale", 0xF07A, "F2");
        lay->addWidget(nav);
        bar = new SegmentedBar;
        // The three segments differ in coverage: "Customers" is in each dictionary, "Products" in
        // some and "Serials" in none. A German pass therefore gives Products, Kunden, Serials,
        // which shows that segments are looked up one by one.
        bar->addSegment("Products");
        bar->addSegment("Customers");
        bar->addSegment("Serials");
        lay->addWidget(bar);
        toggle = new ModernToggle("Settings");
        lay->addWidget(toggle);
    }

    // The order is a contract with the expected lists in treeThereAndBack_data: twelve fixed texts
    // and then the four column titles, sixteen in all. A widget added here needs an entry at the
    // same position in each row there.
    QStringList texts() const
    {
        QStringList t{label->text(), value->text(), prose->text(), button->text(), check->text(), radio->text(),
                      group->title(), nav->label(), bar->segmentLabel(0), bar->segmentLabel(1), bar->segmentLabel(2),
                      toggle->text()};
        for (int c = 0; c < table->columnCount(); ++c)
            t << table->horizontalHeaderItem(c)->text();
        return t;
    }
};

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, which supplies its rows. Renaming one of a pair without the other leaves the test without
// its data.
class TestTranslation : public QObject {
    Q_OBJECT
private slots:
    void trText_data();
    void trText();
    void dictionaryShape();
    void wizardTextsStandApart();
    void treeThereAndBack_data();
    void treeThereAndBack();
    void labelsShowTheCurrentLanguage_data();
    void labelsShowTheCurrentLanguage();
    void programSetTextBecomesSource();
    void labelsRecordedLate();
    void layoutDirection_data();
    void layoutDirection();
    void registerHeadersTranslate();
};

// Each row is a text, a language code and the text expected back. The column names and types must
// match the QFETCH calls in trText().
void TestTranslation::trText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sw") << "Overview" << "sw" << "Muhtasari";
    QTest::newRow("code trimmed, any case") << "Overview" << " SW " << "Muhtasari";
    QTest::newRow("en") << "Overview" << "en" << "Overview";
    // This row and the next two pin the fallback: with an empty code, a language that has no
    // dictionary or an unknown code, the text comes back as it was given.
    QTest::newRow("empty code") << "Overview" << "" << "Overview";
    QTest::newRow("language without dictionary") << "Overview" << "it" << "Overview";
    QTest::newRow("unknown code") << "Overview" << "xx" << "Overview";
    QTest::newRow("two blanks kept") << "  Overview" << "sw" << "  Muhtasari";
    // Leading blanks are kept up to two: three go in and two come out, while the row below keeps
    // its single one. A leading tab and trailing blanks are dropped when a key is found.
    QTest::newRow("three blanks become two") << "   Overview" << "sw" << "  Muhtasari";
    QTest::newRow("one blank kept") << " Overview" << "sw" << " Muhtasari";
    QTest::newRow("tab dropped") << "\tOverview" << "sw" << "Muhtasari";
    QTest::newRow("trailing blanks dropped") << "Overview   " << "sw" << "Muhtasari";
    QTest::newRow("keys are case-sensitive") << "overview" << "sw" << "overview";
    QTest::newRow("empty text") << "" << "sw" << "";
    // Blanks are normalised just when the lookup succeeds. This text is no key, so both its
    // leading and its trailing blanks come back untouched.
    QTest::newRow("not a key keeps its blanks") << "  Stock Value  " << "sw" << "  Stock Value  ";
    QTest::newRow("plus sign is part of the key") << "+ New Sale" << "fr" << "+ Nouvelle Vente";
    QTest::newRow("ampersand is part of the key") << "Products & Stock" << "de" << "Produkte & Lager";
    // DATE and ISSUED both become TAREHE in Swahili, so the English source cannot be worked out
    // from the shown text. The tree passes have to remember it instead.
    QTest::newRow("two keys, one translation") << "ISSUED" << "sw" << "TAREHE";
    QTest::newRow("French equal to English") << "TOTAL" << "fr" << "TOTAL";
    QTest::newRow("key of two languages only") << "Sign Out" << "tr" << "Çıkış Yap";
    QTest::newRow("Arabic") << "Overview" << "ar" << "نظرة عامة";
    QTest::newRow("native name is not a code") << "Overview" << "Kiswahili" << "Overview";
}

void TestTranslation::trText()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(AppLocale::trText(text, code), expected);
}

// Pins the dictionary as a whole: the languages, their sizes, the form of each entry, which
// language holds which key, and a sample of translations. Adding or removing an entry means
// updating counts, the totals and groups together.
void TestTranslation::dictionaryShape()
{
    const auto& all = TranslationDictionary::languages();
    const QHash<QString, int> counts{{"sw", 68}, {"fr", 68}, {"ar", 44}, {"es", 43}, {"pt", 33}, {"de", 25}, {"zh", 31},
                                     {"hi", 25}, {"am", 13}, {"lg", 12}, {"rw", 12}, {"so", 12}, {"id", 24}, {"tr", 24}};
    // Equal sizes here and the contains() check in the loop together prove that both sets of
    // languages are the same; either one alone would let a difference through.
    QCOMPARE(all.size(), counts.size());
    int total = 0;
    QSet<QString> keys;
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        QVERIFY2(counts.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(it.value().size(), counts.value(it.key()));
        total += int(it.value().size());
        for (auto e = it.value().constBegin(); e != it.value().constEnd(); ++e) {
            keys.insert(e.key());
            // A text is found even with blanks around it, as the trText rows show, so the keys
            // themselves must be stored without any.
            QCOMPARE(e.key().trimmed(), e.key());
            QVERIFY(!e.value().isEmpty());
            // Four French words are spelled as in English. The check below is an equality of two
            // conditions: these four must equal their key and every other entry must differ from
            // it, so an English text left in as a translation fails.
            const bool sameAllowed = it.key() == "fr" && QStringList{"DATE", "TYPE", "TOTAL", "ACTIONS"}.contains(e.key());
            QVERIFY2((e.value() == e.key()) == sameAllowed, qPrintable(it.key() + ": " + e.key()));
        }
    }
    // The sum of the fourteen sizes in counts, so it has to change along with them.
    QCOMPARE(total, 434);
    // Distinct English keys over all languages; a key held by several languages counts once.
    QCOMPARE(keys.size(), 71);

    // Which languages carry which keys.
    const QList<QPair<QStringList, QStringList>> groups = {
        {{"sw", "fr", "ar", "es", "pt", "de", "zh", "hi", "am", "lg", "rw", "so", "id", "tr"},
         {"Overview", "Point of Sale", "Products & Stock", "Documents & LPOs", "Customers", "Suppliers & LPOs",
          "Team & Payroll", "Accounting & Bills", "Reports Center", "Settings", "New Sale", "+ New Sale"}},
        {{"sw", "fr", "ar", "es", "pt", "de", "zh", "hi", "am", "id", "tr"}, {"Cloud & Backups"}},
        {{"sw", "fr", "ar", "es", "pt", "de", "zh", "hi", "id", "tr"},
         {"DAILY SALES", "MANAGEMENT", "WORKSPACE", "Save Changes"}},
        {{"sw", "fr", "ar", "es", "pt", "de", "zh", "hi"},
         {"Sales & Invoices", "New Invoice", "+ New Invoice", "+ New LPO", "New LPO", "+ Trial Balance / Balance Sheet",
          "Financial Statements", "Cancel"}},
        {{"sw", "fr", "ar", "es", "pt", "zh"},
         {"New Invoice / Document", "Products", "About", "All changes saved", "Items Running Low",
          "Recent Sales & Invoices"}},
        {{"sw", "fr", "ar", "es", "pt"}, {"View All", "All Documents"}},
        {{"sw", "fr", "ar", "es"},
         {"Invoices & Proforma", "Receipts & Vouchers", "LPOs (Purchase)", "Quotations", "Delivery & GRN",
          "Credit & Debit", "Journal & Ledger", "Chart of Accounts", "Vendor Bills & AP", "Bank Reconciliation"}},
        {{"sw", "fr", "id", "tr"},
         {"Danger Zone", "Reset Shop Data (Start Afresh)", "Multi-Material Manufacturing & Recipe Costing",
          "Add Ingredient"}},
        {{"sw", "fr", "ar"}, {"Clock In"}},
        {{"sw", "fr"},
         {"Clocked In", "Purchase Orders", "Refresh", "Print", "Export CSV", "REFERENCE", "TYPE", "CUSTOMER",
          "PARTY / VENDOR / CUSTOMER", "STATUS", "AMOUNT", "TOTAL", "PAID", "BALANCE", "DATE", "ISSUED", "ACTIONS",
          "PRODUCT", "REMAINING", "RESTOCK"}},
        {{"id", "tr"}, {"Analytics & FX", "Devices & IoT", "Sign Out"}},
    };
    // Counts the keys named in groups, so that the total can be held against the distinct keys
    // found in the dictionary.
    int listed = 0;
    for (const auto& [langs, groupKeys] : groups) {
        for (const QString& key : groupKeys) {
            ++listed;
            // Checks absence as well as presence: a key must be in each language of its group and
            // in no other. The group sizes agree with counts, as for German, which is in the first
            // four groups: 12 + 1 + 4 + 8 = 25.
            for (auto it = all.constBegin(); it != all.constEnd(); ++it)
                QVERIFY2(it.value().contains(key) == langs.contains(it.key()), qPrintable(it.key() + ": " + key));
        }
    }
    // The same 71 as the distinct keys above. Since each listed key was found in some language, a
    // key added to the dictionary but not to groups shows up as a mismatch between the two
    // numbers.
    QCOMPARE(listed, 71);

    const QList<std::array<const char*, 3>> telling = {
        {"sw", "Overview", "Muhtasari"}, {"fr", "Overview", "Tableau de Bord"}, {"ar", "Overview", "نظرة عامة"},
        {"es", "Overview", "Resumen General"}, {"pt", "Overview", "Visão Geral"}, {"de", "Overview", "Übersicht"},
        {"zh", "Overview", "总览面板"}, {"hi", "Overview", "सारांश (Overview)"}, {"am", "Overview", "አጠቃላይ እይታ"},
        {"lg", "Overview", "Okutwaliza Awamu"}, {"rw", "Overview", "Incamake"}, {"so", "Overview", "Guudmar"},
        {"id", "Overview", "Ringkasan"}, {"tr", "Overview", "Genel Bakış"},
        {"sw", "Point of Sale", "Sehemu ya Mauzo (POS)"}, {"de", "Point of Sale", "Kasse (POS)"},
        {"sw", "+ New Sale", "+ Uza Sasa"}, {"fr", "+ New Sale", "+ Nouvelle Vente"}, {"sw", "DATE", "TAREHE"},
        {"sw", "ISSUED", "TAREHE"}, {"fr", "ISSUED", "ÉMIS LE"}, {"fr", "DATE", "DATE"}, {"fr", "TYPE", "TYPE"},
        {"fr", "TOTAL", "TOTAL"}, {"fr", "ACTIONS", "ACTIONS"}, {"sw", "Clock In", "Ingia Zamu"},
        {"sw", "Clocked In", "Upo Kazini"}, {"tr", "Sign Out", "Çıkış Yap"}, {"id", "Sign Out", "Keluar"},
    };
    for (const auto& [lang, english, translated] : telling)
        QCOMPARE(TranslationDictionary::lookup(lang, QString::fromUtf8(english)), QString::fromUtf8(translated));
}

// The wizard's own texts sit beside the table above: they never change one of its entries, and
// only a pass that is given them (the wizard's) reads them.
void TestTranslation::wizardTextsStandApart()
{
    // The first half checks the table entry by entry through the lookup functions; the second half
    // checks that widget passes with and without the table behave the same way.
    const auto& wizard = TranslationDictionary::wizardTexts();
    QCOMPARE(wizard.keys(), QStringList{"sw"});
    const auto& shared = TranslationDictionary::languages();
    for (auto e = wizard.value("sw").constBegin(); e != wizard.value("sw").constEnd(); ++e) {
        // No language of the shared table may hold a wizard key, not just Swahili, so there is no
        // text for which the two tables could disagree.
        for (const auto& lang : shared)
            QVERIFY2(!lang.contains(e.key()), qPrintable(e.key()));
        QCOMPARE(e.key().trimmed(), e.key());
        QVERIFY2(!e.value().isEmpty() && e.value() != e.key(), qPrintable(e.key()));
        // Texts of the extra table follow the same rules as shared ones: the code is trimmed and
        // matched in any case, and two leading blanks survive. In French, which the table lacks,
        // the text comes back in English.
        QCOMPARE(TranslationDictionary::translate("  " + e.key(), " SW ", &wizard), "  " + e.value());
        QCOMPARE(TranslationDictionary::translate(e.key(), "fr", &wizard), e.key());
        // Without the table handed in, the same key and language give the English text back.
        QCOMPARE(AppLocale::trText(e.key(), "sw"), e.key());
    }
    // Handing in the wizard table adds to the shared one and does not replace it: "Settings" is a
    // shared key and is still translated.
    QCOMPARE(TranslationDictionary::translate("Settings", "sw", &wizard), QStringLiteral("Mipangilio"));

    QWidget root;
    auto* next = new QPushButton("Next", &root);
    auto* settings = new QLabel("Settings", &root);
    // A pass without the table comes first. It translates the shared "Settings" and leaves "Next"
    // alone, and the second pass must still be able to translate "Next" afterwards.
    AppLocale::translateWidgetTree(&root, "sw");
    QCOMPARE(next->text(), QStringLiteral("Next"));
    QCOMPARE(settings->text(), QStringLiteral("Mipangilio"));
    AppLocale::translateWidgetTree(&root, "sw", &wizard);
    QCOMPARE(next->text(), QStringLiteral("Endelea"));
    AppLocale::translateWidgetTree(&root, "en", &wizard);
    QCOMPARE(next->text(), QStringLiteral("Next"));
    QCOMPARE(settings->text(), QStringLiteral("Settings"));
}

void TestTranslation::treeThereAndBack_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("expected"); // in the order of Tree::texts()
    // "Cancel" and both "Settings" stay in English although Swahili has them, because their
    // widgets are of kinds the walk skips. "Serials" and "Notes" stay because they are no keys.
    QTest::newRow("sw") << "sw"
                        << QStringList{"Muhtasari", "KES 1,250.00",
                                       "Customers who bought on credit appear here with their balance and due date.",
                                       "  Hifadhi Mabadiliko", "Chapisha", "Cancel", "Settings",
                                       "Sehemu ya Mauzo (POS)", "Bidhaa", "Wateja", "Serials", "Settings", "TAREHE",
                                       "MTEJA", "KIASI", "Notes"};
    // German has no entry for "Print", "Products" or the column titles, so translated and English
    // texts stand side by side in one window.
    QTest::newRow("de") << "de"
                        << QStringList{"Übersicht", "KES 1,250.00",
                                       "Customers who bought on credit appear here with their balance and due date.",
                                       "  Änderungen Speichern", "Print", "Cancel", "Settings", "Kasse (POS)",
                                       "Products", "Kunden", "Serials", "Settings", "DATE", "CUSTOMER", "AMOUNT",
                                       "Notes"};
}

void TestTranslation::treeThereAndBack()
{
    QFETCH(QString, code);
    QFETCH(QStringList, expected);
    Tree t;
    // Taken before the first pass, since both returns to English below are compared with it.
    const QStringList english = t.texts();
    AppLocale::translateWidgetTree(&t.root, code);
    QCOMPARE(t.texts(), expected);
    // The English source is kept in dynamic properties on the widget. Segments and columns share
    // one widget, so their names end in the index: zs_orig_seg_1 is the second segment,
    // "Customers".
    QCOMPARE(t.label->property("zs_orig_text").toString(), QString("Overview"));
    QCOMPARE(t.bar->property("zs_orig_seg_1").toString(), QString("Customers"));
    QCOMPARE(t.table->property("zs_orig_hdr_0").toString(), QString("DATE"));
    QCOMPARE(t.nav->property("zs_orig_text").toString(), QString("Point of Sale"));
    QVERIFY(!t.prose->property("zs_orig_text").isValid());
    QVERIFY(!t.value->property("zs_orig_text").toString().isEmpty()); // recorded, just never changed

    // Through another language and back to English.
    AppLocale::translateWidgetTree(&t.root, "fr");
    // The pass goes straight from the first language to French. The shown text, such as
    // "Muhtasari", is no key, so this works only if the lookup starts from the recorded
    // "Overview".
    QCOMPARE(t.label->text(), QString("Tableau de Bord"));
    QCOMPARE(t.table->horizontalHeaderItem(0)->text(), QString("DATE"));
    AppLocale::translateWidgetTree(&t.root, "en");
    QCOMPARE(t.texts(), english);
    // An empty code is English too.
    AppLocale::translateWidgetTree(&t.root, code);
    AppLocale::translateWidgetTree(&t.root, "");
    QCOMPARE(t.texts(), english);
    // A null root must be accepted; there is nothing to compare, and the test passes by returning
    // from the call.
    AppLocale::translateWidgetTree(nullptr, "sw");
}

// codes and shown run in parallel: shown[i] is the text expected after the pass with codes[i].
// Both lists of a row must have the same length, as the test indexes one by the size of the other.
void TestTranslation::labelsShowTheCurrentLanguage_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("shown"); // after each pass
    QTest::newRow("shared Swahili text") << "DATE" << QStringList{"sw", "fr", "en", "sw"}
                                         << QStringList{"TAREHE", "DATE", "DATE", "TAREHE"};
    // After the Swahili pass the label reads TAREHE, which also stands for DATE. French must give
    // ÉMIS LE and not DATE, so a search back from the shown text would fail here.
    QTest::newRow("other key, same Swahili text") << "ISSUED" << QStringList{"sw", "fr", "sw", "en"}
                                                   << QStringList{"TAREHE", "ÉMIS LE", "TAREHE", "ISSUED"};
    // German lacks this key, so the pass must fall back to the English source and not leave the
    // Swahili text of the pass before. Arabic then finds the key again, so the source outlived the
    // miss.
    QTest::newRow("language without the key") << "Clock In" << QStringList{"sw", "de", "ar", "en"}
                                               << QStringList{"Ingia Zamu", "Clock In", "تسجيل الحضور", "Clock In"};
    QTest::newRow("key neither sw nor fr has") << "Sign Out" << QStringList{"id", "en", "tr", "xx"}
                                               << QStringList{"Keluar", "Sign Out", "Çıkış Yap", "Sign Out"};
}

void TestTranslation::labelsShowTheCurrentLanguage()
{
    QFETCH(QString, source);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, shown);
    QWidget root;
    auto* label = new QLabel(source, &root);
    auto* button = new QPushButton(source, &root);
    // The passes run on the same two widgets without a reset between them, because each step has
    // to cope with what the last one left behind.
    for (int i = 0; i < codes.size(); ++i) {
        AppLocale::translateWidgetTree(&root, codes[i]);
        QCOMPARE(label->text(), shown[i]);
        QCOMPARE(button->text(), shown[i]);
    }
}

// A text set by the program after a pass replaces the recorded source. The new texts are English
// keys, and later passes must translate those and return to them, not to the texts the window was
// built with.
void TestTranslation::programSetTextBecomesSource()
{
    Tree t;
    AppLocale::translateWidgetTree(&t.root, "sw");
    // The program changes texts after the pass, in English.
    t.label->setText("Customers");
    t.value->setText("KES 980.00");
    t.button->setText("Refresh");
    // This segment held "Serials", which is no key; with "Products" it becomes translatable, so a
    // segment skipped by one pass must be looked at afresh by the next. The fourth column goes
    // from "Notes" to "STATUS" in the same way.
    t.bar->setSegmentLabel(2, "Products");
    t.nav->setLabel("Settings");
    t.table->horizontalHeaderItem(3)->setText("STATUS");
    AppLocale::translateWidgetTree(&t.root, "fr");
    QCOMPARE(t.label->text(), QString("Clients"));
    QCOMPARE(t.value->text(), QString("KES 980.00"));
    QCOMPARE(t.button->text(), QString("Actualiser"));
    QCOMPARE(t.bar->segmentLabel(2), QString("Produits"));
    QCOMPARE(t.nav->label(), QString("Paramètres"));
    QCOMPARE(t.table->horizontalHeaderItem(3)->text(), QString("STATUT"));
    AppLocale::translateWidgetTree(&t.root, "en");
    // The old source was "Overview". Getting "Customers" back shows that the record was replaced
    // and not merely bypassed for the French pass.
    QCOMPARE(t.label->text(), QString("Customers"));
    QCOMPARE(t.button->text(), QString("Refresh"));
    QCOMPARE(t.bar->segmentLabel(2), QString("Products"));
    QCOMPARE(t.nav->label(), QString("Settings"));
    QCOMPARE(t.table->horizontalHeaderItem(3)->text(), QString("STATUS"));

    // A label that became long prose is left alone and no longer carries an old source.
    const QString longText(80, QChar('x'));
    t.label->setText(longText);
    AppLocale::translateWidgetTree(&t.root, "sw");
    QCOMPARE(t.label->text(), longText);
    // The English pass is the one that would bring back "Customers" if the old source were still
    // recorded.
    AppLocale::translateWidgetTree(&t.root, "en");
    QCOMPARE(t.label->text(), longText);
    // toString() is empty both for a property that was removed and for one set to an empty text,
    // so either way of clearing the record passes.
    QVERIFY(t.label->property("zs_orig_text").toString().isEmpty());
}

// A label that is empty during a pass gets no record, so the text it is given later is taken as
// its source by the next pass.
void TestTranslation::labelsRecordedLate()
{
    QWidget root;
    auto* label = new QLabel(&root);
    AppLocale::translateWidgetTree(&root, "sw");
    QVERIFY(!label->property("zs_orig_text").isValid());
    label->setText("Overview");
    AppLocale::translateWidgetTree(&root, "sw");
    QCOMPARE(label->text(), QString("Muhtasari"));
    QCOMPARE(label->property("zs_orig_text").toString(), QString("Overview"));
}

void TestTranslation::layoutDirection_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("ar") << "ar" << true;
    QTest::newRow("AR with blanks") << " AR " << true;
    QTest::newRow("sw") << "sw" << false;
    QTest::newRow("unknown") << "xx" << false;
    QTest::newRow("native name") << "Kiswahili" << false;
    QTest::newRow("en") << "en" << false;
}

// The direction follows the language code, and each row must make the tree turn around; otherwise
// a pass that left the direction alone could still pass the test.
void TestTranslation::layoutDirection()
{
    QFETCH(QString, code);
    QFETCH(bool, rightToLeft);
    Tree t;
    AppLocale::translateWidgetTree(&t.root, "ar"); // start from the other side for LTR rows
    // Leaves the tree facing away from the wanted side. For "ar" the passes are ar, en, ar; for
    // "sw" they are ar, ar, sw. The last one has to flip it in both cases.
    AppLocale::translateWidgetTree(&t.root, rightToLeft ? "en" : "ar");
    AppLocale::translateWidgetTree(&t.root, code);
    const Qt::LayoutDirection want = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    QCOMPARE(t.root.layoutDirection(), want);
    QCOMPARE(t.button->layoutDirection(), want); // inherited
    QCOMPARE(t.bar->layoutDirection(), want);
    // The label was in Arabic before this pass, so a code that is not known also has to bring the
    // English text back.
    if (code == "Kiswahili")
        QCOMPARE(t.label->text(), QString("Overview"));

    // Every right-to-left language of the pickers turns the tree around.
    for (const LanguageOption& l : AppLocale::supportedLanguages()) {
        AppLocale::translateWidgetTree(&t.root, l.code);
        QCOMPARE(t.root.layoutDirection(), l.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

// A register's column titles are dictionary texts, as an item table's are; a page's own model
// names its columns itself and is left alone.
void TestTranslation::registerHeadersTranslate()
{
    QWidget root;
    auto* layout = new QVBoxLayout(&root);
    auto* registerView = new QTableView;
    // The view is the model's parent and deletes it, as setModel() takes no ownership. The page
    // model below is a local of this function instead.
    auto* rows = new RegisterTableModel({"DATE", "CUSTOMER"}, registerView);
    registerView->setModel(rows);
    auto* pageView = new QTableView;
    QStandardItemModel pageModel(0, 1);
    // The same title as in the register, and a key Swahili has. If it stays "DATE" after the pass,
    // the kind of model decided that and not a gap in the dictionary.
    pageModel.setHorizontalHeaderLabels({"DATE"});
    pageView->setModel(&pageModel);
    layout->addWidget(registerView);
    layout->addWidget(pageView);
    AppLocale::translateWidgetTree(&root, "sw");
    // Read through the model and not the view, since a table view takes its column titles from
    // headerData().
    QCOMPARE(rows->headerData(0, Qt::Horizontal).toString(), QString("TAREHE"));
    QCOMPARE(pageModel.headerData(0, Qt::Horizontal).toString(), QString("DATE"));
    AppLocale::translateWidgetTree(&root, "en");
    QCOMPARE(rows->headerData(0, Qt::Horizontal).toString(), QString("DATE"));
    QCOMPARE(rows->headerData(1, Qt::Horizontal).toString(), QString("CUSTOMER"));
}

ZUVENIKA_TEST_MAIN(TestTranslation)
#include "tst_translation.moc"
