// Every industry dialog built on the dialog builder, driven alike on its real page and store: its
// guard, its frame, its first fill, a tenant without a currency, its own worked success and the
// refusal of a client typed alone, view-only (embedded, the host's view-only launch), the write
// check of a role that may not write, read-only cells and an unreadable list. Its rows are the
// registry of built dialogs (IndustryDialogRegistry.h).
#include "IndustryDialogRegistry.h"
#include "IndustryPagesShop.h"
#include "TestRegistry.h"
#include "../pos/PosFixture.h"

#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "store/documents/FinancialDocument.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccountHelpers.h"

#include "store/engine/FilePermissions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The files of a new store as its first open leaves them (its schema, and the roles and accounts
// it makes while no tenant is saved), made once under the clock every row's shop has, then closed:
// a row's shop opens a copy of them, which finds its schema and those rows made, and goes on as
// PosFixture::open does (the tenant, its owner, their roles). The snapshots stay behind, so the
// copy takes its first one as a new store does.
class NewStoreFiles
{
public:
    bool make()
    {
        PosFixture shop;
        const QString data = QFileInfo(shop.dbPath()).path();
        if (!shop.store().open(data))
            return false;
        shop.store().close();
        return copyFiles(QDir(data), QDir(folder.path()));
    }
    bool copyInto(const QString& data) const
    {
        return FilePermissions::makePrivateDir(data) && copyFiles(QDir(folder.path()), QDir(data));
    }

private:
    static bool copyFiles(const QDir& from, const QDir& to)
    {
        const QFileInfoList files = from.entryInfoList(QDir::Files);
        return !files.isEmpty() && std::all_of(files.begin(), files.end(), [&](const QFileInfo& file) {
            return QFile::copy(file.filePath(), to.filePath(file.fileName()));
        });
    }

    QTemporaryDir folder;
};

NewStoreFiles& newStore()
{
    static NewStoreFiles files;
    return files;
}

// The shop with the three pages over its store. Its sale page is left unbuilt: a till desk builds
// it as it opens, and the inventory and documents rows never need the sale screen.
class HarnessShop : public PosFixture
{
public:
    // The shop of PosFixture::open, its store opened from a copy of the new store's files
    // (initTestCase made them).
    bool open() { return newStore().copyInto(QFileInfo(dbPath()).path()) && PosFixture::open(); }

    IndustryPages& pages()
    {
        if (!inventory) {
            pos = std::make_unique<PosPage>(&whole(), nullptr, nullptr, nullptr, nullptr);
            pos->resize(1500, 900);
            inventory = std::make_unique<InventoryPage>(&whole());
            documents = std::make_unique<DocumentsPage>(&whole(), nullptr, nullptr, nullptr, nullptr);
            held = {pos.get(), inventory.get(), documents.get()};
        }
        return held;
    }

private:
    std::unique_ptr<PosPage> pos;
    std::unique_ptr<InventoryPage> inventory;
    std::unique_ptr<DocumentsPage> documents;
    IndustryPages held;
};

const BuiltDialog& builtDialog(int i)
{
    return kBuiltDialogs[std::size_t(i)];
}

// Opens the dialog under its title and runs `act` on it once shown.
void inDialog(HarnessShop& f, const BuiltDialog& b, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(QString::fromUtf8(b.title), act, [&] { b.open(f.pages()); });
}

void rows()
{
    QTest::addColumn<int>("which");
    for (int i = 0; i < int(std::size(kBuiltDialogs)); ++i)
        QTest::newRow(builtDialog(i).code) << i;
}

// The dialogs whose rows offer an action.
void rowActionRows()
{
    QTest::addColumn<int>("which");
    int listed = 0;
    for (int i = 0; i < int(std::size(kBuiltDialogs)); ++i)
        if (builtDialog(i).rowButton) {
            QTest::newRow(builtDialog(i).code) << i;
            ++listed;
        }
    if (listed == 0)
        QSKIP("no built dialog offers a row action yet");
}

} // namespace

class TstIndustryDialogHarness : public QObject
{
    Q_OBJECT

