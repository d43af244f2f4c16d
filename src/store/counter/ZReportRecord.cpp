/*
 * Turns a sealed register report into its JSON payload and back, and numbers the reports. One
 * ordered field table serves both directions: writing walks all of it, reading back stops after
 * the leading figure rows, so the order of the rows decides what a stored payload may overwrite.
 * The next sequence is taken from the newest sealed report and formatted separately as text.
 */
#include "store/counter/ZReportRecord.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

#include <iterator>

namespace zuvenika {

namespace {

using ZRep = ZReportRecord;

// The payload of a sealed report: its figures first (what a stored payload is read back for), then
// the sequence and the texts that its own columns also keep.
const json::FieldRow<ZRep> kPayloadFields[] = {
    json::text("first_doc_no", &ZRep::first_doc_no),
    json::text("last_doc_no", &ZRep::last_doc_no),
    json::text("notes", &ZRep::notes),
    json::number("opening_float", &ZRep::opening_float),
    json::number("cash_sales", &ZRep::cash_sales),
    json::number("mpesa_sales", &ZRep::mpesa_sales),
    json::number("card_sales", &ZRep::card_sales),
    json::number("bank_sales", &ZRep::bank_sales),
    json::number("gross_sales", &ZRep::gross_sales),
    json::number("discount_total", &ZRep::discount_total),
    json::number("tax_total", &ZRep::tax_total),
    json::number("net_sales", &ZRep::net_sales),
    json::number("refunds_total", &ZRep::refunds_total),
    json::number("expected_cash", &ZRep::expected_cash),
    json::number("counted_cash", &ZRep::counted_cash),
    json::number("variance_cash", &ZRep::variance_cash),
    json::number("prev_grand_total", &ZRep::prev_grand_total),
    json::number("new_grand_total", &ZRep::new_grand_total),
    json::whole("tx_count", &ZRep::tx_count),
    json::whole("z_seq", &ZRep::z_seq, 1),
    json::text("z_number", &ZRep::z_number),
    json::text("period_start", &ZRep::period_start),
    json::text("period_end", &ZRep::period_end),
    json::text("closed_by", &ZRep::closed_by),
    json::text("currency", &ZRep::currency, AppConstants::kDefaultCurrency),
};
// The rows before "z_seq": the figures a stored payload gives back.
constexpr std::size_t kFigureRows = 19;
// Breaks the build when a row is added or removed without the counts being adjusted: 19 figures
// and 6 column copies make 25. A mere reordering passes, so a new figure has to go above "z_seq"
// by hand.
static_assert(std::size(kPayloadFields) == kFigureRows + 6);

} // namespace

QString zReportNumber(int sequence)
{
    // The width of 4 is a minimum: 7 gives "Z-0007", while 12345 gives "Z-12345" uncut.
    return QStringLiteral("Z-%1").arg(sequence, 4, 10, QChar(u'0'));
}

int nextZSequence(const std::vector<ZReportRecord>& sealedNewestFirst)
{
    // Trusts the order of the list and looks at the front alone. With 9, 8, 7 the result is 10;
    // the same list oldest first would give 8, a number already taken.
    return sealedNewestFirst.empty() ? 1 : sealedNewestFirst.front().z_seq + 1;
}

QJsonObject zReportPayload(const ZReportRecord& report)
{
    return json::writeRecord<ZRep>(report, kPayloadFields);
}

void readZReportFigures(const QJsonObject& payload, ZReportRecord& report)
{
    // Cutting the table after the figure rows leaves the report's sequence, period, closer and
    // currency as the caller filled them.
    json::readRecord<ZRep>(payload, report, json::FieldTable<ZRep>(kPayloadFields).first(kFigureRows));
}

} // namespace zuvenika
