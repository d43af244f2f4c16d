/*
 * Writes a Z report to a JSON payload and reads part of it back, driven by tables that pair a JSON
 * name with a record member. zReportPayload writes all the tables. readZReportFigures fills only
 * the payload texts and the figures, so the sequence and the kColumnTexts members stay as the
 * caller set them.
 */
#include "store/ZReportRecord.h"

#include "store/RecordFields.h"

namespace zuvenika {

namespace {

using R = ZReportRecord;

const json::TextField<R> kColumnTexts[] = {
    {"z_number", &R::z_number},   {"period_start", &R::period_start}, {"period_end", &R::period_end},
    {"closed_by", &R::closed_by}, {"currency", &R::currency},
};
const json::TextField<R> kPayloadTexts[] = {
    {"first_doc_no", &R::first_doc_no}, {"last_doc_no", &R::last_doc_no}, {"notes", &R::notes}};
// Writing and reading share this table, so a figure added here travels both ways.
const json::NumberField<R> kFigures[] = {
    {"opening_float", &R::opening_float},   {"cash_sales", &R::cash_sales},
    {"mpesa_sales", &R::mpesa_sales},       {"card_sales", &R::card_sales},
    {"bank_sales", &R::bank_sales},         {"gross_sales", &R::gross_sales},
    {"discount_total", &R::discount_total}, {"tax_total", &R::tax_total},
    {"net_sales", &R::net_sales},           {"refunds_total", &R::refunds_total},
    {"expected_cash", &R::expected_cash},   {"counted_cash", &R::counted_cash},
    {"variance_cash", &R::variance_cash},   {"prev_grand_total", &R::prev_grand_total},
    {"new_grand_total", &R::new_grand_total},
};
const json::IntField<R> kCountedFigures[] = {{"tx_count", &R::tx_count}};
const json::IntField<R> kSequence[] = {{"z_seq", &R::z_seq}};

} // namespace

QString zReportNumber(int sequence)
{
    // Pads to four digits but never cuts: 7 gives Z-0007 and 12345 gives Z-12345.
    return QStringLiteral("Z-%1").arg(sequence, 4, 10, QChar(u'0'));
}

QJsonObject zReportPayload(const ZReportRecord& report)
{
    QJsonObject o;
    json::writeFields(o, report, kSequence);
    json::writeFields(o, report, kColumnTexts);
    json::writeFields(o, report, kPayloadTexts);
    json::writeFields(o, report, kFigures);
    json::writeFields(o, report, kCountedFigures);
    return o;
}

void readZReportFigures(const QJsonObject& payload, ZReportRecord& report)
{
    json::readFields(payload, report, kPayloadTexts);
    json::readFields(payload, report, kFigures);
    json::readFields(payload, report, kCountedFigures);
}

} // namespace zuvenika
