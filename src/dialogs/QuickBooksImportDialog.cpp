/*
 * Reads accounting files or a built-in sample into a batch, shows what was found, lets the user
 * correct how the tables are read, and commits the batch to the store. The reader, a function kept
 * from the last load, ties the steps together: each correction runs it again with the choices made
 * so far and replaces the whole batch. showBatch() then redraws the counts, the review and the
 * warnings from that batch, so it must follow every change of it. A commit that stores something
 * sets the committed flag, which locks Import and the review until another load. The exports are
 * separate: they write files from the store and do not use the batch. Much of the remaining code
 * keeps the window within the screen as lists and reports appear.
 */
#include "dialogs/QuickBooksImportDialog.h"

#include "core/AppConstants.h"
#include "core/PermissionMatrix.h"
#include "dialogs/QuickBooksSampleBatch.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"
#include "ui/FileQuestion.h"
#include "ui/UiKit.h"
#include "ui/forms/FormEnterKey.h"
#include "ui/theme/IconFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// The seven kinds of record of a batch, as the preview counts them.
const char* const kKindCaptions[] = {
    "Accounts", "Customers", "Suppliers", "Products", "Invoices & Receipts", "Bills & Expenses", "Journal Entries"};
// The five switches of the commit.
const char* const kImportSwitches[] = {"Accounts", "Customers", "Suppliers", "Products", "Transactions"};
// The tallest a warning or refusal list grows: about eight lines, so that the window with both
// lists and the report still fits a 1366 x 768 screen.
constexpr int kMostListHeight = 140;

// The least height of the review's fields: two lines of them.
constexpr int kReviewLeastHeight = 96;

// What the review offers a table to be read as; the last leaves it out.
const struct
{
    // The rows' order is the order of the "Read as" box, whose index is used directly to pick a
    // row.
    const char* caption;
    // In the last row this is only a filler, as a table that is left out is told by the flag
    // below.
    ImportTableKind kind;
    // Becomes the table's recognised flag when the user picks the row.
    bool imported;
} kReviewKinds[] = {
    {"Products", ImportTableKind::Items, true},
    {"Customers", ImportTableKind::Customers, true},
    {"Suppliers", ImportTableKind::Vendors, true},
    {"Accounts", ImportTableKind::Accounts, true},
    {"Transactions", ImportTableKind::Transactions, true},
    {"Bank statement", ImportTableKind::BankStatement, true},
    {"Not imported", ImportTableKind::Customers, false},
};

// Gives the row of the "Read as" box for a table. A bank statement gives 5; a table not
// recognised, or of a kind the box does not offer, gives the last row, 6.
int reviewKindIndex(const ImportTableChoice& t)
{
    const int none = int(std::size(kReviewKinds)) - 1;
    if (!t.recognised)
        return none;
    // Stops before the last row, whose kind is a filler and must not be matched.
    for (int i = 0; i < none; ++i) {
        if (kReviewKinds[i].kind == t.kind)
            return i;
    }
    return none;
}

// In the same order as kKindCaptions, since showBatch() pairs counts and labels by position. A new
// kind needs an entry in both.
QList<qsizetype> countsOf(const QuickBooksImportBatch& b)
{
    return {b.ledgerAccounts.size(), b.customers.size(),    b.vendors.size(),       b.inventoryItems.size(),
            b.documents.size(),      b.expenseBills.size(), b.journalEntries.size()};
}

QLabel* wrappedPlainLabel(QWidget* parent, const QString& objectName = QString())
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // file names and file contents, never markup
    label->setWordWrap(true);
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    return label;
}

