#pragma once

#include "pages/analytics/insights/ExecutiveInsights.h"

#include <QDialog>

#include <functional>

class QTableWidget;

namespace zuvenika {

class SegmentedBar;
class SmoothStackedWidget;

// The owner's studio of the three analyses, each a tab of its own with its row count: gross margin
// by category, the salesperson leaderboard and the dead stock. It reads them once as it opens and
// does not follow later changes. Its export button writes the board pack through writePack (which
// reads the figures afresh) and opens the file only once it is written.
class ExecutiveInsightsDialog : public QDialog
{
    Q_OBJECT
public:
    using PackWriter = std::function<bool(const QString& path)>;

    ExecutiveInsightsDialog(const ExecutiveInsights& insights, PackWriter writePack, QWidget* parent = nullptr);

    // The file name the save dialog proposes, in the documents folder.
    static QString proposedFileName();

public slots:
    void exportBoardPack();

private:
    QWidget* buildHeader();
    QTableWidget* newTable(const QStringList& columns);
    void fillCategories(QTableWidget* table) const;
    void fillStaff(QTableWidget* table) const;
    void fillDeadStock(QTableWidget* table) const;

    ExecutiveInsights data;
    PackWriter writePack;
    SegmentedBar* tabs = nullptr;
    SmoothStackedWidget* stack = nullptr;
};

} // namespace zuvenika
