#pragma once

#include "pages/accounting/AccountingTableModel.h"
#include "store/customers/CampaignRecord.h"

#include <QList>

namespace zuvenika {

// The sent-campaigns table: the campaigns read, newest first, with their delivery counts.
class CampaignTableModel : public AccountingTableModel
{
    Q_OBJECT
public:
    enum Column { DateColumn, TitleColumn, ChannelColumn, DeliveredColumn, StatusColumn, ColumnCount };

    explicit CampaignTableModel(QObject* parent = nullptr);

    void setRows(QList<CampaignRecord> campaigns);
    // A stored ISO time as the lists show it: its first 16 characters, "T" as a space.
    static QString listTime(const QString& iso);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    int shownRows() const override { return int(campaigns.size()); }

private:
    QList<CampaignRecord> campaigns;
};

} // namespace zuvenika