// A list of sentences (warnings, refusals) shows each whole: long ones wrap at the list's width
// instead of running past its edge.
void wrapLines(QListWidget* list)
{
    list->setWordWrap(true);
    list->setResizeMode(QListView::Adjust);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// A list no taller than its lines, and at most `most`: a few warnings show whole where there is
// room, and many scroll. Read from the list's own layout of its items at its present width.
void fitToLines(QListWidget* list, int most)
{
    // An empty list has no last item to measure; its old height does no harm while it is hidden.
    if (list->count() == 0)
        return;
    // Item positions are relative to the visible part, so in a list scrolled down the last line
    // would measure too high up and the list would come out too short.
    list->scrollToTop();
    // Lays the items out now; otherwise the positions could still be those of the old width or the
    // old texts.
    list->doItemsLayout();
    // QRect::bottom() is the last row of pixels inside the rectangle, so the height is one more.
    const int lines = list->visualItemRect(list->item(list->count() - 1)).bottom() + 1;
    list->setMaximumHeight(qMin(most, lines + 2 * list->frameWidth() + 2));
}

// Only 1 takes the singular, so zero reads "0 files".
QString plural(qsizetype n, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

} // namespace

// Without a store the dialog can still read and preview files; import and export return without
// doing anything. The sync engine may be null too.
QuickBooksImportDialog::QuickBooksImportDialog(VaultDatabase* store, SyncEngine* syncEngine, QWidget* parent)
    : QDialog(parent)
    , store(store)
    , sync(syncEngine)
{
    // The currency handed to the reader: the tenant's base currency, or the default when there is
    // no store or the setting is blank.
    currency = store ? store->tenantConfig().base_currency.trimmed() : QString();
    if (currency.isEmpty())
        currency = AppConstants::defaultCurrency();

    setWindowTitle(QStringLiteral("QuickBooks & Spreadsheet Import"));
    auto* layout = new QVBoxLayout(this);
    // The strut and the side margins below make the least width: 628 + 26 + 26 = 680.
    layout->addStrut(680 - 52);
    layout->setContentsMargins(26, 22, 26, 20);
    layout->setSpacing(14);

    layout->addWidget(UiKit::makePageHeader(
        QStringLiteral("Import from QuickBooks or a Spreadsheet"),
        QStringLiteral("Read QuickBooks Desktop (.IIF), QuickBooks Online (.CSV / .JSON), bank statements "
                       "(.QBO / .OFX) or Excel files, check what they hold, then import."),
        0xF56F, QStringLiteral("#2CA01C"), this));

    buildSourceRow(layout);

    buildPreview(layout);

    auto* kinds = new QHBoxLayout;
    kinds->setSpacing(12);
    kinds->addWidget(new QLabel(QStringLiteral("Import:"), this));
    // The position of each box is its meaning: chosenOptions() and importProductsOnly() address
    // them by index, so a change of order here has to be made there too.
    for (const char* name : kImportSwitches) {
        auto* box = new QCheckBox(QString::fromLatin1(name), this);
        box->setChecked(true);
        kinds->addWidget(box);
        kindBoxes << box;
    }
    kinds->addStretch(1);
    layout->addLayout(kinds);

    summaryLabel = wrappedPlainLabel(this, QStringLiteral("ImportSummary"));
    summaryLabel->hide();
    layout->addWidget(summaryLabel);
    refusalList = new QListWidget(this);
    refusalList->setObjectName(QStringLiteral("ImportRefusals"));
    wrapLines(refusalList);
    refusalList->hide();
    layout->addWidget(refusalList);

    buildExportRow(layout);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    // Close ends in accept() whether or not anything was imported, so the dialog's result code
    // does not tell the two apart.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    importButton = new QPushButton(QStringLiteral("  Import"), this);
    importButton->setObjectName(QStringLiteral("PrimaryBtn"));
    importButton->setIcon(IconFont::icon(0xF56F, Qt::white, 13));
    connect(importButton, &QPushButton::clicked, this, &QuickBooksImportDialog::runImport);
    buttons->addWidget(importButton);
    layout->addLayout(buttons);
    FormEnterKey::clearButtonDefaults(this);
    // Comes last because it writes to widgets made by all the steps above. With no batch read yet
    // it shows the invitation to choose files and disables Import.
    showBatch();
}

// Builds the panel that showBatch() fills: files and formats, the seven counts, the review and the
// warnings. It is the part that takes up spare height.
void QuickBooksImportDialog::buildPreview(QVBoxLayout* layout)
{
    auto* preview = new QFrame(this);
    preview->setObjectName(QStringLiteral("SubtlePanel"));
    auto* previewLayout = new QVBoxLayout(preview);
    previewLayout->setContentsMargins(16, 14, 16, 14);
    previewLayout->setSpacing(8);
    filesLabel = wrappedPlainLabel(preview, QStringLiteral("ImportFiles"));
    formatsLabel = wrappedPlainLabel(preview, QStringLiteral("ImportFormats"));
    previewLayout->addWidget(filesLabel);
    previewLayout->addWidget(formatsLabel);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < int(std::size(kKindCaptions)); ++i) {
        auto* caption = new QLabel(QString::fromLatin1(kKindCaptions[i]), preview);
        caption->setObjectName(QStringLiteral("Muted"));
        auto* count = new QLabel(QStringLiteral("0"), preview);
        count->setObjectName(QStringLiteral("ImportCount%1").arg(i));
        count->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 800;"));
        // Four kinds to a line, each line using two grid rows, one for captions and one for
        // counts. Kind 5 has its caption in row 2, column 1, and its count in row 3 below it.
        const int row = i / 4 * 2;
        grid->addWidget(caption, row, i % 4);
        grid->addWidget(count, row + 1, i % 4);
        countLabels << count;
    }
    previewLayout->addLayout(grid);
    buildReview(previewLayout);
    warningList = new QListWidget(preview);
    warningList->setObjectName(QStringLiteral("ImportWarnings"));
    wrapLines(warningList);
    warningList->hide();
    previewLayout->addWidget(warningList);
    previewLayout->addStretch(1); // a taller window leaves the room below the preview, not between its lines
    layout->addWidget(preview, 1);
}

