/*
 * Holds the feedback entries together with a list of positions into them, so a table row is looked
 * up through that list rather than read from the entries directly. The two arrive together in
 * setRows, and both data and outside callers go through entryAt, which answers null outside the
 * list. From the entry found, data returns plain text for four columns and painted chip or button
 * descriptions for the last two, under the delegate's own roles.
 */
#include "pages/customers/FeedbackTableModel.h"

#include "pages/customers/CampaignTableModel.h"
#include "pages/pos/PaintedButtonRow.h"
#include "pages/pos/PaintedChip.h"
#include "pages/pos/PosCellDelegate.h"

#include <QFont>

namespace zuvenika {

namespace {

const char* const kFeedbackTitles[] = {"Received", "Customer", "Channel", "Customer Message & Reply", "Status",
                                       "Action"};

} // namespace

FeedbackTableModel::FeedbackTableModel(QObject* parent)
    : AccountingTableModel(kFeedbackTitles, parent)
{
}

void FeedbackTableModel::setRows(QList<CustomerFeedback> entries_, std::vector<int> shown_, bool replyEnabled_)
{
    beginResetModel();
    // Entries and positions are replaced inside one reset, so a view can't ask for a row while the
    // positions still refer to the old entries.
    entries = std::move(entries_);
    shown = std::move(shown_);
    replyEnabled = replyEnabled_;
    endResetModel();
}

const CustomerFeedback* FeedbackTableModel::entryAt(int row) const
{
    if (row < 0 || row >= int(shown.size()))
        return nullptr;
    // With shown = {4, 1}, row 0 reads entries[4] and row 1 reads entries[1]. The positions
    // themselves aren't range-checked here, so setRows must be given ones that fit its entries.
    return &entries.at(shown[size_t(row)]);
}

QString FeedbackTableModel::customerText(const CustomerFeedback& f)
{
    if (!f.customer_name.isEmpty() && !f.customer_phone.isEmpty())
        return QStringLiteral("%1 (%2)").arg(f.customer_name, f.customer_phone);
    // With one part missing the other stands alone, without brackets; with both missing the text
    // is empty.
    return f.customer_name.isEmpty() ? f.customer_phone : f.customer_name;
}

bool FeedbackTableModel::replied(const CustomerFeedback& f)
{
    // A reply of spaces or line breaks alone counts as unanswered.
    return !f.reply_text.trimmed().isEmpty();
}

QVariant FeedbackTableModel::data(const QModelIndex& index, int role) const
{
    const CustomerFeedback* f = index.isValid() ? entryAt(index.row()) : nullptr;
    if (!f)
        return QVariant();
    const int column = index.column();
    const bool answered = replied(*f);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        switch (column) {
        case ReceivedColumn:
            return CampaignTableModel::listTime(f->created_at);
        case CustomerColumn:
            return customerText(*f);
        case ChannelColumn:
            return f->channel.toUpper();
        case MessageColumn:
            return answered ? QStringLiteral("%1  |  Replied: \"%2\"").arg(f->message, f->reply_text) : f->message;
        // Status and Action carry no text; they are drawn from the chip and button roles below.
        default:
            return QVariant();
        }
    case Qt::FontRole:
        if (column == CustomerColumn) {
            QFont font;
            font.setWeight(QFont::DemiBold);
            return font;
        }
        return QVariant();
    case PosCellDelegate::ChipRole:
        if (column == StatusColumn)
            return QVariant::fromValue(
                answered ? PaintedChip{QStringLiteral("REPLIED"), QStringLiteral("#059669"),
                                       QStringLiteral("rgba(5, 150, 105, 0.14)"), 0xF058}
                         : PaintedChip{QStringLiteral("AWAITING REPLY"), QStringLiteral("#D97706"),
                                       QStringLiteral("rgba(217, 119, 6, 0.15)"), 0xF017});
        return QVariant();
    case PosCellDelegate::ButtonRowRole:
        if (column == ActionColumn) {
            PaintedButtonRow row = actionRow();
            row.margins = QMargins(8, 4, 14, 4);
            PaintedButton b = rowButton(ReplyButton, answered ? QStringLiteral(" Follow Up") : QStringLiteral(" Reply"),
                                        0xF1D8, "#4F46E5", 11);
            // Without the right to reply the button is still described, but disabled.
            b.enabled = replyEnabled;
            row.buttons << b;
            return QVariant::fromValue(row);
        }
        return QVariant();
    default:
        return QVariant();
    }
}

} // namespace zuvenika
