#include "store/counter/ZReportRecord.h"

#include "store/common/RecordFields.h"

namespace zuvenika {

namespace {

using ZRep = ZReportRecord;

const json::TextField<ZRep> kColumnTexts[] = {
    {"z_number", &ZRep::z_number},   {"period_start", &ZRep::period_start}, {"period_end", &ZRep::period_end},
    {"closed_by", &ZRep::closed_by}, {"currency", &ZRep::currency},
};
const json::TextField<ZRep> kPayloadTexts[] = {
    {"first_doc_no", &ZRep::first_doc_no}, {"last_doc_no", &ZRep::last_doc_no}, {"notes", &ZRep::notes}};
const json::NumberField<ZRep> kFigures[] = {
    {"opening_float", &ZRep::opening_float},   {"cash_sales", &ZRep::cash_sales},
    {"mpesa_sales", &ZRep::mpesa_sales},       {"card_sales", &ZRep::card_sales},
    {"bank_sales", &ZRep::bank_sales},         {"gross_sales", &ZRep::gross_sales},
    {"discount_total", &ZRep::discount_total}, {"tax_total", &ZRep::tax_total},
    {"net_sales", &ZRep::net_sales},           {"refunds_total", &ZRep::refunds_total},
    {"expected_cash", &ZRep::expected_cash},   {"counted_cash", &ZRep::counted_cash},
    {"variance_cash", &ZRep::variance_cash},   {"prev_grand_total", &ZRep::prev_grand_total},
    {"new_grand_total", &ZRep::new_grand_total},
};
const json::IntField<ZRep> kCountedFigures[] = {{"tx_count", &ZRep::tx_count}};
const json::IntField<ZRep> kSequence[] = {{"z_seq", &ZRep::z_seq}};

} // namespace

QString zReportNumber(int sequence)
{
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