// Builds the frame of the review once; the field boxes inside it are made anew by showReview() for
// the table selected.
void QuickBooksImportDialog::buildReview(QVBoxLayout* layout)
{
    reviewBox = new QWidget(this);
    reviewBox->setObjectName(QStringLiteral("ImportReview"));
    auto* box = new QVBoxLayout(reviewBox);
    box->setContentsMargins(0, 4, 0, 0);
    box->setSpacing(6);
    auto* caption = wrappedPlainLabel(reviewBox);
    caption->setText(QStringLiteral("What each table is read as, and the column each field takes; change any "
                                    "before you import:"));
    box->addWidget(caption);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(new QLabel(QStringLiteral("Table:"), reviewBox));
    reviewTable = new QComboBox(reviewBox);
    reviewTable->setObjectName(QStringLiteral("ImportReviewTable"));
    reviewTable->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row->addWidget(reviewTable);
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("Read as:"), reviewBox));
    reviewKind = new QComboBox(reviewBox);
    reviewKind->setObjectName(QStringLiteral("ImportReviewKind"));
    // Filled in the order of kReviewKinds, so that an index of the box is also an index of that
    // array.
    for (const auto& k : kReviewKinds)
        reviewKind->addItem(QString::fromLatin1(k.caption));
    row->addWidget(reviewKind);
    row->addStretch(1);
    box->addLayout(row);
    // The fields side by side, three to a line; where the screen is short of room for them all
    // beside the warnings, they scroll rather than push the buttons off the screen.
    auto* scroll = reviewScroll = new QScrollArea(reviewBox);
    scroll->setObjectName(QStringLiteral("ImportReviewScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only the floor; growToFit() raises it when the screen has room for more of the fields.
    scroll->setMinimumHeight(kReviewLeastHeight);
    reviewFields = new QWidget(scroll);
    reviewFields->setObjectName(QStringLiteral("ImportReviewFields"));
    auto* grid = new QGridLayout(reviewFields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    scroll->setWidget(reviewFields);
    box->addWidget(scroll, 1);
    reviewNote = wrappedPlainLabel(reviewBox, QStringLiteral("ImportReviewNote"));
    box->addWidget(reviewNote);
    layout->addWidget(reviewBox, 1);
    reviewBox->hide();
    // Sent for changes made by code as well, so showReview() has to block it while it refills the
    // box.
    connect(reviewTable, &QComboBox::currentIndexChanged, this, [this] { showReview(); });
    // activated is sent for the user's choices and not for setCurrentIndex(), so showing a table's
    // kind does not set off another read.
    connect(reviewKind, &QComboBox::activated, this, &QuickBooksImportDialog::chooseKind);
}

// Redraws the review from the current batch: the list of tables, the kind of the one selected, and
// a box for each of its fields. It is hidden when the batch has no tables and after a commit.
void QuickBooksImportDialog::showReview()
{
    reviewBox->setVisible(!current.tables.isEmpty() && !committed);
    if (current.tables.isEmpty() || committed)
        return;
    // Clearing and refilling the box would otherwise emit index changes that call this method
    // again halfway through.
    const QSignalBlocker tableQuiet(reviewTable);
    // Keeps the user on the same table after a re-read and stays within the new list: index 4 with
    // three tables left becomes 2, and -1, set by a fresh load, becomes 0.
    const int at = qBound(0, reviewTable->currentIndex(), int(current.tables.size()) - 1);
    reviewTable->clear();
    for (const ImportTableChoice& t : std::as_const(current.tables))
        reviewTable->addItem(t.source);
    reviewTable->setCurrentIndex(at);
    const ImportTableChoice& table = current.tables.at(at);
    reviewKind->setCurrentIndex(reviewKindIndex(table));
    auto* grid = static_cast<QGridLayout*>(reviewFields->layout());
    reviewScroll->setMinimumHeight(kReviewLeastHeight); // the last fields' lines are no longer asked for
    // The box whose choice brought this here is still in its signal: it goes once that returns.
    while (QLayoutItem* item = grid->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            // Deletion waits for the event loop, but the old boxes must be gone from the panel
            // now: chooseColumn() searches its children by name and should find the new ones only.
            w->setParent(nullptr);
            w->deleteLater();
        }
        // takeAt() hands the layout item over to the caller. Deleting it does not delete the
        // widget, which is why that is dealt with separately above.
        delete item;
    }
    constexpr int kPerLine = 3;
    // A table left out has no fields to set until the user picks what it is.
    const int shown = table.recognised ? int(table.fields.size()) : 0;
    reviewScroll->setVisible(shown > 0);
    reviewNote->setVisible(!table.recognised);
    reviewNote->setText(QStringLiteral("Nothing of this table is imported; pick what it holds under \"Read as\" to "
                                       "choose its columns."));
    for (int i = 0; i < shown; ++i) {
        auto* name = new QLabel(table.fields.at(i).first + u':', reviewFields);
        name->setObjectName(QStringLiteral("Muted"));
        auto* column = new QComboBox(reviewFields);
        column->setObjectName(QStringLiteral("ImportReviewColumn"));
        // The field's name, by which chooseColumn() finds the box for the same field after the
        // rebuild.
        column->setProperty("field", table.fields.at(i).first);
        column->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Each entry carries its column number as data, as positions in the box are one ahead of
        // the columns: "(none)" is entry 0 with -1, and column 0 is entry 1.
        column->addItem(QStringLiteral("(none)"), -1);
        for (int h = 0; h < int(table.headers.size()); ++h) {
            const QString header = table.headers.at(h).trimmed();
            column->addItem(header.isEmpty() ? QStringLiteral("Column %1 (no header)").arg(h + 1) : header, h);
        }
        // A field set to column 2 selects entry 3. A column that is not among the headers is not
        // found, gives -1, and falls back to "(none)".
        column->setCurrentIndex(qMax(0, column->findData(table.fields.at(i).second)));
        // The data of the entry is passed on, not its position. The lambda holds the row number
        // and the box rather than the table, because the next read replaces the batch.
        connect(column, &QComboBox::activated, this, [this, i, column](int index) {
            chooseColumn(i, column->itemData(index).toInt());
        });
        grid->addWidget(name, i / kPerLine, i % kPerLine * 2, Qt::AlignRight);
        grid->addWidget(column, i / kPerLine, i % kPerLine * 2 + 1);
        name->show(); // at once, not at the next turn of the event loop
        column->show();
    }
    // Spare width goes to the boxes, in grid columns 1, 3 and 5, and not to the names.
    for (int k = 0; k < kPerLine; ++k)
        grid->setColumnStretch(k * 2 + 1, 1);
}

// Changes what the selected table is read as. It works on a copy of the choice, since readAgain()
// replaces the batch the original lives in.
void QuickBooksImportDialog::chooseKind(int index)
{
    const int at = reviewTable->currentIndex();
    // The table box has index -1 when no table is selected.
    if (at < 0 || at >= current.tables.size() || index < 0 || index >= int(std::size(kReviewKinds)))
        return;
    ImportTableChoice t = current.tables.at(at);
    t.kind = kReviewKinds[index].kind;
    t.recognised = kReviewKinds[index].imported;
    t.fields.clear(); // the new kind's fields found by their headers
    readAgain(t);
}

// Points one field at another column, or at none when column is -1, and reads the source again.
void QuickBooksImportDialog::chooseColumn(int fieldRow, int column)
{
    const int at = reviewTable->currentIndex();
    if (at < 0 || at >= current.tables.size() || fieldRow >= current.tables.at(at).fields.size())
        return;
    // The copy is also needed after the read, when the field's name is looked up for the focus.
    ImportTableChoice t = current.tables.at(at);
    t.fields[fieldRow].second = column;
    readAgain(t);
    // The focus stays on the field just set, whose box the review made anew.
    for (QComboBox* box : reviewFields->findChildren<QComboBox*>(QStringLiteral("ImportReviewColumn"))) {
        // Asks whether the box would be visible within the dialog, so it also holds when the
        // dialog itself is not on screen.
        if (box->isVisibleTo(this) && box->property("field").toString() == t.fields.at(fieldRow).first)
            box->setFocus(Qt::OtherFocusReason);
    }
}

// Runs the last reader once more with all choices so far and takes its result as the new batch.
// Nothing is patched in the old batch, so counts and warnings always belong to the same read.
void QuickBooksImportDialog::readAgain(const ImportTableChoice& choice)
{
    // There is no reader until files or the sample have been loaded, and after a commit a change
    // would have no effect on what was stored.
    if (!reader || committed)
        return;
    // What the user set before stays; this table's choice takes the place of any earlier one.
    QList<ImportTableChoice> chosen = current.chosen;
    // A table is known by its source text, and at most one choice is kept for each.
    chosen.removeIf([&](const ImportTableChoice& c) { return c.source == choice.source; });
    chosen.append(choice);
    current = reader(chosen);
    // The report and the refusals speak of the batch just replaced.
    summaryLabel->hide();
    refusalList->hide();
    showBatch();
}

// Makes the export buttons from a table, and below them the report and the list of written files,
// both hidden until an export has run.
void QuickBooksImportDialog::buildExportRow(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(new QLabel(QStringLiteral("Export:"), this));
    const struct
    {
        const char* text;
        char32_t glyph;
        const char* colour;
        // The method the button calls; connect() takes it from the table as it stands.
        void (QuickBooksImportDialog::*run)();
    } actions[] = {
        {"  Export to QuickBooks Desktop (.IIF)", 0xF56E, "#2CA01C", &QuickBooksImportDialog::exportIif},
        {"  Export to QuickBooks Online (.CSV)", 0xF6DD, "#0077C5", &QuickBooksImportDialog::exportCsvBundle},
        {"  Export to Excel (.XLSX)", 0xF1C3, "#1D6F42", &QuickBooksImportDialog::exportXlsx},
    };
    for (const auto& a : actions) {
        auto* button = new QPushButton(QString::fromLatin1(a.text), this);
        button->setIcon(IconFont::icon(a.glyph, QColor(QString::fromLatin1(a.colour)), 13));
        UiKit::markReadOnlyButton(button); // writes a file, changes nothing in the books
        connect(button, &QPushButton::clicked, this, a.run);
        row->addWidget(button);
    }
    row->addStretch(1);
    layout->addLayout(row);
    exportReport = wrappedPlainLabel(this, QStringLiteral("ExportReport"));
    exportReport->hide();
    layout->addWidget(exportReport);
    exportPaths = new QListWidget(this);
    exportPaths->setObjectName(QStringLiteral("ExportPaths"));
    exportPaths->hide();
    layout->addWidget(exportPaths);
}

// An empty path is taken by the callers as a cancelled question.
QString QuickBooksImportDialog::askSavePath(const QString& title, const QString& filter, const QString& suffix,
                                            const QString& name)
{
    return FileQuestion::save(this, title, name, filter, suffix);
}

// Shows the result of an export in the window and as a toast. The paths are listed on failure too,
// as a bundle may have been written in part.
void QuickBooksImportDialog::showExportReport(bool ok, const QString& report, const QString& error,
                                              const QStringList& paths)
{
    exportReport->setText(ok ? report : error);
    exportReport->show();
    exportPaths->clear();
    exportPaths->addItems(paths); // list items show their text as it stands
    exportPaths->setVisible(!paths.isEmpty());
    if (!paths.isEmpty()) {
        // Every path on show (five at most, the bundle's), and the window grown to hold the report
        // without squeezing the preview, within the screen.
        const int rows = int(std::min<qsizetype>(paths.size(), 5));
        // Rows are counted up to five; further paths would scroll. Two rows 20 high with a frame
        // of 1 give 40 + 2 + 4 = 46. The first row's height can be read because the list has just
        // been filled.
        exportPaths->setFixedHeight(rows * exportPaths->sizeHintForRow(0) + 2 * exportPaths->frameWidth() + 4);
    }
    // Must come after the texts and lists are set, because it measures what is visible.
    growToFit();
    if (ok)
        UiKit::showToast(this, QStringLiteral("Export complete"), report);
    else
        UiKit::showToast(this, QStringLiteral("Export failed"), error, true);
}

// Enlarges the window to what its contents ask for, up to the free area of the screen. It does not
// shrink a window below its present size unless the screen is smaller.
void QuickBooksImportDialog::growToFit()
{
    // The window manager sets the size in these states.
    if (isMaximized() || isFullScreen())
        return;
    layout()->activate(); // what was hidden or shown since gives up or takes its room first
    // Every line of the review's fields where the screen has room for them, else as many as it
    // has (the rest scroll), so the buttons below stay on the screen.
    const int fieldsHeight = reviewScroll->isVisibleTo(this) ? reviewFields->sizeHint().height() : 0;
    // Asks for all the fields at first, so that the size hint below includes them; the minimum is
    // cut back further down if the screen is too low.
    reviewScroll->setMinimumHeight(qMax(kReviewLeastHeight, fieldsHeight));
    // As wide as its widest line of fields, beside the scroll bar it may need: never cut across.
    reviewScroll->setMinimumWidth(reviewFields->minimumSizeHint().width()
                                  + reviewScroll->verticalScrollBar()->sizeHint().width());
    // The larger of the wanted and the present size in each direction, so a window the user has
    // enlarged stays that way.
    QSize want = sizeHint().expandedTo(size());
    if (const QScreen* s = screen()) {
        const QSize room = s->availableGeometry().size();
        if (want.height() > room.height())
            want.setWidth(room.width()); // wider, the texts wrap onto fewer lines
        want = want.boundedTo(room);
        // Wrapped labels make the height depend on the width, so it is computed for the width just
        // settled on.
        const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(want.width())
                                                         : sizeHint().height();
        // The excess comes off the fields: 300 of fields, 900 needed and 768 available leave 300 -
        // 132 = 168. The area never goes below its floor of 96, and what does not fit scrolls.
        if (needed > room.height())
            reviewScroll->setMinimumHeight(qMax(kReviewLeastHeight, fieldsHeight - (needed - room.height())));
    }
    // A change of size leads to resizeEvent(), which fits the lists to the new width.
    if (want != size())
        resize(want);
}

void QuickBooksImportDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Batches shown before the dialog is visible do not size the window, so the first sizing
    // happens here.
    growToFit();
}

void QuickBooksImportDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitLists(); // the lines wrap anew at the new width
}

void QuickBooksImportDialog::fitLists()
{
    fitToLines(warningList, kMostListHeight);
    fitToLines(refusalList, kMostListHeight);
}

// Asks for a file name, writes the store's books to it and reports the result. The other two
// exports follow the same steps.
void QuickBooksImportDialog::exportIif()
{
    if (!store)
        return;
    const QString path = askSavePath(QStringLiteral("Export to QuickBooks Desktop (.IIF)"),
                                     QStringLiteral("QuickBooks Desktop Files (*.iif);;All Files (*)"),
                                     QStringLiteral("iif"), QStringLiteral("QuickBooks_Export.iif"));
    if (path.isEmpty())
        return;
    QString error;
    const bool ok = QuickBooksImporter::exportToQuickBooksIif(*store, path, &error);
    // The path is listed only on success, so the list does not name a file that was not written in
    // full.
    showExportReport(ok, QStringLiteral("QuickBooks Desktop file written: ") + path, error,
                     ok ? QStringList{path} : QStringList());
}

void QuickBooksImportDialog::exportCsvBundle()
{
    if (!store)
        return;
    // The bundle is several files, so a folder is asked for in place of a file name.
    const QString folder = FileQuestion::folder(this, QStringLiteral("Select Folder for QuickBooks Online (.CSV) Bundle"));
    if (folder.isEmpty())
        return;
    QList<QString> paths;
    QString error;
    const bool ok = QuickBooksImporter::exportToQuickBooksOnlineCsvBundle(*store, folder, &paths, &error);
    // On failure the files written before stay, and are listed as written.
    showExportReport(ok,
                     QStringLiteral("QuickBooks Online bundle: %1 written to ")
                             .arg(plural(paths.size(), "file", "files"))
                         + folder,
                     error, QStringList(paths));
}

