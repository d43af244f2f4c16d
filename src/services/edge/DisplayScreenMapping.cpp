#include "services/edge/DisplayScreenMapping.h"

#include "store/common/RecordFields.h"

namespace zuvenika {

namespace {

const json::IntField<DisplayScreenMapping> kMappingIntFields[] = {{"screen_index", &DisplayScreenMapping::screen_index}};
const json::TextField<DisplayScreenMapping> kMappingTextFields[] = {
    {"screen_name", &DisplayScreenMapping::screen_name},
    {"mode", &DisplayScreenMapping::mode},
    {"custom_title", &DisplayScreenMapping::custom_title},
    {"announcement", &DisplayScreenMapping::announcement},
};
const json::FlagField<DisplayScreenMapping> kMappingFlagFields[] = {{"auto_launch", &DisplayScreenMapping::auto_launch}};

} // namespace

DisplayScreenMapping displayMappingFromJson(const QJsonObject& obj)
{
    DisplayScreenMapping mapping;
    json::readFields(obj, mapping, kMappingIntFields);
    json::readFields(obj, mapping, kMappingTextFields);
    json::readFields(obj, mapping, kMappingFlagFields);
    return mapping;
}

QJsonObject displayMappingToJson(const DisplayScreenMapping& mapping)
{
    QJsonObject obj;
    json::writeFields(obj, mapping, kMappingIntFields);
    json::writeFields(obj, mapping, kMappingTextFields);
    json::writeFields(obj, mapping, kMappingFlagFields);
    return obj;
}

} // namespace zuvenika
