// The category manager: the tree as the table lists it with its product counts, adding, editing,
// moving and deleting categories, what a view-only or locked role gets, and a refused save.
#include "TestRegistry.h"
#include "InventoryFixture.h"
#include "ModalDriver.h"
#include "RawSqlite.h"

#include "pages/inventory/CategoryManagerDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Builds the dialog directly, without the page, and keeps pointers to the widgets the tests drive.
// The dialog owns those widgets, so the pointers are good for as long as this object lives. With
// canEdit false the form is not built and its pointers stay null, which the view-only test checks.
struct Manager
{
    explicit Manager(InventoryFixture& f, bool canEdit = true)
        : dialog(&f.whole(), canEdit)
    {
        dialog.resize(900, 600);
        table = dialog.findChild<QTableWidget*>("CategoryTable");
        name = dialog.findChild<QLineEdit*>();
        const QList<QComboBox*> lists = dialog.findChildren<QComboBox*>();
        // The two lists are told apart by position: parent first, colour second. value() returns
        // null for a missing entry, so a dialog without the form does not trip here.
        parents = lists.value(0);
        colours = lists.value(1);
        for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
            // The add button is recognised by its caption at opening. The caption later turns into
            // "Add Subcategory" or "Update", so the pointer is kept and the button is not searched
            // for again.
            if (b->text() == QLatin1String("Cancel Edit"))
                cancel = b;
            else if (b->text().contains("Add Category"))
                add = b;
        }
    }
    // Column texts of every row, joined with "|".
    QStringList rows() const
    {
        QStringList out;
        // The cell texts are not trimmed: the leading spaces and the arrow are how the table shows
        // depth, and the tests compare them.
        for (int r = 0; r < table->rowCount(); ++r)
            out << table->item(r, 0)->text() + u'|' + table->item(r, 1)->text() + u'|' + table->item(r, 2)->text();
        return out;
    }
    QStringList parentEntries() const
    {
        QStringList out;
        for (int i = 0; i < parents->count(); ++i)
            out << parents->itemText(i);
        return out;
    }
    int rowOf(const QString& categoryName) const
    {
        // Matches the end of the text because a subcategory's name follows an arrow. The first hit
        // wins, so a test must not use a name that ends in another one.
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text().trimmed().endsWith(categoryName))
                return r;
        return -1;
    }
    QList<QPushButton*> rowButtons(const QString& categoryName) const
    {
        // An unknown name gives row -1, for which the table has no cell widget, so the result is
        // an empty list. A main category's buttons run subcategory, edit, delete; a subcategory
        // has edit and delete, so edit is at index 1 or 0.
        QWidget* cell = table->cellWidget(rowOf(categoryName), 3);
        return cell ? cell->findChildren<QPushButton*>() : QList<QPushButton*>();
    }

    CategoryManagerDialog dialog;
    // The null defaults matter for the buttons, which the constructor sets only if it finds a
    // matching caption.
    QTableWidget* table = nullptr;
    QLineEdit* name = nullptr;
    QComboBox* parents = nullptr;
    QComboBox* colours = nullptr;
    QPushButton* add = nullptr;
    QPushButton* cancel = nullptr;
};

// Drinks > Soda > Diet (the last only from outside the manager), Food; items in each, one inactive.
struct Tree
{
    Category drinks, soda, diet, food;
    explicit Tree(InventoryFixture& f)
    {
        // Food is stored before Drinks although the table lists it after, so the expected order
        // shows sorting by name and not by creation.
        food = f.category("Food", QString(), "#F59E0B");
        drinks = f.category("Drinks");
        // A parent has to be stored first, because the child needs its id.
        soda = f.category("Soda", drinks.id, "#0EA5E9");
        diet = f.category("Diet", soda.id);
        f.item("Water", 40, [&](InventoryItem& it) { it.category_id = drinks.id; });
        f.item("Fanta", 80, [&](InventoryItem& it) { it.category_id = soda.id; });
        f.item("Coke Zero", 80, [&](InventoryItem& it) { it.category_id = diet.id; });
        // Inactive on purpose: if it were counted, Soda and Drinks would both show 3 items and not
        // 2.
        f.item("Old Juice", 80, [&](InventoryItem& it) { it.category_id = soda.id; it.is_active = false; });
    }
};

} // namespace

