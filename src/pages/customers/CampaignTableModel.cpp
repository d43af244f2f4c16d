/*
 * Feeds the sent-campaigns table from a list of campaign records that setRows() swaps in whole.
 * The page hands over a new list after each read of the store, and data() then answers the view
 * cell by cell from that list. Most columns answer with plain text, while the status is handed out
 * as a painted chip through a role of the cell delegate.
 */
#include "pages/customers/CampaignTableModel.h"

#include "pages/pos/PaintedChip.h"
#include "pages/pos/PosCellDelegate.h"
#include "ui/StatusWords.h"

#include <QFont>

namespace zuvenika {

namespace {

const char* const kCampaignTitles[] = {"Date", "Campaign Title", "Channel", "Delivered", "Status"};

} // namespace

CampaignTableModel::CampaignTableModel(QObject* parent)
    : AccountingTableModel(kCampaignTitles, parent)
{
}

void CampaignTableModel::setRows(QList<CampaignRecord> campaigns_)
{
    beginResetModel();
    campaigns = std::move(campaigns_);
    endResetModel();
}

QString CampaignTableModel::listTime(const QString& iso)
{
    // Cut as text, not parsed: seconds and zone fall off, no conversion to local time takes place,
    // and text shorter than 16 characters passes through whole.
    QString shown = iso.left(16);
    shown.replace(u'T', u' ');
    return shown;
}

QVariant CampaignTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= campaigns.size())
        return QVariant();
    const CampaignRecord& c = campaigns.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case DateColumn:
            return listTime(c.created_at);
        case TitleColumn:
            return c.title;
        case ChannelColumn:
            return c.channel.toUpper();
        case DeliveredColumn:
            return QStringLiteral("%1 / %2").arg(c.delivered_count).arg(c.total_recipients);
        default:
            // The status column has no text here; its words are drawn by the chip below.
            return QVariant();
        }
    case Qt::ToolTipRole:
        return column == TitleColumn ? QVariant(c.title) : QVariant();
    case Qt::FontRole:
        if (column == TitleColumn) {
            QFont f;
            f.setWeight(QFont::DemiBold);
            return f;
        }
        return QVariant();
    case PosCellDelegate::ChipRole:
        if (column == StatusColumn) {
            // One failed send is enough to turn the chip from green to amber, whatever the status
            // word says.
            const bool clean = c.failed_count == 0;
            return QVariant::fromValue(PaintedChip{
                StatusWords::of(c.status).toUpper(), clean ? QStringLiteral("#059669") : QStringLiteral("#D97706"),
                clean ? QStringLiteral("rgba(5, 150, 105, 0.14)") : QStringLiteral("rgba(217, 119, 6, 0.15)"),
                0xF058});
        }
        return QVariant();
    default:
        return QVariant();
    }
}

} // namespace zuvenika
