/*
 * Converts car wash queue tickets to and from JSON and gives new ones their starting values. One
 * field table drives all three: the constructor takes the defaults from it, and the reader and the
 * writer take the keys, so a field added there is covered in each.
 */
#include "store/families/industry/CarWashBayQueueTicket.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Ticket = CarWashBayQueueTicket;
// The quoted names are the keys in the JSON, so changing one changes the format that is read and
// written.
const json::FieldRow<Ticket> kCarWashTicketFields[] = {
    json::text("id", &Ticket::id),
    json::text("tenant_id", &Ticket::tenant_id),
    json::text("ticket_number", &Ticket::ticket_number),
    json::text("vehicle_plate_number", &Ticket::vehicle_plate_number),
    json::text("customer_name", &Ticket::customer_name),
    json::text("bay_label", &Ticket::bay_label, "Bay 1"),
    json::text("package_title", &Ticket::package_title, "Executive Full Wash & Vacuum"),
    json::text("washer_staff_name", &Ticket::washer_staff_name),
    json::number("package_price", &Ticket::package_price),
    json::number("washer_commission_percent", &Ticket::washer_commission_percent, 20),
    json::text("receipt_doc_number", &Ticket::receipt_doc_number),
    json::text("status", &Ticket::status, "in_bay"),
    json::text("currency", &Ticket::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Ticket::created_at),
};

} // namespace

CarWashBayQueueTicket::CarWashBayQueueTicket()
{
    json::setDefaults<Ticket>(*this, kCarWashTicketFields);
}

CarWashBayQueueTicket carWashBayQueueTicketFromJson(const QJsonObject& obj)
{
    // Constructing the ticket applies the table's defaults, such as "in_bay" and 20, before any
    // key is read.
    CarWashBayQueueTicket ticket;
    json::readRecord<Ticket>(obj, ticket, kCarWashTicketFields);
    return ticket;
}

QJsonObject carWashBayQueueTicketToJson(const CarWashBayQueueTicket& ticket)
{
    return json::writeRecord<Ticket>(ticket, kCarWashTicketFields);
}

} // namespace zuvenika
