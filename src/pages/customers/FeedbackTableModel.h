#pragma once

#include "pages/accounting/AccountingTableModel.h"
#include "store/customers/CustomerFeedback.h"

#include <QList>

#include <vector>

namespace zuvenika {

// The feedback inbox: the entries read that pass the search, newest first, each with its reply
// state and its reply or follow-up button.
class FeedbackTableModel : public AccountingTableModel
{
    Q_OBJECT
public:
    enum Column { ReceivedColumn, CustomerColumn, ChannelColumn, MessageColumn, StatusColumn, ActionColumn,
                  ColumnCount };
    enum Button { ReplyButton = 1 };

    explicit FeedbackTableModel(QObject* parent = nullptr);

    // replyEnabled: full access to the campaigns.
    void setRows(QList<CustomerFeedback> entries, std::vector<int> shown, bool replyEnabled);
    const CustomerFeedback* entryAt(int row) const;

    static QString customerText(const CustomerFeedback& f);
    static bool replied(const CustomerFeedback& f);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    int shownRows() const override { return int(shown.size()); }

private:
    QList<CustomerFeedback> entries;
    std::vector<int> shown;
    bool replyEnabled = false;
};

} // namespace zuvenika
