// The item editor: what a save stores (defaults, kept fields, the tenant's currency, the unit, the
// recipe), the category list after "+", the picture from a file or the clipboard and what is
// refused there, the checks that keep the dialog open with its input, the stored record read
// afresh, and stock that moves only as audited adjustments by a role allowed to move it.
#include "InventoryFixture.h"
#include "ItemEditorDialogTestAccess.h"
#include "ModalDriver.h"
#include "RawSqlite.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "store/outbox/SecurityAuditEvent.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Picks the stock_adjust summaries out of the tenant's audit log and prepends each one, so the
// list comes back in the reverse of the order the log was read in. Other event types are dropped,
// so an empty result means no stock_adjust entry was read, not that the log is empty.
QStringList stockEvents(VaultCore& db)
{
    QStringList out;
    for (const SecurityAuditEvent& e : db.getSecurityAuditLog(InventoryFixture::kTenant, 50))
        if (e.event_type == QLatin1String("stock_adjust"))
            out.prepend(e.summary);
    return out;
}

// A plain one-colour picture of the asked size. The fill is needed because a QImage built from a
// size starts with uninitialised pixels, and a flat colour makes the size the one thing that
// differs between calls.
QImage photo(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(QStringLiteral("#0EA5E9")));
    return img;
}

} // namespace

// Each test builds its items through the fixture, drives an editor through
// ItemEditorDialogTestAccess and then reads the store again, so what is compared is the saved
// record and not the dialog's own copy. Editors are locals of the test and are destroyed before
// cleanup() takes away the fixture whose store and page they were given.
class TstItemEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;

    // Builds the editor directly, without the page's openItemDialog, so save() can be called
    // without a modal loop. A null item means a new product. The callback stands in for the
    // category manager and is run by manageCategoriesFromEditor(); tests that don't use "+" leave
    // it empty.
    std::unique_ptr<ItemEditorDialog> editor(const InventoryItem* item, std::function<void()> plus = {})
    {
        return std::make_unique<ItemEditorDialog>(&f->whole(), item, std::move(plus), &f->page());
    }
    // Reads the messages shown on the editor itself. They are separate from f->toasts(), which the
    // tests use for what the page says, so a refusal that leaves the dialog open is looked for
    // here.
    QStringList dialogToasts(QWidget* d) { return toastTextsOn(d); }

