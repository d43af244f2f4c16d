#pragma once

#include <QJsonObject>

namespace zuvenika {

struct AttendanceRecord;
struct CampaignRecord;
struct Category;
struct Customer;
struct CustomerFeedback;
struct Department;
struct ExpenseBill;
struct FinancialDocument;
struct FxRate;
struct InventoryItem;
struct JournalEntry;
struct LeaveRequest;
struct LedgerAccount;
struct PayrollRecord;
struct Position;
struct RoleDefinition;
struct SerialUnitRecord;
struct StaffMember;
struct TaskItem;
struct Vendor;
struct ZReportRecord;

// The objects of the backup's record sections: each record as the backup writes it, and read
// back into a default-made record with the backup's defaults where a key is missing or of another
// type. The tenant id is never read back: the restore sets the current one.
namespace backupjson {

QJsonObject fromCategory(const Category& c);
QJsonObject fromItem(const InventoryItem& item);
QJsonObject fromDocument(const FinancialDocument& doc);
// Appends the compact text of fromDocument(doc), byte for byte, without building the objects.
void appendDocumentText(QByteArray& out, const FinancialDocument& doc);
QJsonObject fromCustomer(const Customer& c);
QJsonObject fromRole(const RoleDefinition& role);
QJsonObject fromStaff(const StaffMember& s);
QJsonObject fromLedgerAccount(const LedgerAccount& a);
QJsonObject fromVendor(const Vendor& v);
QJsonObject fromExpense(const ExpenseBill& b);
QJsonObject fromJournal(const JournalEntry& e);
QJsonObject fromZReport(const ZReportRecord& z);
QJsonObject fromAttendance(const AttendanceRecord& a);
QJsonObject fromPayroll(const PayrollRecord& p);
QJsonObject fromDepartment(const Department& d);
QJsonObject fromPosition(const Position& p);
QJsonObject fromTask(const TaskItem& t);
QJsonObject fromLeave(const LeaveRequest& l);
QJsonObject fromCampaign(const CampaignRecord& c);
QJsonObject fromFeedback(const CustomerFeedback& f);
QJsonObject fromFxRate(const FxRate& r);

void read(const QJsonObject& o, Category& c);
void read(const QJsonObject& o, InventoryItem& item);
void read(const QJsonObject& o, SerialUnitRecord& unit);
void read(const QJsonObject& o, FinancialDocument& doc);
void read(const QJsonObject& o, Customer& c);
void read(const QJsonObject& o, RoleDefinition& role);
void read(const QJsonObject& o, StaffMember& s);
void read(const QJsonObject& o, LedgerAccount& a);
void read(const QJsonObject& o, Vendor& v);
void read(const QJsonObject& o, ExpenseBill& b);
void read(const QJsonObject& o, JournalEntry& e);
void read(const QJsonObject& o, ZReportRecord& z);
void read(const QJsonObject& o, AttendanceRecord& a);
void read(const QJsonObject& o, PayrollRecord& p);
void read(const QJsonObject& o, Department& d);
void read(const QJsonObject& o, Position& p);
void read(const QJsonObject& o, TaskItem& t);
void read(const QJsonObject& o, LeaveRequest& l);
void read(const QJsonObject& o, CampaignRecord& c);
void read(const QJsonObject& o, CustomerFeedback& f);
void read(const QJsonObject& o, FxRate& r);

} // namespace backupjson

} // namespace zuvenika
