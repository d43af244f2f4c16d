#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;
class QTableView;

namespace zuvenika {

// Keeps the rows of a record table filtered by the text of a search field: a row shows when the
// query is empty or some cell's text in it contains the query (ignoring case). Any table view:
// a QTableWidget or a view over a model. A new query filters
// at once; inserted and changed rows are filtered together on the next turn of the event loop, so a
// module filling its table row by row does not pay for a header with hidden rows on every insert.
class LiveTableFilter : public QObject
{
    Q_OBJECT
public:
    LiveTableFilter(QLineEdit* field, QTableView* table);

    QString query() const;
    void filterAll();
    // Filters what is still pending now (normally left to the event loop).
    void flush();

private:
    void schedule(int first, int last);

    QPointer<QLineEdit> field;
    QTableView* table;
    int pendingFirst = -1;
    int pendingLast = -1;
    bool scheduled = false;
};

} // namespace zuvenika