private slots:
    // Qt Test runs this before every test and again before every data row, so each row starts on
    // its own fixture with no items from the last one. If the QVERIFY fails, the test body is not
    // run.
    void init()
    {
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
    }
    // Runs after failed tests too. By then the test's local editors are gone, so nothing still
    // points into the fixture when it is destroyed.
    void cleanup() { f.reset(); }

    // Goes through the page, so the whole path from opening to the "Product added" message is
    // covered. Only the name is filled in, which makes every other compared value a default of the
    // editor or the store.
    void newItemWithOnlyANameGetsTheDefaults()
    {
        // The currency is set to one that differs from the KES seen in the other tests, and before
        // the dialog opens. The UGX found on the item below can therefore come only from the
        // tenant's settings.
        TenantConfig cfg = f->store().tenantConfig();
        cfg.base_currency = QStringLiteral("UGX");
        QVERIFY(f->store().saveTenantConfig(cfg));
        // The driver has to be armed before openItemDialog is called, because the dialog is filled
        // in and saved while that call is still running. The spaces around the name check that it
        // is trimmed before it is stored.
        whenModalShows<ItemEditorDialog>([](ItemEditorDialog* d) {
            ItemEditorDialogTestAccess(*d).name()->setText(QStringLiteral("  Chapati  "));
            d->save();
        });
        f->page().openItemDialog(nullptr);
        const QList<InventoryItem> items = f->store().getInventoryItems(f->kTenant, false);
        QCOMPARE(items.size(), 1);
        const InventoryItem& it = items.first();
        QCOMPARE(it.name, QStringLiteral("Chapati"));
        QVERIFY(!it.id.isEmpty());
        QCOMPARE(it.unit, QStringLiteral("pcs"));
        QCOMPARE(it.stock_qty, 0.0);
        QCOMPARE(it.low_stock_threshold, 10.0);
        QCOMPARE(it.tax_rate, 16.0);
        QVERIFY(it.is_taxable && it.track_inventory && it.is_active);
        QCOMPARE(it.currency, QStringLiteral("UGX"));
        QCOMPARE(it.category_id, QString());
        // An opening stock of 0 moves nothing, so a new item must not leave a stock_adjust entry
        // in the audit log.
        QVERIFY(stockEvents(f->store()).isEmpty());
        QVERIFY(f->toasts().contains(QStringLiteral("Product added")));
    }

    void editingKeepsWhatTheEditorDoesNotShow()
    {
        // The stored record differs from a new item's defaults in two places: its currency is USD
        // and its stock is not tracked. If the save rebuilt the record from the form alone,
        // track_inventory would come back as true.
        const InventoryItem stored = f->item("Sugar 1kg", 150, [](InventoryItem& i) {
            i.currency = QStringLiteral("USD");
            i.track_inventory = false;
        });
        auto d = editor(&stored);
        ItemEditorDialogTestAccess a(*d);
        a.price()->setValue(160);
        d->save();
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QVERIFY(!d->wasAdded());
        const InventoryItem after = f->stored(stored.id);
        QCOMPARE(after.unit_price, 160.0);
        // The currency is the exception to what is kept: the save writes the tenant's KES over the
        // stored USD. The amount is not converted, so the 160 typed is the 160 stored.
        QCOMPARE(after.currency, QStringLiteral("KES"));
        QVERIFY(!after.track_inventory);
        QVERIFY(after.is_active);
        // Still one item, so the save updated the record under its own id and did not add a second
        // one.
        QCOMPARE(f->store().getInventoryItems(f->kTenant, false).size(), 1);
    }

    // A comma is read only between thousands: "1,5" in any of the editor's number boxes is no
    // number and leaves the box's value as it was, while "1,500" is fifteen hundred.
    void aMisplacedCommaIsNoNumber()
    {
        const InventoryItem stored = f->item("Sugar 1kg", 150);
        auto d = editor(&stored);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        // Types into a number box the way a user would, through its inner line edit. The prefix
        // and suffix are put around the number because they are part of the box's text, and
        // interpretText() makes the box read the text at once instead of when it loses focus.
        const auto type = [](QAbstractSpinBox* box, const QString& number) {
            box->findChild<QLineEdit*>()->setText(box->property("prefix").toString() + number
                                                  + box->property("suffix").toString());
            box->interpretText();
        };
        int boxes = 0;
        for (QAbstractSpinBox* box : d->findChildren<QAbstractSpinBox*>()) {
            // Boxes the user can't type in are passed over, and so are date fields, which are spin
            // boxes in Qt but hold no plain number.
            if (!box->isEnabled() || box->isReadOnly() || box->inherits("QDateTimeEdit"))
                continue;
            // QAbstractSpinBox has no value() of its own, so the value is read as a property. That
            // lets one loop handle whole-number and decimal boxes alike.
            const QVariant before = box->property("value");
            type(box, QStringLiteral("1,5"));
            QVERIFY2(box->property("value") == before, qPrintable(box->objectName() + u' ' + box->text()));
            ++boxes;
        }
        // Without this count the test would pass even if the loop had found no box to type into.
        QVERIFY(boxes >= 3);
        ItemEditorDialogTestAccess a(*d);
        // The accepted form goes all the way to the store: the price starts at 150, "1,500" is
        // typed, and 1500 must be saved. A comma that was simply ignored in every place would have
        // turned "1,5" into 15 in the loop above.
        type(a.price(), QStringLiteral("1,500"));
        d->save();
        QCOMPARE(f->stored(stored.id).unit_price, 1500.0);
    }

    // The unit list accepts free text: "  crate " is stored trimmed as "crate" although the list
    // has no such entry, and a cleared field falls back to "pcs", the same unit a new item gets.
    void unitIsKeptAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("unit");
        QTest::newRow("not an entry") << "  crate " << "crate";
        QTest::newRow("cleared") << "" << "pcs";
        QTest::newRow("an entry") << "kg" << "kg";
    }
    void unitIsKeptAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, unit);
        const InventoryItem stored = f->item("Maize Flour", 120);
        auto d = editor(&stored);
        // Setting the text and not an index is what brings in a unit that isn't in the list; this
        // works because the combo box is editable.
        ItemEditorDialogTestAccess(*d).unit()->setCurrentText(typed);
        d->save();
        QCOMPARE(f->stored(stored.id).unit, unit);
    }

    // Four items exist, but the component list must offer two: the edited Bread can't be a part of
    // itself, and the inactive Old Yeast is left out.
    void recipeOffersActiveOthersAndSumsRepeats()
    {
        const InventoryItem flour = f->item("Flour");
        const InventoryItem oil = f->item("Oil");
        f->item("Old Yeast", 10, [](InventoryItem& i) { i.is_active = false; });
        const InventoryItem bread = f->item("Bread");
        auto d = editor(&bread);
        ItemEditorDialogTestAccess a(*d);
        QStringList offered;
        for (int i = 0; i < a.componentCombo()->count(); ++i)
            offered << a.componentCombo()->itemData(i).toString();
        // Compared as sets, so the order in which the components are offered is left free. The
        // rows are found through their ids further down for the same reason.
        QCOMPARE(QSet<QString>(offered.begin(), offered.end()), (QSet<QString>{flour.id, oil.id}));
        QCOMPARE(a.componentCombo()->itemText(offered.indexOf(flour.id)), QStringLiteral("Flour  (50 pcs in stock)"));
        a.recipe()->setChecked(true);
        a.componentCombo()->setCurrentIndex(offered.indexOf(flour.id));
        // The same component is added twice, first 0.5 and then 0.25. The second add must raise
        // the existing row to 0.75 and not make a new one, so the table has one row and the stored
        // recipe one component. These fractions are exact in binary, so the sum is too.
        a.componentQty()->setValue(0.5);
        d->addRecipeComponent();
        a.componentQty()->setValue(0.25);
        d->addRecipeComponent();
        QCOMPARE(a.componentTable()->rowCount(), 1);
        d->save();
        InventoryItem after = f->stored(bread.id);
        QCOMPARE(after.bom_components.size(), 1);
        QCOMPARE(after.bom_components.first().component_name, QStringLiteral("Flour"));
        QCOMPARE(after.bom_components.first().qty_per_unit, 0.75);

        // Switched off, the recipe is not stored, though the table still lists it.
        auto again = editor(&after);
        ItemEditorDialogTestAccess b(*again);
        // The editor opened on the saved item must have the recipe switched on by itself, since
        // the record now has a component. Otherwise a plain save of this item would drop its
        // recipe.
        QVERIFY(b.recipe()->isChecked());
        b.recipe()->setChecked(false);
        QCOMPARE(b.componentTable()->rowCount(), 1);
        again->save();
        QVERIFY(f->stored(bread.id).bom_components.isEmpty());
    }

    // One row has an item without a category, which must move to the newly made one after "+"; the
    // other has an item in Drinks, which must stay there although the list is filled again.
    void categoryListAfterThePlusButton_data()
    {
        QTest::addColumn<bool>("hadCategory");
        QTest::newRow("no category: the newest") << false;
        QTest::newRow("a category: kept") << true;
    }
    void categoryListAfterThePlusButton()
    {
        QFETCH(bool, hadCategory);
        const Category drinks = f->category("Drinks");
        f->category("Sodas", drinks.id);
        const InventoryItem stored = f->item("Juice", 80, [&](InventoryItem& i) {
            if (hadCategory)
                i.category_id = drinks.id;
        });
        // Declared before the editor because the callback writes to it by reference, and locals
        // are destroyed in reverse order.
        QString madeId;
        auto d = editor(&stored, [&] { madeId = f->category("Snacks").id; });
        ItemEditorDialogTestAccess a(*d);
        QCOMPARE(a.category()->itemText(0), QStringLiteral("General (Uncategorized)"));
        // A subcategory is listed indented under its parent's name. findText gives -1 for no match
        // and 0 is the uncategorized entry, so the result has to be above 0.
        QVERIFY(a.category()->findText(QStringLiteral("   \u21B3 Drinks \u203A Sodas")) > 0);
        d->manageCategoriesFromEditor();
        // The four entries are the uncategorized one, Drinks, Sodas and the Snacks made in the
        // callback, so the list was filled again after the callback had run. Row 3, used below, is
        // the last of them.
        QCOMPARE(a.category()->count(), 4);
        const QString expected = hadCategory ? drinks.id : a.category()->itemData(3).toString();
        QCOMPARE(a.category()->currentData().toString(), expected);
        QVERIFY(!madeId.isEmpty());
    }

    // Covers the two ways in that share a result: a file loaded by its path and a file copied in a
    // file manager, which reaches the clipboard as a URL and not as pixels.
    void pictureFromAFileAndFromACopiedFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.jpg");
        QVERIFY(photo(1600, 1200).save(path));
        auto d = editor(nullptr);
        // The remove button follows the picture: disabled on a new item, enabled once a picture is
        // loaded.
        QVERIFY(!ItemEditorDialogTestAccess(*d).removePicture()->isEnabled());
        QVERIFY(d->loadPictureFile(path));
        // A large photo is stored scaled down to fit 280 x 280.
        QCOMPARE(UiKit::decodeProductImage(d->pictureText()).size(), QSize(280, 210));
        QVERIFY(ItemEditorDialogTestAccess(*d).removePicture()->isEnabled());
        // The picture is cleared before the paste, so the text found at the end must come from the
        // clipboard and can't be left over from the file loaded above.
        d->removePicture();
        QVERIFY(d->pictureText().isEmpty());

        auto* data = new QMimeData;
        // The first copied file doesn't exist, so the paste has to go on to the next URL and not
        // give up at the first. The clipboard takes ownership of the mime data, which is why it
        // isn't deleted here.
        data->setUrls({QUrl::fromLocalFile(dir.filePath("missing.png")), QUrl::fromLocalFile(path)});
        QApplication::clipboard()->setMimeData(data);
        d->pasteProductImage();
        QVERIFY(!d->pictureText().isEmpty());
    }

    void refusedPicturesKeepTheEarlierOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text named .png") << "text";
        QTest::newRow("cut-off PNG") << "cut";
        QTest::newRow("web address on the clipboard") << "web";
    }
    // A good picture is loaded first and its text remembered. Each kind of bad input must then
    // give its own message and leave that text unchanged, so a failed attempt can't wipe what the
    // user already had.
    void refusedPicturesKeepTheEarlierOne()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        auto d = editor(nullptr);
        QVERIFY(d->loadPictureFile([&] {
            const QString p = dir.filePath("good.png");
            photo(40, 40).save(p);
            return p;
        }()));
        const QString earlier = d->pictureText();
        if (kind == QLatin1String("web")) {
            auto* data = new QMimeData;
            // The URL names a web address and not a local file, so the paste must treat the
            // clipboard as having no image. It points at the local machine, so the test depends on
            // no outside server.
            data->setUrls({QUrl(QStringLiteral("http://127.0.0.1:9/photo.png"))});
            QApplication::clipboard()->setMimeData(data);
            d->pasteProductImage();
            QVERIFY(dialogToasts(d.get()).contains(QStringLiteral("Clipboard has no image")));
        } else {
            const QString bad = dir.filePath("bad.png");
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == QLatin1String("text")) {
                file.write("not a picture at all\n");
            } else {
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                photo(300, 300).save(&buffer, "PNG");
                // Half of a real PNG still starts with a valid signature, so the format is
                // recognised and the failure comes later, while the pixels are decoded. This
                // checks that a partly read picture is not accepted.
                file.write(png.left(png.size() / 2));
            }
            // Closed before loading, so the buffered bytes are on disk when the editor reads the
            // file.
            file.close();
            QVERIFY(!d->loadPictureFile(bad));
            QVERIFY(dialogToasts(d.get()).contains(QStringLiteral("Could not load image")));
        }
        QCOMPARE(d->pictureText(), earlier);
    }

    // A name made of spaces counts as empty, because it is trimmed before it is checked.
    void emptyNameKeepsTheDialogOpenOnTheName()
    {
        auto d = editor(nullptr);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        ItemEditorDialogTestAccess a(*d);
        a.name()->setText(QStringLiteral("   "));
        // The focus is put on the price first, so finding it on the name afterwards shows that the
        // refused save moved it there.
        a.price()->setFocus();
        a.price()->setValue(99);
        d->save();
        QVERIFY(d->isVisible());
        // Focus changes arrive through the event loop, so the comparison is retried for a while
        // instead of made once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(a.name()));
        // The focus alone is no word: the form says what is missing.
        QCOMPARE(dialogToasts(d.get()), (QStringList{"Missing Details", "Enter the product name."}));
        // A refusal must not reset the form: the 99 typed is still there, and the store has no
        // item.
        QCOMPARE(a.price()->value(), 99.0);
        QVERIFY(f->store().getInventoryItems(f->kTenant, false).isEmpty());
    }

    // An expiry is read in the shop's forms and stored as the store reads it; a text that is no
    // date is refused, naming the forms, with the dialog open on it and nothing stored.
    void anExpiryIsReadOrRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("in words") << "31 December 2027" << "2027-12-31";
        QTest::newRow("day first") << "31/12/2027" << "2027-12-31";
        QTest::newRow("ISO") << "2027-12-31" << "2027-12-31";
        // The day comes first in dates with slashes, so 12/31/2027 would mean month 31. It is
        // refused and not silently turned round into 31 December.
        QTest::newRow("month first") << "12/31/2027" << "";
        QTest::newRow("no date") << "next December" << "";
    }
    void anExpiryIsReadOrRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        auto d = editor(nullptr);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        ItemEditorDialogTestAccess a(*d);
        a.name()->setText(QStringLiteral("Amoxicillin 500mg"));
        a.expiry()->setText(typed);
        d->save();
        const QList<InventoryItem> items = f->store().getInventoryItems(f->kTenant, false);
        if (!stored.isEmpty()) {
            // Accepted rows end in this branch: the dialog closes with one item, whose date is in
            // the year-month-day form whichever way it was typed. The checks after it are for the
            // refused rows.
            QCOMPARE(d->result(), int(QDialog::Accepted));
            QCOMPARE(items.size(), 1);
            QCOMPARE(items.first().expiry_date, stored);
            return;
        }
        QVERIFY(d->isVisible());
        QVERIFY(items.isEmpty());
        QCOMPARE(dialogToasts(d.get()),
                 (QStringList{"Expiry Date Not Read", "\"" + typed
                                  + "\" is not a date: type it as 2027-12-31, 31/12/2027 or 31 December 2027. "
                                    "Nothing was saved."}));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(a.expiry()));
        // The rejected text stays in the field as typed, so the user can correct it instead of
        // starting again.
        QCOMPARE(a.expiry()->text(), typed);
    }

    // A buying cost above the selling price asks first, naming both and the loss; Cancel stores
    // nothing and keeps the dialog open on the cost, Yes saves it as typed.
    void aCostAbovePriceAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("cancelled") << false;
        QTest::newRow("saved anyway") << true;
    }
    void aCostAbovePriceAsksFirst()
    {
        QFETCH(bool, yes);
        auto d = editor(nullptr);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        ItemEditorDialogTestAccess a(*d);
        a.name()->setText(QStringLiteral("Claw Hammer"));
        a.price()->setValue(850);
        // With a price of 850 the loss on each one sold is 999,999,999 - 850 = 999,999,149, the
        // figure the question must name. The large cost also shows that the amounts are written
        // out in full with thousands separators.
        a.cost()->setValue(999999999);
        QStringList asked;
        // Armed before save(), because the question is asked inside that call and save() waits for
        // the answer. The handler records the title and text and then answers, so the box can't
        // keep the test waiting.
        whenModalShowsWithin<QMessageBox>(d.get(), [&](QMessageBox* box) {
            asked << box->windowTitle() << box->text();
            if (yes)
                box->button(QMessageBox::Yes)->click();
            else
                box->reject();
        });
        d->save();
        // Title and text together make two entries; a question asked twice would give four and
        // fail here.
        QCOMPARE(asked, (QStringList{"Cost Above Price",
                                     "The buying cost KES 999,999,999.00 is above the selling price KES 850.00: each "
                                     "one sold loses KES 999,999,149.00. Save it anyway?"}));
        const QList<InventoryItem> items = f->store().getInventoryItems(f->kTenant, false);
        if (yes) {
            QCOMPARE(items.size(), 1);
            QCOMPARE(items.first().cost_price, 999999999.0);
            return;
        }
        QVERIFY(items.isEmpty());
        QVERIFY(d->isVisible());
        // The dialog's own focus (the question's window took the application's while it asked).
        QTRY_COMPARE(d->focusWidget(), static_cast<QWidget*>(a.cost()));
    }

    // Makes the database itself refuse the write, to show that an error from below the editor
    // reaches the user and costs neither the typed text nor the stored record.
    void refusedSaveShowsTheStoresTextAndKeepsTheInput()
    {
        const InventoryItem stored = f->item("Rice 2kg", 300);
        {
            // The trigger is added after the item exists, and stops each later update of the items
            // table with the text "disk full". The braces end this second connection's life before
            // the editor saves.
            RawSqlite raw(f->dbPath());
            QVERIFY(raw.exec("CREATE TRIGGER no_items BEFORE UPDATE ON inventory_items "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        }
        auto d = editor(&stored);
        d->show();
        ItemEditorDialogTestAccess a(*d);
        a.name()->setText(QStringLiteral("Rice 5kg"));
        d->save();
        QVERIFY(d->isVisible());
        const QStringList toasts = dialogToasts(d.get());
        QVERIFY(toasts.contains(QStringLiteral("Not saved")));
        QVERIFY2(toasts.join(u'|').contains(QStringLiteral("disk full")), qPrintable(toasts.join(u'|')));
        QCOMPARE(a.name()->text(), QStringLiteral("Rice 5kg"));
        // The form keeps "Rice 5kg" while the store still has "Rice 2kg", so the user can try
        // again from where they were.
        QCOMPARE(f->stored(stored.id).name, QStringLiteral("Rice 2kg"));
    }

    // The editor is opened on one state of the item and saved on another. Stock must be carried
    // over as a difference and not as the number in the box, or a sale made in between would be
    // undone.
    void theStoredRecordIsReadAgainBeforeTheSave()
    {
        const InventoryItem row = f->item("Soap", 50);
        auto d = editor(&row);
        ItemEditorDialogTestAccess a(*d);
        // Meanwhile a sale took 5 and the item got a bin: the editor changes neither.
        InventoryItem meanwhile = f->stored(row.id);
        meanwhile.stock_qty = 45;
        meanwhile.track_inventory = false;
        // This write stands for another user's change. It must leave no stock_adjust entry itself,
        // since exactly one is expected below.
        QVERIFY(f->store().upsertInventoryItem(meanwhile, false));
        // The editor opened at 50, so 60 means +10. Added to the 45 now stored this gives 55;
        // writing the box's number as it stands would give 60 and bring back the 5 sold.
        a.stock()->setValue(60); // the user adds 10
        d->save();
        const InventoryItem after = f->stored(row.id);
        QCOMPARE(after.stock_qty, 55.0);
        QVERIFY(!after.track_inventory);
        QCOMPARE(stockEvents(f->store()),
                 QStringList{"Manual stock adjustment on 'Soap': +10.00 (from 45.00 to 55.00 pcs)"});

        // Gone since the list was drawn: nothing is stored and the page says so.
        const InventoryItem gone = f->item("Candle", 20);
        QVERIFY(f->store().deleteInventoryItem(f->kTenant, gone.id));
        // The dialog still opens from the copy in memory, and the missing record is noticed on
        // save. The driver is armed first because the page's call runs the dialog.
        whenModalShows<ItemEditorDialog>([](ItemEditorDialog* dialog) { dialog->save(); });
        f->page().openItemDialog(&gone);
        QVERIFY(f->toasts().contains(QStringLiteral("Record changed")));
    }

    void stockMovesOnlyWithTheRight_data()
    {
        // The level travels as an int, a type Qt Test can store in a data column as it is, and is
        // turned back into an AccessLevel where the role is set.
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("editable");
        QTest::newRow("full access") << int(AccessLevel::FullAccess) << true;
        QTest::newRow("view only") << int(AccessLevel::ViewOnly) << false;
    }
    void stockMovesOnlyWithTheRight()
    {
        QFETCH(int, level);
        QFETCH(bool, editable);
        InventoryItem shirt = f->item("Shirt", 500, [](InventoryItem& i) {
            i.variants = {ProductVariant{"v-s", "Small", "", "", 500, 0, 0, 0, 4}};
        });
        // Read back because the stock of a product with variants follows from them: the last value
        // of the variant is its stock, so the editor should start from 4.
        shirt = f->stored(shirt.id);
        // The role is limited after the shirt has been made, so the setup isn't affected by it.
        QVERIFY(f->operateAs({{QStringLiteral("inventory.stock_adjust"), AccessLevel(level)}}));
        auto d = editor(&shirt);
        ItemEditorDialogTestAccess a(*d);
        QVERIFY(!a.stock()->isEnabled()); // a variable product's stock is its variants'
        auto* variantStock = a.variants()->table()->cellWidget(0, 5)->findChild<QDoubleSpinBox*>();
        QCOMPARE(variantStock->isEnabled(), editable);
        if (!editable)
            QCOMPARE(variantStock->toolTip(), QStringLiteral("View-only access for your current role"));
        auto plain = editor(nullptr);
        QVERIFY(ItemEditorDialogTestAccess(*plain).stock()->isEnabled()); // a new item's opening stock
        const InventoryItem soap = f->item("Soap", 50);
        auto other = editor(&soap);
        QCOMPARE(ItemEditorDialogTestAccess(*other).stock()->isEnabled(), editable);
        // setValue works on a disabled box as well, so the view-only row also tries to save 9.
        // Greying the box out is therefore not enough: the save has to leave the 4 alone and write
        // no audit entry.
        variantStock->setValue(9);
        d->save();
        QCOMPARE(f->stored(shirt.id).stock_qty, editable ? 9.0 : 4.0);
        QCOMPARE(stockEvents(f->store()).size(), editable ? 1 : 0);
    }

    // Removing a variant would make its stock vanish without an adjustment, so a role that may not
    // move stock must have the whole save refused. Small holds 4 and Medium 0; the one removed is
    // Small.
    void viewOnlyCannotDropAVariantHoldingStock()
    {
        InventoryItem shirt = f->item("Shirt", 500, [](InventoryItem& i) {
            i.variants = {ProductVariant{"v-s", "Small", "", "", 500, 0, 0, 0, 4},
                          ProductVariant{"v-m", "Medium", "", "", 500, 0, 0, 0, 0}};
        });
        shirt = f->stored(shirt.id);
        QVERIFY(f->operateAs({{QStringLiteral("inventory.stock_adjust"), AccessLevel::ViewOnly}}));
        auto d = editor(&shirt);
        d->show();
        ItemEditorDialogTestAccess a(*d);
        // An ordinary change is made along with the removal. The cost must be unchanged in the
        // store at the end, which shows that the save is all or nothing.
        a.cost()->setValue(320);
        auto* remove = a.variants()->table()->cellWidget(0, 5)->findChild<QPushButton*>();
        QVERIFY(remove);
        QTest::mouseClick(remove, Qt::LeftButton);
        // The row does disappear from the editor's table; the refusal comes on save, so the stored
        // item still has both variants.
        QCOMPARE(a.variants()->table()->rowCount(), 1);
        d->save();
        QVERIFY(d->isVisible());
        const QString toasts = dialogToasts(d.get()).join(u'|');
        QVERIFY2(toasts.contains(QStringLiteral("Not saved")) && toasts.contains(QStringLiteral("still holds 4.00")),
                 qPrintable(toasts));
        // The screenshot and the layout check run only when this variable is set, so an ordinary
        // run doesn't wait for them.
        if (!qEnvironmentVariableIsEmpty("ZUVENIKA_SHOTS_OUT")) {
            QVERIFY(QTest::qWaitForWindowExposed(d.get()));
            QTest::qWait(150);
            QVERIFY(saveShotIfAsked(grabAsShown(d.get()), QStringLiteral("item-editor-view-only-refusal.png")));
            QCOMPARE(firstCutControl(d.get()), QString());
        }
        const InventoryItem after = f->stored(shirt.id);
        QCOMPARE(after.variants.size(), 2);
        QCOMPARE(after.stock_qty, 4.0);
        QCOMPARE(after.cost_price, shirt.cost_price);
        QVERIFY(stockEvents(f->store()).isEmpty());
    }

    // No modal driver is armed here, because the page must refuse before it shows a dialog. The
    // refusal is a message on the page.
    void catalogueRightIsNeededToOpen()
    {
        QVERIFY(f->operateAs({{QStringLiteral("inventory.catalog"), AccessLevel::ViewOnly}}));
        f->page().openItemDialog(nullptr);
        QVERIFY(f->toasts().contains(QStringLiteral("View-only access")));
    }
};

ZUVENIKA_TEST_MAIN(TstItemEditor)
#include "tst_itemeditor.moc"