    // The three pages without a store, for the rows of withoutAStoreNothingShows: with no store no
    // dialog opens and a row changes nothing of them, so the sale screen a till desk builds as it
    // opens is built by the first till row only, not by each.
    struct StorelessPages
    {
        PosPage pos{nullptr, nullptr, nullptr, nullptr, nullptr};
        InventoryPage inventory{nullptr};
        DocumentsPage documents{nullptr, nullptr, nullptr, nullptr, nullptr};
    };
    std::unique_ptr<StorelessPages> storeless;

    // One shop for the rows of a function whose rows mostly write nothing (they look at a dialog,
    // type into it without saving, or are refused): a row that wrote nothing leaves the shop as it
    // found it, so the next row takes it, with the sale screen its till desks built; one that
    // wrote it leaves it to no other row. Made by the first of the function's rows that runs.
    std::unique_ptr<HarnessShop> lookingShop;
    QByteArray lookingShopOf;      // the function it was made for
    quint64 lookingShopWrites = 0; // its store's count of writers when it was made

    HarnessShop* shopForLooks()
    {
        if (!lookingShop) {
            auto shop = std::make_unique<HarnessShop>();
            if (!shop->open())
                return nullptr;
            lookingShop = std::move(shop);
            lookingShopOf = QTest::currentTestFunction();
            lookingShopWrites = lookingShop->store().writeGeneration();
        }
        return lookingShop.get();
    }

private slots:
    // Only a function's own rows share what it keeps: one run after it, or alone, starts without.
    // (The shop goes before another is made: each fixes the clock while it lives.)
    void init()
    {
        if (qstrcmp(QTest::currentTestFunction(), "withoutAStoreNothingShows") != 0)
            storeless.reset();
        if (lookingShopOf != QTest::currentTestFunction())
            lookingShop.reset();
    }
    void cleanup()
    {
        dropDeskAnswers();
        UiKit::clearArmedModuleHost();
        // A row that failed, or whose dialog wrote the shop, leaves it to no other row.
        if (lookingShop && (QTest::currentTestFailed() || lookingShop->store().writeGeneration() != lookingShopWrites))
            lookingShop.reset();
    }
    void initTestCase() { QVERIFY(newStore().make()); }
    void cleanupTestCase()
    {
        storeless.reset();
        lookingShop.reset();
    }

    // Every built dialog brings its own worked values.
    void everyDialogHasItsWorkedValues_data() { rows(); }
    void everyDialogHasItsWorkedValues()
    {
        QFETCH(int, which);
        const BuiltDialog& b = builtDialog(which);
        QVERIFY(b.open && b.passing && b.stored && b.doneTitle && b.numberPrefix);
        QCOMPARE(bool(b.blockedTitle), bool(b.blockedText));
        QVERIFY(QString::fromUtf8(b.title).endsWith(QStringLiteral(" (%1)").arg(QString::fromUtf8(b.code))));
    }

    void withoutAStoreNothingShows_data() { rows(); }
    void withoutAStoreNothingShows()
    {
        QFETCH(int, which);
        if (!storeless)
            storeless = std::make_unique<StorelessPages>();
        IndustryPages pages{&storeless->pos, &storeless->inventory, &storeless->documents};
        bool shown = false;
        answerWhen<QDialog>([&](QDialog* d) {
            shown = true;
            d->reject();
        });
        builtDialog(which).open(pages);
        QCoreApplication::processEvents();
        QVERIFY(!shown);
    }