void QuickBooksImportDialog::exportXlsx()
{
    if (!store)
        return;
    const QString path =
        askSavePath(QStringLiteral("Export to Excel (.XLSX)"), QStringLiteral("Excel Workbooks (*.xlsx);;All Files (*)"),
                    QStringLiteral("xlsx"), QStringLiteral("Books_Export.xlsx"));
    if (path.isEmpty())
        return;
    QString error;
    const bool ok = QuickBooksImporter::exportToExcelXlsx(store, path, &error);
    showExportReport(ok, QStringLiteral("Excel workbook written: ") + path, error,
                     ok ? QStringList{path} : QStringList());
}

// Builds the load buttons and the picker of the account for bank-statement lines.
void QuickBooksImportDialog::buildSourceRow(QVBoxLayout* layout)
{
    auto* sourceRow = new QHBoxLayout;
    sourceRow->setSpacing(8);
    auto* chooseButton = new QPushButton(QStringLiteral("  Choose Files..."), this);
    chooseButton->setIcon(IconFont::icon(0xF07C, QColor(QStringLiteral("#4F46E5")), 13));
    connect(chooseButton, &QPushButton::clicked, this, &QuickBooksImportDialog::chooseFiles);
    auto* sampleButton = new QPushButton(QStringLiteral("  Load Sample QB File"), this);
    sampleButton->setIcon(IconFont::icon(0xF0C3, QColor(QStringLiteral("#2CA01C")), 13));
    connect(sampleButton, &QPushButton::clicked, this, &QuickBooksImportDialog::loadSample);
    sourceRow->addWidget(chooseButton);
    sourceRow->addWidget(sampleButton);
    sourceRow->addStretch(1);
    sourceRow->addWidget(new QLabel(QStringLiteral("Statement Target:"), this));
    statementPicker = new QComboBox(this);
    statementPicker->setObjectName(QStringLiteral("StatementTarget"));
    // The entry's data is the bare account code, which statementAccount() returns. The first entry
    // is the default, so an untouched picker means 1010.
    statementPicker->addItem(QStringLiteral("1010 · Bank Account"), QStringLiteral("1010"));
    statementPicker->addItem(QStringLiteral("1020 · M-Pesa / Mobile Money"), QStringLiteral("1020"));
    statementPicker->addItem(QStringLiteral("1000 · Cash Drawer"), QStringLiteral("1000"));
    statementPicker->setToolTip(QStringLiteral("The account that bank-statement lines are posted to"));
    sourceRow->addWidget(statementPicker);
    layout->addLayout(sourceRow);
}

