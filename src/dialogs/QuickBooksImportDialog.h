#pragma once

#include "services/quickbooks/QuickBooksImporter.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace zuvenika {

class SyncEngine;
class VaultDatabase;

// The accounting-package import: files read into one batch ("Choose Files..." or the built-in
// sample), a preview of what the batch holds (its files, formats, warnings and the count of each
// kind of record), the kinds to import and the account bank-statement lines go to, then "Import",
// which commits the batch whole (and pushes it to the cloud when a sync engine is given) and
// reports what the store took, what it held already and what was left out, or why nothing was
// imported. Before the commit the review shows each table read, its kind and the column each
// field reads; changing either reads the files again as set, and nothing is stored until "Import";
// once a commit stored records, the review goes (its choices would change nothing).
// It also writes the books out: a desktop interchange (.IIF) file, the online package's
// five-file CSV bundle into a folder, or an Excel workbook, each reported or its error shown. The
// dialog changes the store itself; callers refresh after it closes.
class QuickBooksImportDialog : public QDialog
{
    Q_OBJECT
public:
    // The sync engine may be absent.
    QuickBooksImportDialog(VaultDatabase* store, SyncEngine* syncEngine, QWidget* parent = nullptr);

    // Reads the files into a new batch (as "Choose Files..." does once they are picked).
    void loadFiles(const QStringList& paths);
    void loadSample();
    // The batch on show (the last one read).
    const QuickBooksImportBatch& batch() const { return current; }
    // Only the files' products are imported (the products page's import): the other kinds are
    // unticked and cannot be ticked.
    void importProductsOnly();
    // What the last "Import" stored; all 0 before one.
    const QuickBooksImportSummary& importSummary() const { return lastSummary; }
    // The account code chosen under "Statement Target:".
    QString statementAccount() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class QuickBooksImportDialogTestAccess; // tests put a batch of their own on show

    // The file buttons and the account bank statements go to; the preview of what the files hold.
    void buildSourceRow(QVBoxLayout* layout);
    void buildPreview(QVBoxLayout* layout);
    // Each table's kind and the column of each of its fields, which the user may change.
    void buildReview(QVBoxLayout* layout);
    void showReview();
    // The files read again with the table set as the user now set it in the review.
    void readAgain(const ImportTableChoice& choice);
    void chooseKind(int index);
    void chooseColumn(int fieldRow, int column);
    // The three exports, each asking where to write first.
    void buildExportRow(QVBoxLayout* layout);
    void exportIif();
    void exportCsvBundle();
    void exportXlsx();
    // A save dialog's answer, or empty when it was cancelled.
    QString askSavePath(const QString& title, const QString& filter, const QString& suffix, const QString& name);
    // The window grown to its size hint where it is smaller (what it shows has grown), within
    // the screen, so nothing in it is squeezed.
    void growToFit();
    // The warning and refusal lists as tall as their lines at their width, within a bound.
    void fitLists();
    // Shows what an export wrote (or the error, also as a warning toast), with the files it wrote.
    void showExportReport(bool ok, const QString& report, const QString& error, const QStringList& paths);
    void chooseFiles();
    void showBatch();
    void runImport();
    // The toast over a commit's report: complete only when nothing was refused and no warning
    // names what was not read. stored: what went in, kind by kind.
    void showImportToast(const QuickBooksImportSummary& s, const QString& stored, int warned);
    QuickBooksImportOptions chosenOptions() const;

    VaultDatabase* store = nullptr;
    SyncEngine* sync = nullptr;
    QString currency;
    QuickBooksImportBatch current;
    // Reads the files on show again with the review's choices.
    std::function<QuickBooksImportBatch(const QList<ImportTableChoice>&)> reader;
    bool committed = false;
    QuickBooksImportSummary lastSummary;
    QComboBox* statementPicker = nullptr;
    QLabel* filesLabel = nullptr;
    QLabel* formatsLabel = nullptr;
    QListWidget* warningList = nullptr;
    QList<QLabel*> countLabels;
    QList<QCheckBox*> kindBoxes;
    QComboBox* reviewTable = nullptr; // which table the review shows
    QComboBox* reviewKind = nullptr;
    QWidget* reviewFields = nullptr; // a label and a column box per field
    QScrollArea* reviewScroll = nullptr;
    QLabel* reviewNote = nullptr; // said where a table is left out
    QWidget* reviewBox = nullptr;
    QLabel* summaryLabel = nullptr;
    QListWidget* refusalList = nullptr; // what the commit left out, and why
    QPushButton* importButton = nullptr;
    QLabel* exportReport = nullptr;
    QListWidget* exportPaths = nullptr; // the files the last export wrote
};

} // namespace zuvenika