    // The compact row, or the card under its heading.
    void theFrameIsItsShape_data() { rows(); }
    void theFrameIsItsShape()
    {
        QFETCH(int, which);
        const BuiltDialog& b = builtDialog(which);
        HarnessShop* shop = shopForLooks();
        QVERIFY(shop);
        HarnessShop& f = *shop;
        inDialog(f, b, [&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QString::fromUtf8(b.title));
            if (b.heading) {
                // At least its minimum size (wider where the card needs it), never wider than a
                // laptop's screen; the heading line, or the guide banner under its title, over the
                // Card that holds the inputs and the action, whose own labels end in ":".
                // A starting size instead: opened at it (wider only where its controls need it),
                // and lower than it the user may make it.
                if (b.starting)
                    QVERIFY2(d->height() == b.size.height() && d->width() >= b.size.width() && d->width() <= 1366
                                 && d->minimumHeight() < b.size.height(),
                             qPrintable(QStringLiteral("%1 x %2 (minimum %3 x %4)")
                                            .arg(d->width()).arg(d->height())
                                            .arg(d->minimumWidth()).arg(d->minimumHeight())));
                else
                    QVERIFY2(d->minimumWidth() >= b.size.width() && d->minimumHeight() == b.size.height()
                                 && d->width() <= 1366,
                             qPrintable(QStringLiteral("%1 x %2").arg(d->minimumWidth()).arg(d->minimumHeight())));
                auto* card = d->findChild<QFrame*>(QStringLiteral("Card"));
                QVERIFY(card && card->isAncestorOf(primaryButton(d)) && card->isAncestorOf(inputs<QLineEdit>(d)[0]));
                if (b.banner) {
                    QCOMPARE(d->layout()->contentsMargins(), QMargins(24, 20, 24, 20));
                    QVERIFY(!d->findChild<QLabel*>(QStringLiteral("CardTitle")));
                    bool titled = false;
                    for (QLabel* label : d->findChildren<QLabel*>())
                        titled = titled || (!card->isAncestorOf(label) && label->text() == QString::fromUtf8(b.heading));
                    QVERIFY2(titled, b.heading);
                } else {
                    QCOMPARE(d->layout()->contentsMargins(), QMargins(24, 22, 24, 20));
                    auto* heading = d->findChild<QLabel*>(QStringLiteral("CardTitle"));
                    QVERIFY(heading && heading->text().startsWith(QString::fromUtf8(b.heading)));
                }
                // (A live line under the inputs, in a look of its own, is no label of theirs.)
                for (QLabel* label : card->findChildren<QLabel*>())
                    QVERIFY2(!label->styleSheet().isEmpty() || label->text().endsWith(u':'), qPrintable(label->text()));
                QCOMPARE(primaryButton(d)->icon().isNull(), b.iconless);
            } else {
                // Its own size, or as much wider as its input row needs to show every hint whole.
                QVERIFY2(d->width() >= b.size.width() && d->width() <= 1366 && d->height() == b.size.height(),
                         qPrintable(QStringLiteral("%1 x %2").arg(d->width()).arg(d->height())));
                QCOMPARE(d->layout()->contentsMargins(), QMargins(20, 18, 20, 18));
            }
            QCOMPARE(d->layout()->spacing(), 12);
            QTableView* t = registerTable(d);
            QStringList headers;
            for (int c = 0; c < columnCount(t); ++c)
                headers << headerText(t, c);
            QStringList expected;
            for (const char* h : b.headers)
                expected << QString::fromUtf8(h);
            QCOMPARE(headers, expected);
            QCOMPARE(t->verticalHeader()->defaultSectionSize(), b.rowHeight ? b.rowHeight : 46);
            QCOMPARE(t->horizontalHeader()->sectionResizeMode(b.stretched), QHeaderView::Stretch);
            QCOMPARE(rowCount(t), 0);
            // Registers are read-only: nothing can be typed into a cell.
            QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
            QCOMPARE(primaryButton(d)->objectName(), QStringLiteral("PrimaryBtn"));
            QVERIFY(primaryButton(d)->text().startsWith(QStringLiteral("  ")));
        });
    }

    // The worked success: the client cleared and the rest kept, the new record first, the toast
    // naming the number the store gave; a tenant without a base currency bills in KES.
    void theWorkedValuesSucceed_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("baseCurrency");
        for (int i = 0; i < int(std::size(kBuiltDialogs)); ++i) {
            QTest::newRow(builtDialog(i).code) << i << "KES";
            QTest::newRow(qPrintable(QString::fromUtf8(builtDialog(i).code) + " no currency")) << i << "";
        }
    }
    void theWorkedValuesSucceed()
    {
        QFETCH(int, which);
        QFETCH(QString, baseCurrency);
        const BuiltDialog& b = builtDialog(which);
        HarnessShop f;
        QVERIFY(f.open());
        TenantConfig tenant = f.store().tenantConfig();
        tenant.base_currency = baseCurrency;
        QVERIFY(f.store().saveTenantConfig(tenant));
        inDialog(f, b, [&](QDialog* d) {
            typeClient(d);
            b.passing(d);
            // The text inputs after the client keep what was typed, but for those a success empties.
            const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
            QStringList typed;
            for (QLineEdit* e : texts)
                typed << e->text();
            for (int round = 1; round <= 2; ++round) {
                if (round == 2) {
                    typeClient(d);
                    b.passing(d);
                }
                const QStringList toast = press(d);
                const QString serial = QStringLiteral("%1").arg(round, 4, 10, QLatin1Char('0'));
                const QString number = QString::fromUtf8(b.recordPrefix ? b.recordPrefix : b.numberPrefix) + serial;
                if (b.recordPrefix)
                    QVERIFY2(toast.value(0).startsWith(QString::fromUtf8(b.doneTitle) + QString::fromUtf8(b.numberPrefix)),
                             qPrintable(toast.join(u'|')));
                else
                    QCOMPARE(toast.value(0), QString::fromUtf8(b.doneTitle) + number);
                QVERIFY2(toast.value(1).startsWith(QString::fromUtf8(b.doneDetail)), qPrintable(toast.join(u'|')));
                QTableView* t = registerTable(d);
                QCOMPARE(rowCount(t), round);
                QCOMPARE(cellText(t, 0, 0), number);
                const QString client =
                    b.clientShown ? QString::fromUtf8(b.clientShown) : QStringLiteral("Harness Client Ltd");
                QVERIFY2(cellText(t, 0, 1).startsWith(client + QString::fromUtf8(b.clientJoin)),
                         qPrintable(cellText(t, 0, 1)));
                if (b.moneyColumn >= 0)
                    QVERIFY2(cellText(t, 0, b.moneyColumn).startsWith(QStringLiteral("KES ")),
                             qPrintable(cellText(t, 0, b.moneyColumn)));
                QCOMPARE(texts[0]->text(), b.keepsClient ? QStringLiteral("  Harness Client Ltd  ") : QString());
                for (int i = 1; i < texts.size(); ++i)
                    QCOMPARE(texts[i]->text(), std::find(b.clearedInputs.begin(), b.clearedInputs.end(), i)
                                                       != b.clearedInputs.end()
                                                   ? QString()
                                                   : typed[i]);
            }
        });
        QCOMPARE(b.stored(f.whole(), PosFixture::kTenant), 2);
    }

    // Where the form asks how the money moves, the document or bill it posts carries the way
    // chosen, not the desk's first: every paper the step issues names the one chosen.
    void theWayOfPayingChosenIsTheDocuments_data() { rows(); }
    void theWayOfPayingChosenIsTheDocuments()
    {
        QFETCH(int, which);
        const BuiltDialog& b = builtDialog(which);
        HarnessShop* shop = shopForLooks();
        QVERIFY(shop);
        HarnessShop& f = *shop;
        bool asked = false;
        inDialog(f, b, [&](QDialog* d) {
            QComboBox* pay = payList(d);
            if (!pay)
                return;
            asked = true;
            typeClient(d);
            b.passing(d);
            pay->setCurrentIndex(pay->count() - 1);
            const QString chosen = pay->currentText();
            QVERIFY(chosen != pay->itemText(0));
            const qsizetype documents = f.store().getDocuments(PosFixture::kTenant, QString()).size();
            const qsizetype bills = f.store().getExpensesAndBills(PosFixture::kTenant, QString()).size();
            const qsizetype journals = f.store().getJournalEntries(PosFixture::kTenant).size();
            const QList<double> before = moneyBalances(f.whole());
            press(d);
            QCOMPARE(b.stored(f.whole(), PosFixture::kTenant), 1);
            // The money lands on the chosen way's account and on no other money account.
            const QList<double> after = moneyBalances(f.whole());
            const QStringList codes{"1000", "1010", "1020"};
            for (int k = 0; k < 3; ++k)
                if (codes[k] != cashAccountCodeForPaymentMethod(chosen))
                    QVERIFY2(qFuzzyCompare(1 + after[k], 1 + before[k]),
                             qPrintable(QStringLiteral("%1 moved %2 on %3").arg(codes[k]).arg(after[k] - before[k]).arg(chosen)));
            QStringList methods;
            const QList<FinancialDocument> docs = f.store().getDocuments(PosFixture::kTenant, QString());
            // (An invoice left unpaid, as an insurer's share, moves no money yet: no way to name.)
            for (qsizetype i = 0; i < docs.size() - documents; ++i)
                if (docs[i].status != QLatin1String("unpaid"))
                    methods << docs[i].payment_method;
            const QList<ExpenseBill> paid = f.store().getExpensesAndBills(PosFixture::kTenant, QString());
            for (qsizetype i = 0; i < paid.size() - bills; ++i)
                methods << paid[i].payment_method;
            // A journal (a cash margin paid out) moves the chosen way's own account.
            const QString account = cashAccountCodeForPaymentMethod(chosen);
            const QList<JournalEntry> entries = f.store().getJournalEntries(PosFixture::kTenant);
            for (qsizetype i = 0; i < entries.size() - journals; ++i)
                for (const JournalLine& line : entries[i].lines)
                    if (QStringList{"1000", "1010", "1020"}.contains(line.account_code))
                        methods << (line.account_code == account ? chosen : line.account_code);
            QVERIFY(!methods.isEmpty());
            QCOMPARE(methods, QStringList(methods.size(), chosen));
        });
        if (!asked)
            QSKIP("the form takes no money");
    }

    // A form that takes money asks how: one without a list of the ways of paying (the frame's, or
    // the desk's own that offers cash) moves none of the money accounts when its action stores the
    // worked values. A way written into the store call would move one unasked.
    void aFormThatAsksNoWayMovesNoMoney_data() { rows(); }
    void aFormThatAsksNoWayMovesNoMoney()
    {
        QFETCH(int, which);
        const BuiltDialog& b = builtDialog(which);
        HarnessShop* shop = shopForLooks();
        QVERIFY(shop);
        HarnessShop& f = *shop;
        bool asks = false;
        inDialog(f, b, [&](QDialog* d) {
            asks = payList(d) != nullptr;
            for (QComboBox* list : inputs<QComboBox>(d))
                asks = asks || list->findText(QStringLiteral("Cash")) >= 0;
            if (asks)
                return;
            typeClient(d);
            b.passing(d);
            const QList<double> before = moneyBalances(f.whole());
            press(d);
            QCOMPARE(b.stored(f.whole(), PosFixture::kTenant), 1);
            QCOMPARE(moneyBalances(f.whole()), before);
        });
        if (asks)
            QSKIP("the form asks how it is paid");
    }

    // Gate evidence starts unset: a client typed and nothing else touched is refused (a desk with
    // no gate: what its row makes the store refuse), nothing stored, the inputs and the table as
    // they were.
    void aClientAloneIsRefused_data() { rows(); }
    void aClientAloneIsRefused()
    {
        QFETCH(int, which);
        const BuiltDialog& b = builtDialog(which);
        if (!b.blockedTitle)
            QSKIP("nothing its form can take is refused");
        HarnessShop* shop = shopForLooks();
        QVERIFY(shop);
        HarnessShop& f = *shop;
        inDialog(f, b, [&](QDialog* d) {
            typeClient(d);
            if (b.refusing)
                b.refusing(d);
            QCOMPARE(press(d), (QStringList{b.blockedTitle, b.blockedText}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(inputs<QLineEdit>(d)[0]->text(), QStringLiteral("  Harness Client Ltd  "));
            QCOMPARE(rowCount(registerTable(d)), 0);
        });
        QCOMPARE(b.stored(f.whole(), PosFixture::kTenant), 0);
    }

    // Launched embedded with the view-only flag by a role that may only view the modules: the
    // action is disabled with the host's tip, also after a fill made while open, and a queued
    // click stores nothing.
    void viewOnlyReachesEveryWrite_data() { rows(); }
    void viewOnlyReachesEveryWrite()
    {
        QFETCH(int, which);
        const BuiltDialog& b = builtDialog(which);
        HarnessShop f;
        QVERIFY(f.open());
        QVERIFY(f.operateAs({{QStringLiteral("modules.use"), AccessLevel::ViewOnly}}));
        f.pages(); // made before the host is armed
        const bool shown = inEmbeddedHost(
            true,
            [&](QDialog* d) {
                // The canvas's button that opens the record form, a month's run kept beside it,
                // and the form's own action in the record form, a window of its own (whatever its
                // look: beside a month's run it takes the style's own).
                QPushButton* action = nullptr;
                int writes = 0;
                int beside = 0;
                for (QPushButton* button : d->findChildren<QPushButton*>()) {
                    const bool inForm = button->window() != d->window();
                    if (inForm ? button->text() == QLatin1String("Cancel")
                               : button->objectName() != QLatin1String("PrimaryBtn"))
                        continue;
                    ++writes;
                    beside += button->property(ModuleDialogPolish::kBesideEntryProperty).toBool() ? 1 : 0;
                    QVERIFY(!button->isEnabled());
                    QCOMPARE(button->toolTip(), QString::fromUtf8(UiKit::kViewOnlyButtonTip));
                    if (inForm)
                        action = button;
                }
                QCOMPARE(writes, 2 + beside);
                QVERIFY(action);
                static_cast<RegisterDialog*>(d)->refill();
                QVERIFY(!action->isEnabled());
                typeClient(d);
                b.passing(d);
                emit action->clicked();
                QVERIFY(newestToastIsWarningOn(d->window()));
            },
            [&] { b.open(f.pages()); });
        QVERIFY(shown);
        QCOMPARE(b.stored(f.whole(), PosFixture::kTenant), 0);
    }

    // Embedded, the form sits in the canvas's record-form pop-up, which the worked success
    // closes by itself (the new row in the table, the client emptied).
    void embeddedSuccessClosesThePopup_data() { rows(); }
    void embeddedSuccessClosesThePopup()
    {
        QFETCH(int, which);
        const BuiltDialog& b = builtDialog(which);
        HarnessShop f;
        QVERIFY(f.open());
        f.pages(); // made before the host is armed
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        bool shown = false;
        bool closed = false;
        bool forced = false; // left open, the pop-up is closed after twenty seconds: no success
        UiKit::armEmbeddedModuleHost(
            &host, layout,
            [&](QDialog* d) {
                shown = true;
                QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
                QPushButton* opens = nullptr;
                for (QPushButton* button : d->findChildren<QPushButton*>(QStringLiteral("PrimaryBtn")))
                    if (button->window() == d->window())
                        opens = button;
                auto* popup = d->findChild<QDialog*>(QString(), Qt::FindDirectChildrenOnly);
                QVERIFY(opens && popup);
                QTimer::singleShot(0, popup, [&, d, popup] {
                    // Only for a pop-up that never closes by itself: on a loaded machine the typing
                    // and the save below can outlast a short span, and end forced though they close it.
                    QTimer::singleShot(20000, popup, [&forced, popup] {
                        forced = popup->isVisible();
                        popup->reject();
                    });
                    typeClient(d);
                    b.passing(d);
                    for (QPushButton* button : popup->findChildren<QPushButton*>())
                        if (button->text() != QLatin1String("Cancel"))
                            button->click();
                });
                opens->click();
                closed = !forced && !popup->isVisible();
                QCOMPARE(rowCount(registerTable(d)), 1);
            },
            [] {}, false);
        b.open(f.pages());
        QVERIFY(shown);
        QVERIFY(closed);
        QCOMPARE(b.stored(f.whole(), PosFixture::kTenant), 1);
    }

    // Three records made, the row action pressed on the middle one: only that record changes,
    // whatever its button's own refresh does to the cell it sat in.
    void aRowButtonActsOnItsOwnRecord_data() { rowActionRows(); }
    void aRowButtonActsOnItsOwnRecord()
    {
        QFETCH(int, which);
        const BuiltDialog& b = builtDialog(which);
        HarnessShop f;
        QVERIFY(f.open());
        const QString key = QString::fromUtf8(b.familyPrefix) + PosFixture::kTenant;
        QJsonArray before;
        inDialog(f, b, [&](QDialog* d) {
            for (int i = 0; i < 3; ++i) {
                typeClient(d);
                b.passing(d);
                press(d);
            }
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 3);
            before = QJsonDocument::fromJson(f.store().getSecret(key).toUtf8()).array();
            QCOMPARE(before.size(), 3);
            QStringList answers;
            for (const char* a : b.rowAnswers)
                answers << QString::fromUtf8(a);
            answerPrompts(answers, nullptr);
            if (b.rowEvidence.size() > 0) {
                QStringList typed;
                for (const char* text : b.rowEvidence)
                    typed << QString::fromUtf8(text);
                answerSheet(d, typed);
            }
            QVERIFY(pressRowButton(t, 1, b.rowColumn, QString::fromUtf8(b.rowButton), b.rowPainted));
            QCoreApplication::processEvents(); // the pressed button's cell, deleted later
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(rowCount(t), 3);
        });
        const QJsonArray after = QJsonDocument::fromJson(f.store().getSecret(key).toUtf8()).array();
        QCOMPARE(after.size(), 3);
        QCOMPARE(after.at(0), before.at(0));
        QVERIFY(after.at(1) != before.at(1));
        QCOMPARE(after.at(1).toObject().value(QStringLiteral("id")), before.at(1).toObject().value(QStringLiteral("id")));
        QCOMPARE(after.at(2), before.at(2));
    }

    // Every number box of the form reads a number as typed: a comma anywhere but between thousands
    // is no number, so the value stays and, the entry left, the box shows it again; a measured
    // box takes no figure below the least its measurement may be, and so stays unset.
    void numbersAreReadAsTyped_data() { rows(); }
    void numbersAreReadAsTyped()
    {
        QFETCH(int, which);
        const BuiltDialog& b = builtDialog(which);
        HarnessShop* shop = shopForLooks();
        QVERIFY(shop);
        HarnessShop& f = *shop;
        inDialog(f, b, [&](QDialog* d) {
            const auto typed = [](QAbstractSpinBox* box, const QString& number, const QString& prefix,
                                  const QString& suffix) {
                box->findChild<QLineEdit*>()->setText(prefix + number + suffix);
                QCoreApplication::processEvents();
            };
            for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d)) {
                if (!box->isEnabled() || box->isReadOnly())
                    continue;
                const double before = box->value();
                const QString shown = box->text();
                typed(box, QStringLiteral("1,5"), box->prefix(), box->suffix());
                QCOMPARE(box->value(), before);
                box->interpretText();
                QCOMPARE(box->value(), before);
                QCOMPARE(box->text(), shown);
                if (box->specialValueText().isEmpty())
                    continue;
                // A figure between the unset value and the least measurement.
                const double least = box->minimum() + box->singleStep();
                const double between = box->valueFromText(box->textFromValue((box->minimum() + least) / 2));
                if (!(between > box->minimum() && between < least))
                    continue; // no such figure at the box's decimals
                typed(box, box->textFromValue(between), box->prefix(), box->suffix());
                box->interpretText();
                QVERIFY2(box->value() == box->minimum(), qPrintable(box->text()));
            }
            for (QSpinBox* box : inputs<QSpinBox>(d)) {
                if (!box->isEnabled() || box->isReadOnly())
                    continue;
                const int before = box->value();
                typed(box, QStringLiteral("1,5"), box->prefix(), box->suffix());
                box->interpretText();
                QCOMPARE(box->value(), before);
            }
        });
    }

    // A row whose record was cleared since the table was filled: its button says the record
    // changed and refills the table, asks nothing and stores nothing (never a success, never the
    // store's own not-found text).
    void aRowButtonOnAClearedRecordSaysItChanged_data() { rowActionRows(); }
    void aRowButtonOnAClearedRecordSaysItChanged()
    {
        QFETCH(int, which);
        const BuiltDialog& b = builtDialog(which);
        HarnessShop f;
        QVERIFY(f.open());
        const QString key = QString::fromUtf8(b.familyPrefix) + PosFixture::kTenant;
        inDialog(f, b, [&](QDialog* d) {
            typeClient(d);
            b.passing(d);
            press(d);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QVERIFY(f.store().setSecret(key, QStringLiteral("[]")));
            const qsizetype documents = f.store().getDocuments(PosFixture::kTenant, QString()).size();
            // A prompt or question that opened is left with Cancel, and fails the test.
            bool asked = false;
            const qsizetype waiting = pendingDeskAnswers().size();
            answerWhen<QDialog>([&](QDialog* prompt) { asked = true, prompt->reject(); }, d);
            answerWhen<QMessageBox>([&](QMessageBox* question) { asked = true, question->reject(); }, d);
            clearToastsOn(d->window());
            QVERIFY(pressRowButton(t, 0, b.rowColumn, QString::fromUtf8(b.rowButton), b.rowPainted));
            QCoreApplication::processEvents();
            while (pendingDeskAnswers().size() > waiting)
                delete pendingDeskAnswers().takeLast().data();
            QVERIFY(!asked);
            QCOMPARE(toastTextsOn(d->window()),
                     (QStringList{"Record changed",
                                  "This record changed since the list was shown; the list has been refreshed."}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(rowCount(t), 0);
            QCOMPARE(f.store().getDocuments(PosFixture::kTenant, QString()).size(), documents);
        });
        QCOMPARE(f.store().getSecret(key), QStringLiteral("[]"));
    }

    // A row button under view-only is disabled with the host's tip, also on the fill made while
    // the desk is open; a click that reaches it anyway meets the write check and changes nothing.
    void viewOnlyDisablesRowButtons_data() { rowActionRows(); }
    void viewOnlyDisablesRowButtons()
    {
        QFETCH(int, which);
        const BuiltDialog& b = builtDialog(which);
        HarnessShop f;
        QVERIFY(f.open());
        inDialog(f, b, [&](QDialog* d) {
            typeClient(d);
            b.passing(d);
            press(d);
        });
        const QString key = QString::fromUtf8(b.familyPrefix) + PosFixture::kTenant;
        const QString stored = f.store().getSecret(key);
        QVERIFY(f.operateAs({{QStringLiteral("modules.use"), AccessLevel::ViewOnly}}));
        f.pages(); // made before the host is armed
        const QString button = QString::fromUtf8(b.rowButton);
        const QString tip = QString::fromUtf8(UiKit::kViewOnlyButtonTip);
        const bool shown = inEmbeddedHost(
            true,
            [&](QDialog* d) {
                QTableView* t = registerTable(d);
                QCOMPARE(rowCount(t), 1);
                QCOMPARE(rowButtonState(t, 0, b.rowColumn, button, b.rowPainted), std::pair(false, tip));
                static_cast<RegisterDialog*>(d)->refill();
                QCOMPARE(rowButtonState(t, 0, b.rowColumn, button, b.rowPainted), std::pair(false, tip));
                if (!b.rowPainted) {
                    clearToastsOn(d->window());
                    emit rowWidgetButton(t, 0, b.rowColumn, button)->clicked();
                    QVERIFY(newestToastIsWarningOn(d->window()));
                }
            },
            [&] { b.open(f.pages()); }, true);
        QVERIFY(shown);
        QCOMPARE(f.store().getSecret(key), stored);
    }

    // A stored list that cannot be read opens empty with the warning naming its key, and is
    // never written over.
    void anUnreadableListIsKept_data() { rows(); }
    void anUnreadableListIsKept()
    {
        QFETCH(int, which);
        const BuiltDialog& b = builtDialog(which);
        HarnessShop f;
        QVERIFY(f.open());
        const QString key = QString::fromUtf8(b.familyPrefix) + PosFixture::kTenant;
        QVERIFY(f.store().setSecret(key, QStringLiteral("{bad")));
        inDialog(f, b, [&](QDialog* d) {
            QTRY_VERIFY(toastTextsOn(d->window()).contains(QStringLiteral("Records unreadable")));
            QVERIFY(toastTextsOn(d->window()).join(u' ').contains(QString::fromUtf8(b.familyPrefix)));
            QCOMPARE(rowCount(registerTable(d)), 0);
            typeClient(d);
            b.passing(d);
            const QStringList toast = press(d);
            QCOMPARE(toast.value(1), b.unreadableText
                                         ? QString::fromUtf8(b.unreadableText)
                                         : QStringLiteral("Stored records could not be read (%1); nothing was changed.")
                                               .arg(QString::fromUtf8(b.familyPrefix)));
        });
        QCOMPARE(f.store().getSecret(key), QStringLiteral("{bad"));
    }
};

ZUVENIKA_TEST_MAIN(TstIndustryDialogHarness)
#include "tst_industrydialogharness.moc"