// Read afresh on every use: by the reader each time it runs, and by chosenOptions() at the commit.
// Changing the picker does not start a new read by itself.
QString QuickBooksImportDialog::statementAccount() const
{
    return statementPicker->currentData().toString();
}

void QuickBooksImportDialog::chooseFiles()
{
    // The patterns come in both cases for file dialogs that tell them apart.
    const QStringList files = FileQuestion::openMany(
        this, QStringLiteral("Choose QuickBooks or Spreadsheet Files"),
        QStringLiteral("QuickBooks & Spreadsheet Files (*.iif *.IIF *.csv *.CSV *.qbo *.QBO *.ofx *.OFX "
                       "*.xlsx *.XLSX *.xls *.XLS *.xml *.XML *.json *.JSON);;All Files (*)"));
    // Cancelling leaves the batch on show untouched.
    if (files.isEmpty())
        return;
    loadFiles(files);
}

// Replaces the batch with what the given files hold and drops the choices made for the one before.
void QuickBooksImportDialog::loadFiles(const QStringList& paths)
{
    // The paths are copied into the function, because it is called again for every correction in
    // the review, long after this method has returned. The currency and the statement account are
    // looked up at each call.
    reader = [this, paths](const QList<ImportTableChoice>& chosen) {
        return QuickBooksImporter::parseFiles(paths, currency, statementAccount(), chosen);
    };
    // Clears the selection, so that the review of the new batch starts at its first table and not
    // at the place reached in the old one.
    reviewTable->setCurrentIndex(-1);
    current = reader({});
    // A new load can be imported even if the one before was already committed; showBatch() then
    // enables Import again.
    committed = false;
    summaryLabel->hide();
    refusalList->hide();
    showBatch();
}