class TstCategoryManager : public QObject
{
    Q_OBJECT

private slots:
    // Each main category by name with its subcategories, a deeper one at the end; the counts take a
    // category and its direct children, active items only.
    void listsTheTree()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        Tree tree(f);
        Manager m(f);
        // Drinks counts Water and Fanta but not Coke Zero, which sits two levels down. Soda counts
        // Fanta and Coke Zero. Diet comes last because its parent is itself a subcategory.
        QCOMPARE(m.rows(), (QStringList{"  Drinks|Main Category|2 items", "      \u21B3  Soda|Subcategory of Drinks|2 items",
                                        "  Food|Main Category|0 items", "      \u21B3  Diet|Subcategory of Soda|1 item"}));
        QCOMPARE(m.table->item(0, 0)->font().weight(), int(QFont::Bold));
        QCOMPARE(m.table->item(0, 1)->foreground().color(), QColor("#0F172A"));
        QCOMPARE(m.table->item(1, 1)->foreground().color(), QColor("#6366F1"));
        // A main category offers a subcategory; a subcategory only edit and delete.
        QCOMPARE(m.rowButtons("Drinks").size(), 3);
        QCOMPARE(m.rowButtons("Drinks").first()->text(), QStringLiteral(" + Subcategory"));
        QCOMPARE(m.rowButtons("Soda").size(), 2);
        // Soda and Diet are not offered as parents, so this list cannot be used to add a third
        // level.
        QCOMPARE(m.parentEntries(), (QStringList{"Top-Level (Main Category)", "Subcategory of: Drinks", "Subcategory of: Food"}));
    }

    void addsAMainCategoryAndASubcategory()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        Tree tree(f);
        Manager m(f);
        m.name->setText("  Bakery ");
        // The colour is chosen before adding because the later steps expect Bakery to pass it on
        // to its subcategory.
        m.colours->setCurrentIndex(m.colours->findText("Rose"));
        m.add->click();
        QVERIFY(m.name->text().isEmpty());
        QVERIFY(m.rows().contains("  Bakery|Main Category|0 items"));
        // " + Subcategory" picks the parent and its colour and clears the name.
        m.rowButtons("Bakery").first()->click();
        QCOMPARE(m.parents->currentText(), QStringLiteral("Subcategory of: Bakery"));
        QCOMPARE(m.colours->currentText(), QStringLiteral("Rose"));
        QCOMPARE(m.add->text(), QStringLiteral("  + Add Subcategory"));
        m.name->setText("Cakes");
        // Return in the name field has to do the same as clicking the button.
        QTest::keyClick(m.name, Qt::Key_Return);
        QVERIFY(m.rows().contains("      \u21B3  Cakes|Subcategory of Bakery|0 items"));
        QCOMPARE(m.add->text(), QStringLiteral("  + Add Subcategory")); // the parent stays chosen
        // If Cakes is not found, this stays a default category and the colour check below fails.
        Category cakes;
        for (const Category& c : f.store().getCategories(InventoryFixture::kTenant))
            if (c.name == QLatin1String("Cakes"))
                cakes = c;
        // No colour was picked for Cakes itself; this is the Rose taken over from Bakery when its
        // button was pressed.
        QCOMPARE(cakes.color, QStringLiteral("#E11D48"));
    }

    void anEmptyNameOnlyMovesTheFocus()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        Manager m(f);
        m.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m.dialog));
        // The focus is first put on the button, so finding it in the name field afterwards shows
        // that the click moved it. The window must be exposed before focus can be relied on.
        m.add->setFocus();
        m.name->setText("   ");
        m.add->click();
        // Focus can arrive through the event loop, so the check is repeated for a while and not
        // made just once.
        QTRY_VERIFY(m.name->hasFocus());
        QVERIFY(f.store().getCategories(InventoryFixture::kTenant).isEmpty());
    }

    // Editing a main category takes it out of the parent list; a subcategory moved to the top
    // level becomes a main category.
    void editsAndMoves()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        Tree tree(f);
        Manager m(f);
        m.rowButtons("Drinks").at(1)->click();
        // Drinks is missing from its own parent list, so it cannot be put under itself.
        QCOMPARE(m.parentEntries(), (QStringList{"Top-Level (Main Category)", "Subcategory of: Food"}));
        QCOMPARE(m.name->text(), QStringLiteral("Drinks"));
        QCOMPARE(m.add->text(), QStringLiteral("  Update"));
        QVERIFY(!m.cancel->isHidden());
        m.cancel->click();
        QVERIFY(m.cancel->isHidden());
        // Cancelling brings Drinks back: the top-level entry, Drinks and Food make three.
        QCOMPARE(m.parentEntries().size(), 3);

        m.rowButtons("Soda").at(0)->click();
        QCOMPARE(m.parents->currentText(), QStringLiteral("Subcategory of: Drinks"));
        // Entry 0 is the top level, so this takes Soda out of Drinks.
        m.parents->setCurrentIndex(0);
        QCOMPARE(m.add->text(), QStringLiteral("  Update")); // an edit keeps its button
        m.name->setText("Sodas");
        m.add->click();
        // An empty id means no edit is in progress, so the next press of the button would add and
        // not update.
        QCOMPARE(m.dialog.editingCategory(), QString());
        // Drinks drops to 1 because only Water is left. Sodas keeps Fanta and Coke Zero, and Diet
        // now stands directly below it since its parent has become a main category.
        QCOMPARE(m.rows(), (QStringList{"  Drinks|Main Category|1 item", "  Food|Main Category|0 items",
                                        "  Sodas|Main Category|2 items", "      \u21B3  Diet|Subcategory of Sodas|1 item"}));
        Category stored;
        // Looked up by the old id, which shows that the record was changed in place; its colour
        // was not touched in the form and must survive.
        QVERIFY(f.store().findCategory(InventoryFixture::kTenant, tree.soda.id, &stored));
        QCOMPARE(stored.parent_id, QString());
        QCOMPARE(stored.color, QStringLiteral("#0EA5E9"));
    }

    // Its subcategories become main categories at once; its items stay, without a category.
    void deletesAMainCategory()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        Tree tree(f);
        Manager m(f);
        QString question;
        // The answer is arranged before the click because the question appears during it. Cancel
        // comes first, to show that all four rows survive.
        answerMessageBox(&m.dialog, "DeleteCategoryQuestion", QMessageBox::Cancel, nullptr);
        m.rowButtons("Drinks").at(2)->click();
        QCOMPARE(m.rows().size(), 4);
        answerMessageBox(&m.dialog, "DeleteCategoryQuestion", QMessageBox::Yes,
                         [&](QMessageBox* box) { question = box->windowTitle() + u'|' + box->text(); });
        m.rowButtons("Drinks").at(2)->click();
        QCOMPARE(question, QStringLiteral("Delete Category?|Remove \"Drinks\"? Products in this category will remain safe "
                                          "in General."));
        // Soda moves up to main level with its count unchanged, and Diet stays its child: deleting
        // affects the direct children and not the whole branch.
        QCOMPARE(m.rows(), (QStringList{"  Food|Main Category|0 items", "  Soda|Main Category|2 items",
                                        "      \u21B3  Diet|Subcategory of Soda|1 item"}));
        int uncategorised = 0;
        for (const InventoryItem& it : f.store().getInventoryItems(InventoryFixture::kTenant, true))
            uncategorised += it.category_id.isEmpty() ? 1 : 0;
        QCOMPARE(uncategorised, 1); // Water
        // Three of the four items: the inactive Old Juice is left out by the flag. Fanta and Coke
        // Zero keep their categories, so Water is the one without.
        QCOMPARE(f.store().getInventoryItems(InventoryFixture::kTenant, true).size(), 3);
    }

    void aRefusedChangeShowsNotSaved_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("save") << false;
        QTest::newRow("delete") << true;
    }
    void aRefusedChangeShowsNotSaved()
    {
        QFETCH(bool, deleting);
        InventoryFixture f;
        QVERIFY(f.open());
        // Stored before the trigger exists; afterwards the insert case would refuse this one too.
        f.category("Food");
        Manager m(f);
        {
            // The inner block ends the raw connection's life before the dialog tries to write.
            RawSqlite raw(f.dbPath());
            const QString when = deleting ? QStringLiteral("DELETE") : QStringLiteral("INSERT");
            QVERIFY(raw.exec("CREATE TRIGGER no_category BEFORE " + when + " ON inventory_categories BEGIN SELECT "
                             "RAISE(ABORT, 'disk full'); END;"));
        }
        if (deleting) {
            answerMessageBox(&m.dialog, "DeleteCategoryQuestion", QMessageBox::Yes, nullptr);
            m.rowButtons("Food").at(2)->click();
        } else {
            m.name->setText("Bakery");
            m.add->click();
            QCOMPARE(m.name->text(), QStringLiteral("Bakery")); // kept, to try again
        }
        QCOMPARE(toastTextsOn(&m.dialog), (QStringList{"Not saved", "The change could not be stored."}));
        // One expectation serves both cases: the refused category must not appear, and the one
        // whose deletion was refused must still be listed.
        QCOMPARE(m.rows(), QStringList{"  Food|Main Category|0 items"});
    }

    void viewOnlyShowsTheTableAndDone()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        Tree tree(f);
        Manager m(f, false);
        // Shown because isVisible() below is false for every child of a window that is not on
        // screen.
        m.dialog.show();
        // The form's widgets must not exist at all; hiding them would not be enough.
        QVERIFY(!m.name && !m.parents && !m.add);
        QCOMPARE(m.rows().size(), 4);
        QVERIFY(m.rowButtons("Drinks").isEmpty());
        QStringList buttons;
        for (QPushButton* b : m.dialog.findChildren<QPushButton*>())
            if (b->isVisible())
                buttons << b->text();
        QCOMPARE(buttons, QStringList{"  Done"});
    }

    void theRoleDecidesWhatOpens_data()
    {
        // The number is cast to AccessLevel: 0 opens nothing, 1 opens the table without the form,
        // 2 opens both.
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("form");
        QTest::newRow("locked") << 0 << false << false;
        QTest::newRow("view only") << 1 << true << false;
        QTest::newRow("full") << 2 << true << true;
    }
    void theRoleDecidesWhatOpens()
    {
        QFETCH(int, level);
        QFETCH(bool, opens);
        QFETCH(bool, form);
        InventoryFixture f;
        QVERIFY(f.open());
        QVERIFY(f.operateAs({{"inventory.categories", AccessLevel(level)}}));
        f.page();
        bool opened = false;
        bool hadForm = false;
        // Set up before the opening call. For the locked role it is never run, so both flags keep
        // their false, which is what that row expects.
        whenModalShows<CategoryManagerDialog>([&](CategoryManagerDialog* d) {
            opened = true;
            hadForm = d->findChild<QLineEdit*>() != nullptr;
            // Closes the dialog so that the opening call can return and the test can go on.
            d->accept();
        });
        const int before = f.a().refreshes();
        f.page().openCategoryDialog();
        // Leaves a moment for a late dialog to show up, so that "not opened" means more than "not
        // opened yet".
        QTest::qWait(30);
        QCOMPARE(opened, opens);
        QCOMPARE(hadForm, form);
        // One refresh follows the dialog even though nothing was changed in it; a refused opening
        // causes none.
        QCOMPARE(f.a().refreshes(), before + (opens ? 1 : 0));
        const QStringList refused{"Access restricted", "Your current role cannot view product categories."};
        QCOMPARE(f.toasts(), opens ? QStringList() : refused);
        // The button is hidden from the locked role alone. The test calls the opening method
        // directly, so the refusal is proved to hold even without the hidden button.
        QCOMPARE(!f.a().categoriesButton()->isHidden(), level >= 1);
    }
};

ZUVENIKA_TEST_MAIN(TstCategoryManager)
#include "tst_categorymanager.moc"
