#pragma once
// Shared by the KPI detail tests: a shop with its owner signed in and the clock fixed, documents
// and items saved through the store's own writers, the dialog on show and the widgets it keeps.

#include "ModalDriver.h"
#include "OlderRecords.h"
#include "RecordBuilders.h"
#include "ShopOperators.h"
#include "PayoutAnswers.h"
#include "StoreFixture.h"
#include "ToastReader.h"

#include "dialogs/kpi/DocumentPreviewDialog.h"
#include "dialogs/kpi/KpiDetailDialog.h"
#include "dialogs/kpi/KpiDetailTableModel.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/tables/TableViewStack.h"
#include "ui/widgets/EmptyStateWidget.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace zuvenika {

class KpiDetailDialogTestAccess
{
public:
    explicit KpiDetailDialogTestAccess(KpiDetailDialog& dialog)
        : d(dialog)
    {
    }
    // Each tile as "EYEBROW | value | caption".
    QStringList tiles() const
    {
        QStringList out;
        for (const auto& t : d.statTiles)
            out << t.eyebrow->text() + QStringLiteral(" | ") + t.value->text() + QStringLiteral(" | ")
                    + t.caption->text();
        return out;
    }
    QString tileValue(int i) const { return d.statTiles[i].value->text(); }
    QString tileCaption(int i) const { return d.statTiles[i].caption->text(); }
    QLineEdit* search() const { return d.searchEdit; }
    QString count() const { return d.countLabel->text(); }
    QTableView* table() const { return d.table; }
    KpiDetailTableModel* model() const { return d.model; }
    bool showsEmptyState() const { return d.tableStack->currentWidget() == d.tableStack->emptyStateWidget(); }
    QPushButton* navigation() const { return d.navigationButton; }
    int rows() const { return d.model->rowCount(); }
    int storeReads() const { return d.storeReads; }
    // A cell as the exports read it (the chip's text for a chip cell).
    QString text(int row, int column) const
    {
        return d.model->index(row, column).data(KpiDetailTableModel::ExportTextRole).toString();
    }
    QStringList column(int column) const
    {
        QStringList out;
        for (int r = 0; r < rows(); ++r)
            out << text(r, column);
        return out;
    }
    QVariant look(int row, int column, int role) const { return d.model->index(row, column).data(role); }
    QWidget* cell(int row, int column) const { return d.table->indexWidget(d.model->index(row, column)); }
    // The row's buttons by what they do (their words, also when a narrow table shows their
    // glyphs alone), "(off)" after a disabled one.
    QStringList buttons(int row) const
    {
        QStringList out;
        if (QWidget* c = cell(row, KpiDetailTableModel::ColumnCount - 1))
            for (QPushButton* b : c->findChildren<QPushButton*>())
                out << b->property("actionText").toString() + (b->isEnabled() ? QString() : QStringLiteral(" (off)"));
        return out;
    }
    QPushButton* button(int row, const QString& text) const
    {
        if (QWidget* c = cell(row, KpiDetailTableModel::ColumnCount - 1))
            for (QPushButton* b : c->findChildren<QPushButton*>())
                if (b->property("actionText").toString() == text)
                    return b;
        return nullptr;
    }
    QString chipText(int row) const
    {
        QWidget* chip = cell(row, d.model->chipColumn());
        if (!chip)
            return QString();
        QStringList texts;
        for (QLabel* l : chip->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                texts << l->text();
        return texts.join(u' ');
    }
    QPushButton* headerButton(const QString& text) const
    {
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

private:
    KpiDetailDialog& d;
};

namespace test {

class KpiFixture
{
public:
    static inline const QString kTenant = QStringLiteral("tenant-kpi-1");

    // Tuesday 2026-03-10 09:00 in Nairobi.
    KpiFixture()
        : files(QDateTime(QDate(2026, 3, 10), QTime(6, 0), Qt::UTC))
    {
    }
    ~KpiFixture()
    {
        access.reset();
        shown.reset();
    }

    bool open(const QString& businessName = QStringLiteral("Duka la Mama"))
    {
        return files.openAs(kTenant) && ShopOperators::signInOwner(store(), kTenant, businessName);
    }
    VaultDatabase& store() { return files.whole(); }
    VaultDatabase& whole() { return files.whole(); }
    QString dbPath() const { return files.dbPath(); }
    bool operateAs(const QMap<QString, AccessLevel>& levels)
    {
        return ShopOperators::operateAs(store(), kTenant, levels);
    }

    // A stored time of the local (Nairobi) clock.
    static QString at(const QDate& day, const QTime& time = QTime(8, 30))
    {
        return QDateTime(day, time).toUTC().toString(Qt::ISODateWithMs);
    }

    // A stored document: tax at 16 % inside the total, today at 08:30 unless adjusted.
    FinancialDocument doc(const QString& number, const QString& type, const QString& status, double total,
                          const std::function<void(FinancialDocument&)>& adjust = {})
    {
        FinancialDocument d;
        d.id = QStringLiteral("doc-") + number;
        d.tenant_id = kTenant;
        d.doc_type = type;
        d.doc_number = number;
        d.status = status;
        d.grand_total = total;
        d.tax_total = total * 16.0 / 116.0;
        d.subtotal = total - d.tax_total;
        d.created_at = at(QDate(2026, 3, 10));
        if (adjust)
            adjust(d);
        // One in another currency is one stored before documents kept their rate (a new one
        // without a rate is refused): it takes the rate held once one is saved.
        test::saveAsStoredBefore(store(), d, false);
        return d;
    }

    // Stores a bill of the day from a supplier, paid in full: its input VAT is the tax given.
    bool bill(const QString& number, double subtotal, double tax)
    {
        ExpenseBill b;
        b.id = QStringLiteral("bill-") + number;
        b.tenant_id = kTenant;
        b.ref_number = number;
        b.vendor_name = QStringLiteral("Mombasa Traders");
        b.subtotal = subtotal;
        b.tax_amount = tax;
        b.total_amount = subtotal + tax;
        b.amount_paid = b.total_amount;
        b.expense_date = QStringLiteral("2026-03-10");
        return store().upsertExpenseBill(b, false);
    }

    // A stored, active, stock-counted item.
    InventoryItem item(const QString& name, double stock, double threshold, double price, double cost,
                       const std::function<void(InventoryItem&)>& adjust = {})
    {
        InventoryItem it = makeItem(kTenant, QString(), name, stock, price, cost);
        it.low_stock_threshold = threshold;
        if (adjust)
            adjust(it);
        store().upsertInventoryItem(it, false);
        return it;
    }
    InventoryItem stored(const QString& id)
    {
        InventoryItem it;
        store().findInventoryItem(kTenant, id, &it);
        return it;
    }
    FinancialDocument storedDoc(const QString& id)
    {
        FinancialDocument d;
        store().findDocument(kTenant, id, &d);
        return d;
    }

    // The dialog of that mode, shown (so its rows carry their chips and buttons).
    KpiDetailDialogTestAccess& show(KpiDetailDialog::Mode mode, VaultDatabase* over = nullptr, bool withStore = true)
    {
        access.reset();
        shown = std::make_unique<KpiDetailDialog>(mode, withStore ? (over ? over : &store()) : nullptr, nullptr);
        shown->show();
        if (!QTest::qWaitForWindowExposed(shown.get()))
            qWarning("the KPI detail dialog did not show");
        access = std::make_unique<KpiDetailDialogTestAccess>(*shown);
        return *access;
    }
    KpiDetailDialog& dialog() { return *shown; }
    // Lets the dialog's coalesced refresh run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    QStringList toasts() { return toastTextsOn(shown.get()); }
    void clearToasts() { clearToastsOn(shown.get()); }

private:
    StoreFixture files;
    PayoutAnswers payouts; // Yes to the payout question, as the tests mean to pay
    std::unique_ptr<KpiDetailDialog> shown;
    std::unique_ptr<KpiDetailDialogTestAccess> access;
};

// Answers the next save dialog with path, handing back the file name it proposed.
inline void answerSave(const QString& path, QString* proposed = nullptr, QString* caption = nullptr)
{
    whenModalShows<QFileDialog>([=](QFileDialog* save) {
        if (proposed)
            *proposed = QFileInfo(save->selectedFiles().value(0)).fileName();
        if (caption)
            *caption = save->windowTitle() + QStringLiteral(" | ") + save->nameFilters().join(u';');
        chooseFile(save, path);
        QCOMPARE(path.isEmpty() ? path : save->selectedFiles().value(0), path);
        static_cast<QDialog*>(save)->done(path.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
    });
}

// Opens the preview of doc and runs body on it while it is up, then closes it.
inline void withPreview(VaultDatabase& store, const FinancialDocument& doc,
                        const std::function<void(DocumentPreviewDialog*)>& body, QWidget* parent = nullptr)
{
    bool opened = false;
    whenModalShows<DocumentPreviewDialog>([&](DocumentPreviewDialog* preview) {
        opened = true;
        body(preview);
        preview->accept();
    });
    KpiDetailDialog::showDocumentPreview(parent, &store, doc);
    QVERIFY(opened);
}

} // namespace test

} // namespace zuvenika