void QuickBooksImportDialog::loadSample()
{
    // The sample is a file's text like any other, read by the same reader.
    reader = [this](const QList<ImportTableChoice>& chosen) {
        const QString name = QString::fromLatin1(QuickBooksSampleBatch::kSourceName);
        QuickBooksImportBatch batch;
        // Set before parsing, since the parser is given the batch and has no other way to learn
        // the user's choices here.
        batch.chosen = chosen;
        batch.sourceFiles << name;
        QuickBooksImporter::parseContentIntoBatch(QuickBooksSampleBatch::iifText(), name, currency, statementAccount(),
                                                  batch);
        return batch;
    };
    reviewTable->setCurrentIndex(-1);
    current = reader({});
    committed = false;
    summaryLabel->hide();
    refusalList->hide();
    showBatch();
}

// Brings the whole preview in line with the current batch. It changes no data, so it can be called
// at any time after the constructor has built the widgets.
void QuickBooksImportDialog::showBatch()
{
    filesLabel->setText(current.sourceFiles.isEmpty()
                            ? QStringLiteral("No file read yet. Choose files, or load the sample to try the import.")
                            : QStringLiteral("Files: ") + current.sourceFiles.join(QStringLiteral(", ")));
    formatsLabel->setText(QStringLiteral("Formats: ")
                          + (current.detectedFormats.isEmpty() ? QStringLiteral("none recognised")
                                                               : current.detectedFormats.join(QStringLiteral(", "))));
    // With no file read and nothing to warn of, the line about formats would say nothing.
    formatsLabel->setVisible(!current.sourceFiles.isEmpty() || !current.warnings.isEmpty());
    const QList<qsizetype> counts = countsOf(current);
    qsizetype records = 0;
    // Labels and counts run in step, both in the order of kKindCaptions; the sum decides whether
    // there is anything to import.
    for (int i = 0; i < countLabels.size(); ++i) {
        countLabels[i]->setText(QString::number(counts[i]));
        records += counts[i];
    }
    showReview(); // first: the fields of the last read gone before the warnings take their room
    warningList->clear();
    for (const QString& w : std::as_const(current.warnings))
        warningList->addItem(w); // list items show their text as it stands
    // Records the commit will leave out for want of an exchange rate, said before the user commits.
    if (store)
        warningList->addItems(QuickBooksImporter::currencyRefusals(*store, current));
    // Counts the list rather than the batch's warnings, because the currency refusals are in it as
    // well. runImport() takes its number of warnings from the same list.
    warningList->setVisible(warningList->count() > 0);
    fitLists();
    // Disabled for an empty batch and for one already committed.
    importButton->setEnabled(records > 0 && !committed);
    // Before the dialog is shown the sizing is left to showEvent().
    if (isVisible())
        growToFit();
}

// Index 3 is Products. The boxes are also disabled, so the user cannot tick the other kinds back
// on.
void QuickBooksImportDialog::importProductsOnly()
{
    for (int i = 0; i < kindBoxes.size(); ++i) {
        const bool products = i == 3;
        kindBoxes[i]->setChecked(products);
        kindBoxes[i]->setEnabled(false);
    }
}

// Turns the ticked boxes into options by position; the indexes follow kImportSwitches.
QuickBooksImportOptions QuickBooksImportDialog::chosenOptions() const
{
    QuickBooksImportOptions o;
    o.importAccounts = kindBoxes[0]->isChecked();
    o.importCustomers = kindBoxes[1]->isChecked();
    o.importVendors = kindBoxes[2]->isChecked();
    o.importItems = kindBoxes[3]->isChecked();
    o.importTransactions = kindBoxes[4]->isChecked();
    o.statementAccount = statementAccount();
    return o;
}

// Commits the batch, then reports it in the window and as a toast. The permission is asked for
// last, so a click that could do nothing anyway does not raise the question.
void QuickBooksImportDialog::runImport()
{
    if (!store || committed
        || !UiKit::writeAllowed(store->activePermissions(), QStringLiteral("accounting.quickbooks"), this))
        return;
    const QuickBooksImportSummary s = QuickBooksImporter::commitBatch(*store, current, chosenOptions());
    lastSummary = s;
    refusalList->clear();
    refusalList->hide();
    // An error text means the import failed as a whole. The committed flag stays off, so the user
    // can try again with the same batch.
    if (!s.errorText.isEmpty()) {
        summaryLabel->setText(s.errorText);
        summaryLabel->show();
        UiKit::showToast(this, QStringLiteral("Import failed"), s.errorText, true);
        return;
    }
    const int stored = s.recordsImported();
    // Pushed only when something was stored; a run that found nothing new has nothing to send.
    if (stored > 0 && sync)
        sync->pushOutboxFast();
    // Kinds with nothing stored are listed too, as in "0 accounts, 3 customers", so the report
    // always has the same shape.
    const QStringList parts{plural(s.accountsImported, "account", "accounts"),
                            plural(s.customersImported, "customer", "customers"),
                            plural(s.vendorsImported, "supplier", "suppliers"),
                            plural(s.itemsImported, "product", "products"),
                            plural(s.documentsImported, "document", "documents"),
                            plural(s.billsImported, "bill", "bills"),
                            plural(s.journalEntriesImported, "journal entry", "journal entries")};
    QString report = QStringLiteral("Imported: ") + parts.join(QStringLiteral(", ")) + u'.';
    // Left out when zero, like the lines on warnings and refusals that follow.
    if (s.recordsAlreadyPresent > 0)
        report += QStringLiteral("\nAlready in your books, left as they are: %1.")
                      .arg(plural(s.recordsAlreadyPresent, "document, bill or journal entry",
                                  "documents, bills and journal entries"));
    const int warned = warningList->count();
    // The verb follows the number: "what the 1 warning above names", "what the 2 warnings above
    // name".
    if (warned > 0)
        report += QStringLiteral("\nNot imported: what the %1 above %2.")
                      .arg(plural(warned, "warning", "warnings"),
                           warned == 1 ? QStringLiteral("names") : QStringLiteral("name"));
    if (s.recordsRefused > 0) {
        report += QStringLiteral("\nLeft out, as the books would refuse them: %1:")
                      .arg(plural(s.recordsRefused, "record", "records"));
        refusalList->addItems(s.refusalTexts); // list items show their text as it stands
        refusalList->show();
        // After filling, so that the height is measured from the new lines.
        fitLists();
    }
    // Done: a second click would only find every record present, and the review's choices
    // would change nothing stored; the review gives its room to the report.
    if (stored > 0) {
        // If nothing was stored the flag stays off: the user may tick other kinds or change the
        // review and import again.
        committed = true;
        importButton->setEnabled(false);
        reviewBox->hide();
    }
    summaryLabel->setText(report);
    summaryLabel->show();
    if (isVisible())
        growToFit(); // the report's lines take their room, not the rows above them
    showImportToast(s, parts.join(QStringLiteral(", ")), warned);
}

// Picks one of four messages: nothing stored with something left out, nothing stored at all,
// stored in part, or complete. The order of the tests matters, as the later ones rely on the
// earlier ones having returned.
void QuickBooksImportDialog::showImportToast(const QuickBooksImportSummary& s, const QString& stored, int warned)
{
    // What was left out is said in the toast too: it never reads "complete" over a refusal.
    QStringList leftOut;
    if (s.recordsRefused > 0)
        leftOut << QStringLiteral("%1 refused").arg(s.recordsRefused);
    if (warned > 0)
        leftOut << plural(warned, "warning names what was not read", "warnings name what was not read");
    // With 2 refused and 1 warning it reads "2 refused; 1 warning names what was not read — see
    // the lists." It is used only where leftOut has entries.
    const QString seeLists = leftOut.join(QStringLiteral("; "))
        + (leftOut.size() > 1 ? QStringLiteral(" — see the lists.") : QStringLiteral(" — see the list."));
    if (s.recordsImported() == 0 && !leftOut.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("Nothing imported"),
                         s.recordsAlreadyPresent > 0 ? QStringLiteral("The rest is in your books already; ") + seeLists
                                                     : seeLists,
                         true);
        return;
    }
    // Reached with nothing left out. If the records were in the books already this is an ordinary
    // outcome; if not, the toast is flagged like the failures, since the ticked kinds probably
    // need a look.
    if (s.recordsImported() == 0) {
        UiKit::showToast(this, QStringLiteral("Nothing new to import"),
                         s.recordsAlreadyPresent > 0
                             ? QStringLiteral("What the files hold is in your books already.")
                             : QStringLiteral("No record needed writing; check the kinds ticked under Import."),
                         s.recordsAlreadyPresent == 0);
        return;
    }
    if (!leftOut.isEmpty()) {
        UiKit::showToast(
            this, QStringLiteral("Imported in part"),
            QStringLiteral("Imported %1; ").arg(plural(s.recordsImported(), "record", "records")) + seeLists, true);
        return;
    }
    UiKit::showToast(this, QStringLiteral("Import complete"), stored);
}

} // namespace zuvenika
