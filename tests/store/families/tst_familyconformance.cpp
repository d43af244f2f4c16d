// What the record-family frame promises every family, read from the registry: a row for each built
// family, each driven through the family's own operations. Numbers from the family's code never
// repeat, also after a delete and a reopen; an unreadable stored value is refused and kept as it
// is; an unknown id is refused; the shop reset clears or keeps the family by its class; a failed
// write anywhere in an operation leaves everything (the value, its counter, every posting) as it
// was; and an operation gives one commit notice.
#include "FamilyPromises.h"
#include "RawSqlite.h"
#include "RecordBuilders.h"
#include "StoreFixture.h"
#include "RowStore.h"
#include "TestRegistry.h"
#include "industry/IndustryConformance.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/counter/ParkedCartSummary.h"
#include "store/customers/Customer.h"
#include "store/customers/CustomerMembershipPass.h"
#include "store/documents/DocumentLineItem.h"
#include "store/families/contracts/AmcServiceContract.h"
#include "store/families/contracts/EquipmentRentalContract.h"
#include "store/families/contracts/InsuranceSplitClaimRecord.h"
#include "store/families/contracts/ProjectMilestoneContract.h"
#include "store/families/contracts/UtilitySubMeterReading.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/counter/CustomerCreditNoteRecord.h"
#include "store/families/counter/CustomerWalletLedgerEntry.h"
#include "store/families/counter/DeliveryDispatchOrder.h"
#include "store/families/counter/LayawayRecord.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "store/families/counter/ReturnableContainerRecord.h"
#include "store/families/counter/ServiceAppointment.h"
#include "store/families/counter/ServiceJobCard.h"
#include "store/families/finance/FixedAssetRecord.h"
#include "store/families/finance/PostDatedChequeRecord.h"
#include "store/families/finance/RecurringInvoiceSchedule.h"
#include "store/families/finance/StaffSalaryAdvance.h"
#include "store/families/finance/StatutoryPayrollBreakdown.h"
#include "store/families/industry/AcademyFeeEnrollment.h"
#include "store/families/industry/ChamaWelfareEntry.h"
#include "store/families/industry/FxBureauCounterDeal.h"
#include "store/families/industry/PartnerEquityDistribution.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/CooperativeDailyWeighmentRecord.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/DimensionalCutOrderRecord.h"
#include "store/families/industry/construction/PropertyLeaseUnitRecord.h"
#include "store/families/industry/construction/TenderBondGuaranteeRecord.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/SerializedCylinderAssetRecord.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PediatricTherapyIepPlan.h"
#include "store/families/industry/health/PhysioRehabCarePlan.h"
#include "store/families/industry/health/RegulatedPrescriptionRecord.h"
#include "store/families/industry/hospitality/BanquetEventOrderRecord.h"
#include "store/families/industry/hospitality/FuneralParlourCaseRecord.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/transport/TransportVault.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "store/families/ledgerops/BankDepositSlipRecord.h"
#include "store/families/ledgerops/DeferredRevenueSchedule.h"
#include "store/families/ledgerops/PettyCashVoucherEntry.h"
#include "store/families/ledgerops/ShiftCashDenominationCount.h"
#include "store/families/ledgerops/StaffExpenseClaim.h"
#include "store/families/ledgerops/StatutoryRemittanceVoucher.h"
#include "store/families/stock/ConsignmentLoadout.h"
#include "store/families/stock/ProductKitBundle.h"
#include "store/families/stock/ProductionBatchOrder.h"
#include "store/families/stock/StockWastageRecord.h"
#include "store/families/stock/SupplierPurchaseReturn.h"
#include "store/families/suppliers/BusinessLoanFacility.h"
#include "store/families/suppliers/ExternalOutworkOrder.h"
#include "store/families/suppliers/ExternalReferralPayout.h"
#include "store/families/suppliers/FleetVehicleLogEntry.h"
#include "store/families/suppliers/ForeignVendorBillSettlement.h"
#include "store/families/suppliers/SupplierRfqSheet.h"
#include "store/families/warehouse/CustomerTradeInRecord.h"
#include "store/families/warehouse/LandedCostShipment.h"
#include "store/families/warehouse/OutgrowerProduceDelivery.h"
#include "store/families/warehouse/SupplierQcInspectionLot.h"
#include "store/families/warehouse/WarehouseLocation.h"
#include "store/frame/FamilyFields.h"
#include "store/frame/FamilyRegistry.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "store/stock/StockTransferRecord.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <optional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Runs the same set of checks over each family that FamilyRegistry::built() lists, with one data
// row for each prefix. familyDrivers() knows how to make a record and how to act on one by its id;
// familyDescriptions() adds the audit event, guarded state and stamped fields that a family's spec
// declares. A test calls fetchFamily() first, then drives the operations and compares the stored
// text, or a digest of the file's tables, before and after. kNoticeCases is a separate table of
// operations that run several writers. The drivers count on what init() saves: items i1 and fin
// and customer c1.
const QString kConformanceTenant = QStringLiteral("t1");
// The month of the day that init() sets. The budget and quota drivers write under it and
// familyKey() reads under it, so the three have to agree.
const QString kConformanceMonth = QStringLiteral("2026-03");

// How the table drives one family through its own operations.
struct FamilyDriver
{
    // Makes one more record (the n-th of the test, from 1); nullopt for an operation that answers nothing.
    std::function<std::optional<bool>(VaultDatabase&, int n)> create;
    // An operation on one stored record, handed an id that no record has; empty when the family has none.
    std::function<bool(VaultDatabase&, const QString& id)> onId = {};
};

// What a family's description (the FamilySpec its record's header declares) promises beyond the
// frame's own: the audit event its create writes, and the state of a stored record its changes
// refuse (intoGuardedState puts the record with the id into it).
struct FamilyDescription
{
    // Empty when the spec names no event; createsWriteTheirAuditEvent() then skips the family.
    QString auditType;
    // Left empty when the spec has no guard, in which case changesRefuseTheGuardedState() skips
    // the family. It answers false when the record could not be put into the state.
    std::function<bool(VaultDatabase&, const QString& id)> intoGuardedState;
    QStringList stampedKeys; // the keys of the currency and creation time every create fills
};

// A line worth 1 x 100 = 100. Without an id it names no stock item; with i1 it names the flour
// that init() stocks.
DocumentLineItem conformanceLine(const QString& itemId = QString())
{
    DocumentLineItem line;
    line.item_id = itemId;
    line.name = QStringLiteral("Service");
    line.quantity = 1;
    line.unit_price = 100;
    return line;
}

// A bool answer as the driver's.
template <typename F>
std::function<std::optional<bool>(VaultDatabase&, int)> answers(F f)
{
    // The stated return type turns the bool into an optional, which keeps a false apart from an
    // operation that gives no answer. The lambda holds its own copy of f, so the result can
    // outlive the argument.
    return [f](VaultDatabase& db, int n) -> std::optional<bool> { return f(db, n); };
}
// An operation that answers nothing.
template <typename F>
std::function<std::optional<bool>(VaultDatabase&, int)> silent(F f)
{
    // nullopt is neither success nor failure. make() reads it as done, through value_or(true),
    // while the tests of refused writes use value_or(false), where it makes no claim of success.
    // For such families the stored data decides.
    return [f](VaultDatabase& db, int n) -> std::optional<bool> {
        f(db, n);
        return std::nullopt;
    };
}

// Builds the key a family's value is stored under: a prefix x_ gives x_t1, and x_t1_2026-03 when
// the descriptor sets monthKey.
QString familyKey(const FamilyDescriptor& d)
{
    QString key = QLatin1String(d.prefix) + kConformanceTenant;
    if (d.monthKey)
        key += u'_' + kConformanceMonth;
    return key;
}

// The stored record with the id put into the state the description's guard refuses: `value` in its
// field `key` (false when the guard names no field of the record).
bool intoGuardedState(VaultDatabase& db, const FamilyDescriptor& family, const QString& key, const QString& value,
                      const QString& id)
{
    const QString storeKey = familyKey(family);
    // Text that is not a JSON list gives an empty array here, so the loop finds nothing and the
    // answer is false.
    QJsonArray list = QJsonDocument::fromJson(db.getSecret(storeKey).toUtf8()).array();
    // The test for an empty key stands in the loop's condition: a guard without a field skips the
    // loop and ends at the false below.
    for (qsizetype i = 0; !key.isEmpty() && i < list.size(); ++i) {
        QJsonObject o = list.at(i).toObject();
        if (o.value(QLatin1String("id")).toString() != id)
            continue;
        o.insert(key, value);
        // toObject() handed out a copy, so the changed object has to be put back at its place
        // before the list is saved.
        list.replace(i, o);
        // Writes the stored value directly and not through an operation of the family, since the
        // test needs the state itself and not the way into it. The other records go back with the
        // content they had.
        return db.setSecret(storeKey, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
    }
    return false;
}

// Carries a spec's promises over into a form without its record type, so that families of
// different types fit in one map. The lambda copies the guard's key and value but keeps the
// descriptor by reference, so the descriptor must outlive the description.
FamilyDescription describedAs(const FamilyPromises& facts, const FamilyDescriptor& family)
{
    FamilyDescription d;
    d.auditType = facts.auditType;
    d.stampedKeys = facts.stampedKeys;
    // Without a guard the function stays empty, and that emptiness is what the test looks at.
    if (facts.guarded)
        d.intoGuardedState = [&family, key = facts.guardKey, value = facts.guardValue](VaultDatabase& db,
                                                                                      const QString& id) {
            return intoGuardedState(db, family, key, value, id);
        };
    return d;
}

// Makes one entry for the map's initializer list. The key is the prefix as text, the same text
// that the data rows carry and fetchFamily() looks up. The spec is passed by reference, and its
// descriptor is still referred to by the result.
template <typename R>
std::pair<QString, FamilyDescription> describedBy(const FamilySpec<R>& spec)
{
    return {QString::fromLatin1(spec.family.prefix), describedAs(promisesOf(spec), spec.family)};
}

// Every family on the frame's list with a description, by its prefix (an industry family's from its
// policy record, below).
const QHash<QString, FamilyDescription>& familyDescriptions()
{
    // Built at the first call and shared by all later ones. QHash keeps one entry for a key, so a
    // spec should be named once in this list.
    static QHash<QString, FamilyDescription> descriptions{
        describedBy(kPromoVoucherRules), describedBy(kWalletLedger), describedBy(kCustomerMemberships),
        describedBy(kCustomerCreditNotes), describedBy(kCashDrawerMovements), describedBy(kLayawayPlans),
        describedBy(kServiceJobCards), describedBy(kDeliveryDispatches), describedBy(kReturnableContainers),
        describedBy(kServiceAppointments), describedBy(kProductKitBundles), describedBy(kProductionBatches),
        describedBy(kConsignmentLoadouts), describedBy(kStockWastage), describedBy(kSupplierPurchaseReturns),
        describedBy(kWarehouseLocations), describedBy(kLandedCostShipments), describedBy(kSupplierQcLots),
        describedBy(kOutgrowerProduceDeliveries), describedBy(kCustomerTradeIns), describedBy(kEquipmentRentals),
        describedBy(kProjectContracts), describedBy(kInsuranceSplitClaims), describedBy(kAmcServiceContracts),
        describedBy(kUtilitySubMeters), describedBy(kPostDatedCheques), describedBy(kRecurringSchedules),
        describedBy(kStaffAdvances), describedBy(kFixedAssets), describedBy(kForeignVendorBills),
        describedBy(kSupplierRfqs), describedBy(kExternalOutworkOrders), describedBy(kFleetVehicleLogs),
        describedBy(kExternalReferralPayouts), describedBy(kBusinessLoanFacilities), describedBy(kPettyCashVouchers),
        describedBy(kStaffExpenseClaims), describedBy(kBankDepositSlips), describedBy(kStatutoryRemittances),
        describedBy(kShiftCashCounts), describedBy(kDeferredRevenueSchedules),
    };
    // An industry family's description is its policy record's, as the industry table reads it.
    static const bool withIndustry = [&] {
        // Adds and does not replace: a prefix already described by a spec above keeps that
        // description.
        for (auto it = industryFamilies().begin(); it != industryFamilies().end(); ++it)
            if (!descriptions.contains(it.key()))
                descriptions.insert(it.key(), describedAs(it->promises, *it->family));
        // The value has no meaning. A function's static is initialised once, so hanging the loop
        // on one makes the merge happen at the first call and not at each.
        return true;
    }();
    (void)withIndustry;
    return descriptions;
}

// The record of defaults with what the description requires of a create: each required text
// filled (the n-th of the test), each amount above its threshold.
template <typename R>
R requiredRecord(const FamilySpec<R>& spec, int n)
{
    // Starts from the type's defaults; what the rules do not mention stays that way, and the
    // create has to accept it.
    R record;
    for (const FamilyRequire<R>& rule : spec.require) {
        // The rule holds pointers to members, and a null one is an unused place. A text is filled
        // when it is blank, spaces included, so a default that already says something is kept.
        for (QString R::*text : rule.texts)
            if (text && (record.*text).trimmed().isEmpty())
                record.*text = QStringLiteral("Conformance %1").arg(n);
        // Written as "not greater", so an amount equal to its threshold is raised too. With a
        // threshold of 0 the amount becomes 100; one already above keeps its value.
        for (const auto& above : rule.above)
            if (above.amount && !(record.*(above.amount) > above.threshold))
                record.*(above.amount) = above.threshold + 100;
    }
    return record;
}

// A row from the description alone, for a family whose create needs only its record: the required
// record made by the create, every argument after it left at its default (no out documents).
template <typename Face, typename R, typename... Rest>
FamilyDriver fromDescription(const FamilySpec<R>& spec, bool (Face::*create)(const QString&, R&, Rest...),
                             std::function<bool(VaultDatabase&, const QString&)> onId = {})
{
    // Keeps the spec by reference, so it must live as long as the driver, and the pointer to the
    // create by value. The pointer may belong to VaultCore or to another base of VaultDatabase, as
    // the call through db resolves it.
    const auto make = [&spec, create](VaultDatabase& db, int n) -> std::optional<bool> {
        R record = requiredRecord(spec, n);
        // Fills each further parameter with a value-initialised object of its type: nullptr for a
        // pointer, an empty QString, 0 or false. These are not the defaults a declaration may
        // state, so a create that needs more than its record has to have a row of its own.
        return (db.*create)(kConformanceTenant, record, std::remove_cvref_t<Rest>{}...);
    };
    return {make, std::move(onId)};
}

// Every built family by its prefix. A family registered without an entry here (or, industry, without
// a policy record) fails its rows.
const QHash<QString, FamilyDriver>& familyDrivers()
{
    // Copied into the lambdas below, which live in the static map long after this first call has
    // returned.
    const QString t = kConformanceTenant;
    static QHash<QString, FamilyDriver> drivers{
        {"promo_voucher_rules_",
         {answers([t](VaultDatabase& db, int n) {
              PromoVoucherRule r;
              // A code for each n, so that the second and third creates add further rules and do
              // not repeat one.
              r.code = QStringLiteral("SAVE%1").arg(n);
              r.rule_type = QStringLiteral("percent_code");
              r.value = 10;
              return db.upsertPromoVoucherRule(t, r);
          }),
          [t](VaultDatabase& db, const QString& id) { return db.deletePromoVoucherRule(t, id); }}},
        {"customer_wallets_",
         {answers([t](VaultDatabase& db, int) { return db.topUpCustomerWallet(t, "c1", 100, "Cash", "", nullptr); }),
          [t](VaultDatabase& db, const QString& id) {
              // The id here is a customer's, not a record's: c1 is known from init(), and an id
              // that belongs to nobody has to be refused. The wallet balances and the wallet
              // ledger are two values written by one top-up, so both rows run the same operation,
              // each with faults on its own key.
              return db.topUpCustomerWallet(t, id, 100, "Cash", "", nullptr);
          }}},
        {"customer_wallet_ledger_",
         {answers([t](VaultDatabase& db, int) { return db.topUpCustomerWallet(t, "c1", 100, "Cash", "", nullptr); }),
          [t](VaultDatabase& db, const QString& id) {
              return db.topUpCustomerWallet(t, id, 100, "Cash", "", nullptr);
          }}},
        {"customer_memberships_",
         {answers([t](VaultDatabase& db, int) {
              CustomerMembershipPass p;
              p.customer_name = QStringLiteral("Achieng");
              p.plan_name = QStringLiteral("Gym");
              p.fee_amount = 500;
              return db.enrollOrRenewMembership(t, p, "Cash", nullptr);
          }),
          [t](VaultDatabase& db, const QString& id) { return db.checkInMembershipVisit(t, id, nullptr); }}},
        {"customer_credit_notes_",
         {answers([t](VaultDatabase& db, int) {
              CustomerCreditNoteRecord c;
              c.item_id = QStringLiteral("i1");
              c.qty_returned = 1;
              // No total is given, so the credit comes from one i1 at 100. The restock makes the
              // operation save an item besides the note and its document.
              c.restock_inventory = true;
              c.customer_name = QStringLiteral("Walk-in");
              QString error;
              return db.issueCustomerCreditNote(t, c, &error);
          }),
          {}}},
        {"cash_drawer_movements_",
         {answers([t](VaultDatabase& db, int) {
              CashDrawerMovement m;
              m.movement_type = QLatin1String(CashDrawerMovement::kSafeDrop);
              m.amount = 100;
              return db.recordCashDrawerMovement(t, m);
          }),
          {}}},
        {"layaway_plans_",
         {answers([t](VaultDatabase& db, int) {
              LayawayRecord p;
              p.customer_name = QStringLiteral("Achieng");
              p.items = {conformanceLine(QStringLiteral("i1"))};
              return db.createLayawayPlan(t, p, 50, "Cash", "");
          }),
          [t](VaultDatabase& db, const QString& id) {
              return db.recordLayawayInstallment(t, id, 10, "Cash", "", nullptr);
          }}},
        {"service_job_cards_",
         {answers([t](VaultDatabase& db, int) {
              ServiceJobCard c;
              c.customer_name = QStringLiteral("Baraka");
              c.asset_description = QStringLiteral("Laptop");
              c.parts_used = {conformanceLine(QStringLiteral("i1"))};
              return db.upsertServiceJobCard(t, c, true);
          }),
          [t](VaultDatabase& db, const QString& id) {
              return db.completeServiceJobCardInvoice(t, id, "Cash", nullptr);
          }}},
        {"delivery_dispatches_",
         {answers([t](VaultDatabase& db, int) {
              DeliveryDispatchOrder o;
              o.customer_name = QStringLiteral("Amina");
              o.delivery_address = QStringLiteral("Kilimani");
              return db.upsertDeliveryDispatch(t, o);
          }),
          [t](VaultDatabase& db, const QString& id) {
              return db.markDeliveryDeliveredAndSettleCod(t, id, "Cash", "", nullptr);
          }}},
        {"returnable_containers_",
         {answers([t](VaultDatabase& db, int) {
              ReturnableContainerRecord r;
              r.customer_name = QStringLiteral("Otieno");
              r.container_type = QStringLiteral("Crate");
              r.deposit_per_unit = 50;
              return db.issueReturnableContainer(t, r);
          }),
          [t](VaultDatabase& db, const QString& id) { return db.returnEmptyContainers(t, id, 1, true, "Cash"); }}},
        {"service_appointments_",
         {answers([t](VaultDatabase& db, int n) {
              ServiceAppointment a;
              a.customer_name = QStringLiteral("Wanjiru");
              a.service_title = QStringLiteral("Haircut");
              // n moves the start by an hour, giving 09:00, 10:00 and 11:00, so repeated creates
              // do not ask for the same slot. The padding keeps the hour at two digits.
              a.start_time = QStringLiteral("%1:00").arg(8 + n, 2, 10, QLatin1Char('0'));
              return db.upsertServiceAppointment(t, a, nullptr);
          }),
          [t](VaultDatabase& db, const QString& id) { return db.markAppointmentStatus(t, id, "completed"); }}},
        {"product_kit_bundles_",
         {answers([t](VaultDatabase& db, int) {
              ProductKitBundle k;
              k.kit_name = QStringLiteral("Hamper");
              k.bundle_price = 150;
              ProductKitComponent c;
              c.item_id = QStringLiteral("i1");
              // One of the 50 i1 in stock goes into a kit, so the sale of one kit that
              // kNoticeCases runs through this row can be met.
              c.qty_per_kit = 1;
              k.components = {c};
              return db.upsertProductKitBundle(t, k);
          }),
          [t](VaultDatabase& db, const QString& id) {
              return db.sellProductKitBundle(t, id, 1, "Cash", "", nullptr, nullptr);
          }}},
        {"production_batches_",
         {answers([t](VaultDatabase& db, int) {
              ProductionBatchOrder o;
              o.finished_item_id = QStringLiteral("fin");
              o.planned_qty = 1;
              BomComponent c;
              c.component_item_id = QStringLiteral("i1");
              c.component_name = QStringLiteral("Flour");
              // Each batch makes one fin, which starts at 0 in stock, out of one i1. The 50 in
              // stock cover the three creates that aFailedWriteChangesNothing() may ask for.
              c.qty_per_unit = 1;
              o.components = {c};
              return db.executeProductionBatch(t, o, nullptr, false, 0, 0);
          }),
          {}}},
        {"consignment_loadouts_",
         {answers([t](VaultDatabase& db, int) {
              ConsignmentLoadout l;
              l.party_name = QStringLiteral("Van 1");
              l.item_id = QStringLiteral("i1");
              // Small on purpose of the stock: each create takes from the 50 of i1, and a test may
              // run up to three of them on one store.
              l.loaded_qty = 1;
              l.direction = QStringLiteral("outward_agent");
              return db.dispatchConsignmentLoadout(t, l, nullptr);
          }),
          [t](VaultDatabase& db, const QString& id) {
              return db.reconcileConsignmentLoadout(t, id, 0, 100, "Cash", nullptr);
          }}},
        {"stock_wastage_",
         {answers([t](VaultDatabase& db, int) {
              StockWastageRecord r;
              r.item_id = QStringLiteral("i1");
              r.qty_written_off = 1;
              return db.recordStockWastageWriteOff(t, r, nullptr);
          }),
          {}}},
        {"supplier_purchase_returns_",
         {answers([t](VaultDatabase& db, int) {
              SupplierPurchaseReturn r;
              r.vendor_name = QStringLiteral("Unga Ltd");
              r.item_id = QStringLiteral("i1");
              r.qty_returned = 1;
              return db.recordSupplierPurchaseReturn(t, r, nullptr);
          }),
          {}}},
        {"item_bin_locations_",
         {answers([t](VaultDatabase& db, int n) {
              // The bin changes with n because a second create has to store something different.
              // aFailedWriteChangesNothing() finds the tables an operation reaches by what changed
              // between two runs, and a repeated value would show none.
              return db.setItemBinLocations(t, {{QStringLiteral("i1"), QStringLiteral("A%1").arg(n)}});
          }),
          {}}},
        {"warehouse_locations_", fromDescription(kWarehouseLocations, &VaultCore::upsertWarehouseLocation)},
        {"warehouse_stock_",
         {silent([t](VaultDatabase& db, int n) { db.setLocationStockQty(t, "loc-1", "i1", n); }), {}}},
        {"landed_cost_shipments_",
         {answers([t](VaultDatabase& db, int) {
              LandedCostShipment s;
              s.supplier_name = QStringLiteral("Shenzhen Co");
              // Gives the shipment a cost beyond its goods: 2 units at 40 are 80, with 50 of
              // freight on top to land on the one line.
              s.freight_cost = 50;
              LandedCostLine l;
              l.item_id = QStringLiteral("i1");
              l.qty_received = 2;
              l.fob_unit_cost = 40;
              s.lines = {l};
              return db.receiveLandedCostShipment(t, s, nullptr);
          }),
          {}}},
        {"supplier_qc_lots_",
         {answers([t](VaultDatabase& db, int) {
              SupplierQcInspectionLot l;
              l.item_id = QStringLiteral("i1");
              // Two received, and the operation below passes 1 and 1, which together account for
              // the whole lot.
              l.received_lot_qty = 2;
              return db.logQuarantineQcLot(t, l);
          }),
          [t](VaultDatabase& db, const QString& id) {
              return db.completeSupplierQcInspection(t, id, 1, 1, "", nullptr, nullptr);
          }}},
        {"outgrower_produce_deliveries_",
         {answers([t](VaultDatabase& db, int) {
              OutgrowerProduceDelivery d;
              d.farmer_name = QStringLiteral("Kamau");
              d.commodity_name = QStringLiteral("Maize");
              d.gross_weight_kg = 100;
              d.price_per_kg = 40;
              return db.recordOutgrowerProduceIntake(t, d, nullptr, nullptr);
          }),
          {}}},
        {"customer_trade_ins_",
         {answers([t](VaultDatabase& db, int) {
              CustomerTradeInRecord r;
              r.traded_item_name = QStringLiteral("Old phone");
              r.agreed_trade_in_credit = 1000;
              // 1,000 of credit against a purchase of 3,000 leaves 2,000 to pay, so the exchange
              // has both sides.
              r.new_purchase_gross_amount = 3000;
              return db.recordCustomerTradeInExchange(t, r, "New phone", nullptr, nullptr);
          }),
          {}}},
        {"equipment_rentals_",
         {answers([t](VaultDatabase& db, int) {
              EquipmentRentalContract c;
              c.customer_name = QStringLiteral("Mwangi");
              c.item_id = QStringLiteral("i1");
              c.qty_rented = 1;
              c.daily_rate = 100;
              // Without a deposit the check-in would have nothing to refund. kNoticeCases expects
              // the check-in's first notice to name a document numbered CRN.
              c.security_deposit = 200;
              return db.checkoutEquipmentRental(t, c, "Cash", nullptr, nullptr);
          }),
          [t](VaultDatabase& db, const QString& id) {
              return db.checkinEquipmentRental(t, id, 0, QString(), nullptr, nullptr);
          }}},
        {"project_contracts_",
         fromDescription(kProjectContracts, &VaultCore::upsertProjectContract,
                         [t](VaultDatabase& db, const QString& id) {
                             return db.billProjectMilestoneIpc(t, id, "IPC 1", 1000, nullptr, nullptr);
                         })},
        {"insurance_split_claims_",
         {answers([t](VaultDatabase& db, int) {
              InsuranceSplitClaimRecord c;
              c.patient_or_client_name = QStringLiteral("Njeri");
              c.insurer_panel_name = QStringLiteral("SHA");
              c.gross_bill_amount = 1000;
              // 100 paid by the client leaves 900 of the 1,000 with the insurer, so the claim that
              // the operation below settles is not an empty one.
              c.client_copay_amount = 100;
              return db.recordInsuranceSplitClaim(t, c, nullptr, nullptr, nullptr);
          }),
          [t](VaultDatabase& db, const QString& id) {
              return db.settleInsurancePanelClaim(t, id, "Bank Transfer", "", nullptr);
          }}},
        {"amc_service_contracts_",
         {answers([t](VaultDatabase& db, int) {
              AmcServiceContract c;
              c.client_name = QStringLiteral("Hotel");
              c.covered_equipment = QStringLiteral("Generator");
              c.annual_fee = 12000;
              return db.enrollAmcServiceContract(t, c, true, nullptr);
          }),
          [t](VaultDatabase& db, const QString& id) { return db.completeAmcPreventiveVisit(t, id, "", nullptr); }}},
        {"utility_sub_meters_",
         {answers([t](VaultDatabase& db, int n) {
              UtilitySubMeterReading r;
              // A stall for each n, so a repeated create is a first reading elsewhere and not a
              // second reading of 10 at the same stall.
              r.sub_tenant_or_stall = QStringLiteral("Stall %1").arg(n);
              r.current_reading = 10;
              r.tariff_per_unit = 25;
              return db.recordAndBillUtilitySubMeter(t, r, nullptr, nullptr);
          }),
          {}}},
        {"post_dated_cheques_",
         fromDescription(
             kPostDatedCheques, &VaultCore::upsertPostDatedCheque,
             [t](VaultDatabase& db, const QString& id) { return db.clearPostDatedCheque(t, id, nullptr); })},
        {"recurring_schedules_",
         {answers([t](VaultDatabase& db, int) {
              RecurringInvoiceSchedule s;
              s.customer_name = QStringLiteral("School");
              s.items = {conformanceLine()};
              return db.upsertRecurringSchedule(t, s);
          }),
          [t](VaultDatabase& db, const QString& id) { return db.deleteRecurringSchedule(t, id); }}},
        {"payroll_statutory_meta_",
         {answers([t](VaultDatabase& db, int n) {
              // The breakdown is kept by the payroll id, so pay-1, pay-2 and pay-3 are entries of
              // their own. The figures are the same each time, and the new id is what makes the
              // stored value change.
              return db.savePayrollStatutoryMeta(t, QStringLiteral("pay-%1").arg(n),
                                                 VaultDatabase::computeStatutoryPayroll(50000, 0, 0, "KE_STATUTORY"));
          }),
          {}}},
        {"staff_advances_",
         {answers([t](VaultDatabase& db, int) {
              StaffSalaryAdvance a;
              a.staff_id = QStringLiteral("s1");
              a.staff_name = QStringLiteral("Juma");
              a.principal_amount = 1000;
              a.payment_method = QStringLiteral("Cash");
              return db.issueStaffAdvance(t, a);
          }),
          {}}},
        {"fixed_assets_",
         fromDescription(kFixedAssets, &VaultCore::upsertFixedAsset,
                         [t](VaultDatabase& db, const QString& id) { return db.deleteFixedAsset(t, id); })},
        {"monthly_budgets_",
         {silent([t](VaultDatabase& db, int n) {
              // The amount depends on n (100, 200, 300), because account and month stay the same
              // and an equal amount would leave the stored value as it was.
              db.setMonthlyAccountBudget(t, kConformanceMonth, "6000", 100 * n, false);
          }),
          {}}},
        {"monthly_budgets_default_",
         {silent([t](VaultDatabase& db, int n) {
              // The last argument sends the amount to the default budget, the value this row's
              // prefix stands for. The two budget rows differ in nothing else.
              db.setMonthlyAccountBudget(t, kConformanceMonth, "6000", 100 * n, true);
          }),
          {}}},
        {"foreign_vendor_bills_",
         {answers([t](VaultDatabase& db, int) {
              ForeignVendorBillSettlement b;
              b.supplier_name = QStringLiteral("Dubai Traders");
              b.foreign_currency = QStringLiteral("USD");
              b.foreign_amount = 100;
              // 100 at 130 is 13,000, and the operation below settles at 131, which is 13,100. The
              // two rates differ, so an exchange difference of 100 belongs to this bill.
              b.booking_spot_rate = 130;
              return db.bookForeignVendorBill(t, b, nullptr);
          }),
          [t](VaultDatabase& db, const QString& id) {
              return db.settleForeignVendorBillWithRealizedFx(t, id, 131, nullptr, nullptr);
          }}},
        {"supplier_rfqs_",
         {answers([t](VaultDatabase& db, int) {
              // A quote to award, so that only the guard refuses an awarded sheet.
              SupplierRfqSheet s = requiredRecord(kSupplierRfqs, 1);
              // Without a bid the award could be refused for want of a quote, and the
              // guarded-state test would pass for the wrong reason.
              SupplierRfqBid bid;
              bid.vendor_name = QStringLiteral("Bamburi");
              bid.quoted_unit_cost = 700;
              s.bids = {bid};
              return db.upsertSupplierRfq(t, s);
          }),
          [t](VaultDatabase& db, const QString& id) { return db.awardSupplierRfqToLpo(t, id, -1, nullptr, nullptr); }}},
        {"external_outwork_orders_",
         fromDescription(
             kExternalOutworkOrders, &VaultCore::upsertExternalOutworkOrder,
             [t](VaultDatabase& db, const QString& id) { return db.receiveOutworkAndPostVendorBill(t, id, nullptr); })},
        {"fleet_vehicle_logs_", fromDescription(kFleetVehicleLogs, &VaultCore::recordFleetVehicleLog)},
        {"external_referral_payouts_",
         fromDescription(kExternalReferralPayouts, &VaultCore::logExternalReferralCommission,
                         [t](VaultDatabase& db, const QString& id) {
                             return db.settleExternalReferralPayout(t, id, "Cash", nullptr);
                         })},
        {"staff_sales_quotas_",
         {answers([t](VaultDatabase& db, int n) {
              // Staff member and month are fixed, so the quota has to change with n for the second
              // run to store something new.
              return db.setStaffMonthlyQuota(t, "s1", kConformanceMonth, 1000 * n, 5);
          }),
          {}}},
        {"business_loan_facilities_",
         fromDescription(kBusinessLoanFacilities, &VaultCore::registerBusinessLoanDisbursement,
                         [t](VaultDatabase& db, const QString& id) {
                             return db.recordLoanInstallmentRepayment(t, id, "Cash", nullptr, nullptr, nullptr);
                         })},
        {"petty_cash_vouchers_",
         {answers([t](VaultDatabase& db, int) {
              PettyCashVoucherEntry v;
              v.payee_or_source = QStringLiteral("Boda rider");
              v.amount = 100;
              return db.issuePettyCashVoucher(t, v, nullptr, nullptr);
          }),
          {}}},
        {"petty_cash_ceiling_",
         {silent([t](VaultDatabase& db, int n) { db.setPettyCashImprestCeiling(t, 20000 + n); }), {}}},
        {"petty_cash_balance_",
         {answers([t](VaultDatabase& db, int) {
              // The balance has no create of its own in this table. A voucher moves it, so the row
              // issues one and the tests then look at the balance's key.
              PettyCashVoucherEntry v;
              v.payee_or_source = QStringLiteral("Cleaner");
              v.amount = 100;
              return db.issuePettyCashVoucher(t, v, nullptr, nullptr);
          }),
          {}}},
        {"staff_expense_claims_",
         fromDescription(kStaffExpenseClaims, &VaultCore::submitStaffExpenseClaim,
                         [t](VaultDatabase& db, const QString& id) {
                             return db.approveAndReimburseClaim(t, id, "Cash", nullptr);
                         })},
        {"bank_deposit_slips_",
         {answers([t](VaultDatabase& db, int) {
              BankDepositSlipRecord s;
              s.cash_amount = 1000;
              return db.recordBankDepositSlip(t, s, true, nullptr);
          }),
          {}}},
        {"statutory_remittances_",
         {answers([t](VaultDatabase& db, int n) {
              StatutoryRemittanceVoucher v;
              // A month for each n, 2026-01 to 2026-03, so no month is remitted twice. The amounts
              // agree with each other: 3,000 withheld and 1,000 contributed make the 4,000
              // remitted.
              v.year_month = QStringLiteral("2026-%1").arg(n, 2, 10, QLatin1Char('0'));
              v.total_employee_withheld = 3000;
              v.total_employer_contribution = 1000;
              v.total_remitted = 4000;
              return db.recordStatutoryRemittancePayment(t, v, nullptr, nullptr);
          }),
          {}}},
        {"shift_cash_counts_",
         {answers([t](VaultDatabase& db, int) {
              ShiftCashDenominationCount c;
              c.cashier_name = QStringLiteral("Juma");
              c.system_expected_cash = 1000;
              return db.recordShiftCashDenominationCount(t, c);
          }),
          {}}},
        {"deferred_revenue_schedules_",
         fromDescription(kDeferredRevenueSchedules, &VaultCore::recordUpfrontCustomerRetainer,
                         [t](VaultDatabase& db, const QString& id) {
                             return db.recognizeDeferredRevenueSlice(t, id, 0, nullptr, nullptr);
                         })},
        {"chama_welfare_ledger_", fromDescription(kChamaWelfareLedger, &VaultCore::recordChamaWelfareTransaction)},
        {"car_wash_bay_tickets_",
         {industryDriver("car_wash_bay_tickets_", t),
          [t](VaultDatabase& db, const QString& id) {
              // The industry operations belong to separate faces of the store, and faceOf picks
              // the one that has the call. The create of such a row comes from industryDriver(),
              // found under the same prefix, so the prefix is written twice and both must match.
              return faceOf<HospitalityVault>(db).completeCarWashBayCheckout(t, id, "Cash", nullptr, nullptr, nullptr);
          }}},
        {"fx_bureau_counter_deals_", fromDescription(kFxBureauCounterDeals, &VaultCore::executeFxBureauCounterDeal)},
        {"hotel_room_folios_",
         {industryDriver("hotel_room_folios_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HospitalityVault>(db).checkoutHotelGuestFolio(t, id, "Cash", nullptr, nullptr);
          }}},
        {"academy_fee_enrollments_",
         {answers([t](VaultDatabase& db, int n) {
              AcademyFeeEnrollment e;
              e.student_name = QStringLiteral("Trainee %1").arg(n);
              e.course_or_cohort_name = QStringLiteral("Class B Driving");
              e.gross_tuition_fee = 1000;
              // 200 of the 1,000 is paid on enrolment, which leaves 800 owing; the instalment of
              // 100 below fits within it.
              e.amount_paid = 200;
              return db.enrollAcademyStudentTermFee(t, e, "Cash", nullptr, nullptr);
          }),
          [t](VaultDatabase& db, const QString& id) {
              return db.recordAcademyFeeInstallment(t, id, 100, "Cash", "", nullptr);
          }}},
        {"tender_bond_guarantees_",
         {industryDriver("tender_bond_guarantees_", t),
          [t](VaultDatabase& db, const QString& id) {
              // What is passed beside the id should be acceptable in itself, here and in the rows
              // around. The tests with an unknown id or a guarded record expect a refusal, and it
              // proves the point only when nothing else in the call could have caused it.
              return faceOf<ConstructionVault>(db).releaseTenderBondGuarantee(t, id, nullptr);
          }}},
        {"collateral_pledge_tickets_",
         {industryDriver("collateral_pledge_tickets_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<WarehouseVault>(db).redeemOrForfeitPledgeTicket(t, id, "redeem", "Cash", nullptr, nullptr);
          }}},
        {"bakery_kitchen_yield_batches_",
         {industryDriver("bakery_kitchen_yield_batches_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<AgroVault>(db).applyBakeryEveningMarkdownOrClose(t, id, "day_closed", 5, nullptr);
          }}},
        {"cooperative_weighments_",
         {industryDriver("cooperative_weighments_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<AgroVault>(db).settleCooperativeFarmerPayout(t, id, "Cash", nullptr, nullptr);
          }}},
        {"prepaid_session_punch_passes_",
         {industryDriver("prepaid_session_punch_passes_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HealthVault>(db).redeemPrepaidSessionPunch(t, id, "Lead Therapist", nullptr, nullptr);
          }}},
        {"clearing_forwarding_jobs_",
         {industryDriver("clearing_forwarding_jobs_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HealthVault>(db).clearAndBillContainerJob(t, id, 20, nullptr, nullptr);
          }}},
        {"funeral_parlour_cases_",
         {industryDriver("funeral_parlour_cases_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HospitalityVault>(db).recordFuneralContributionOrRelease(t, id, 1000, false, "Cash",
                                                                                     nullptr, nullptr);
          }}},
        {"school_booklist_quotes_",
         {industryDriver("school_booklist_quotes_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HospitalityVault>(db).convertSchoolBooklistToSale(t, id, "Cash", nullptr, nullptr);
          }}},
        {"printing_press_estimates_",
         {industryDriver("printing_press_estimates_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<ServicesVault>(db).approveOrBillPrintingPressJob(t, id, "approve_proof", "Cash", nullptr,
                                                                             nullptr);
          }}},
        {"third_party_storage_lots_",
         {industryDriver("third_party_storage_lots_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<AgroVault>(db).releaseAndBillThirdPartyStorageLot(t, id, 10, nullptr, nullptr);
          }}},
        {"driving_practical_logbooks_",
         {industryDriver("driving_practical_logbooks_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HospitalityVault>(db).logPracticalLessonsOrClearExam(t, id, 5, 1000, false, "Cash", nullptr,
                                                                                 nullptr);
          }}},
        {"consignment_in_batches_",
         {industryDriver("consignment_in_batches_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<WarehouseVault>(db).settleConsignmentInSoldUnits(t, id, 1, "Cash", nullptr, nullptr);
          }}},
        {"laundry_garment_tickets_",
         {industryDriver("laundry_garment_tickets_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HospitalityVault>(db).advanceLaundryTicketStatus(t, id, "collected", "R4", "Cash", nullptr,
                                                                             nullptr);
          }}},
        {"cargo_parcel_waybills_",
         {industryDriver("cargo_parcel_waybills_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<TransportVault>(db).updateCargoWaybillStatus(t, id, "arrived_hub", nullptr);
          }}},
        {"banquet_event_orders_",
         {industryDriver("banquet_event_orders_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HospitalityVault>(db).settleBanquetEventBalance(t, id, "Cash", nullptr);
          }}},
        {"property_lease_units_",
         {industryDriver("property_lease_units_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<ConstructionVault>(db).applyAnnualLeaseEscalation(t, id, nullptr);
          }}},
        {"tailoring_fitting_cards_",
         {industryDriver("tailoring_fitting_cards_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HospitalityVault>(db).advanceOrCollectTailoringCard(t, id, "collected", "Cash", nullptr,
                                                                                nullptr);
          }}},
        {"partner_equity_distributions_",
         {answers([t](VaultDatabase& db, int n) {
              PartnerEquityDistribution e;
              e.partner_name = QStringLiteral("Partner %1").arg(n);
              e.gross_pool_or_call_amount = 1000;
              return db.recordPartnerEquityOrDividend(t, e, nullptr, nullptr);
          }),
          {}}},
        // The contracts billed by month (their runs take no id), the passes and the instalment plans.
        {"gym_cowork_access_passes_",
         {industryDriver("gym_cowork_access_passes_", t),
          [t](VaultDatabase& db, const QString& id) {
              // The day is passed in and does not come from a clock. It is the day that init()
              // sets for the store, so the two agree.
              return faceOf<HospitalityVault>(db).freezeExtendOrCheckGymTurnstile(t, id, 7, false, QDate(2026, 3, 15),
                                                                                  nullptr);
          }}},
        {"equipment_amc_sla_contracts_",
         {industryDriver("equipment_amc_sla_contracts_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<EnergyVault>(db).logAmcPreventiveVisitOrCallout(t, id, true, 2.0, nullptr);
          }}},
        {"student_hostel_allocations_",
         {industryDriver("student_hostel_allocations_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HospitalityVault>(db).clearHostelRoomAndSettleCaution(t, id, "Hostel Warden", 1200,
                                                                                  "M-Pesa", nullptr, nullptr);
          }}},
        {"land_subdivision_plot_sales_",
         {industryDriver("land_subdivision_plot_sales_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<ConstructionVault>(db).recordPlotInstallmentOrTransferTitleDeed(t, id, 1000, "", "", false,
                                                                                            "Cash", nullptr, nullptr);
          }}},
        {"event_ticketing_campaigns_",
         {industryDriver("event_ticketing_campaigns_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HospitalityVault>(db).sellAndRedeemEventTicketsOrSettlePromoter(t, id, 4, 6, 10, true,
                                                                                            "M-Pesa", nullptr, nullptr);
          }}},
        {"stock_transfers_",
         {answers([t](VaultDatabase& db, int) {
              StockTransferRecord r;
              r.from_branch = QStringLiteral("Main");
              r.to_branch = QStringLiteral("Branch");
              StockTransferItem i;
              i.item_id = QStringLiteral("i1");
              i.qty = 1;
              r.items = {i};
              return db.createStockTransfer(t, r, nullptr);
          }),
          {}}},
        {"pos_parked_carts_",
         {answers([t](VaultDatabase& db, int n) {
              ParkedCartSummary c;
              // The label tells the carts apart; their content is the same short list each time.
              c.label = QStringLiteral("Cart %1").arg(n);
              c.cart_json = QStringLiteral("[1]");
              return db.parkPosCart(t, c);
          }),
          {}}},
        {"hospitality_tabs_",
         {answers([t](VaultDatabase& db, int) { return db.clearHospitalityTab(t, "tbl-1"); }),
          [t](VaultDatabase& db, const QString& id) { return db.clearHospitalityTab(t, id); }}},
        {"regulated_prescriptions_",
         {industryDriver("regulated_prescriptions_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HealthVault>(db).dispensePrescriptionRefill(t, id, nullptr);
          }}},
        {"serialized_cylinder_fleet_",
         {industryDriver("serialized_cylinder_fleet_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<EnergyVault>(db).dispatchOrReturnCylinderVessel(t, id, "dispatch_customer", "Kamau Gas",
                                                                            nullptr);
          }}},
        {"paygo_asset_accounts_",
         {industryDriver("paygo_asset_accounts_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<AgroVault>(db).topUpPaygoInstallmentAndMintToken(t, id, 500, "Cash", nullptr, nullptr,
                                                                             nullptr);
          }}},
        // The families that pay suppliers and take goods into stock.
        {"sawmill_kiln_batches_",
         {industryDriver("sawmill_kiln_batches_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<AgroVault>(db).updateKilnMoistureOrReleaseToYard(t, id, 11.5, true, nullptr);
          }}},
        {"factory_produce_grading_tickets_",
         {industryDriver("factory_produce_grading_tickets_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<AgroVault>(db).settleFactoryGrowerBonus(t, id, "Cash", nullptr, nullptr);
          }}},
        // The families opened and then released against a sign-off, a custody or a quality check.
        {"optical_refraction_lab_orders_",
         {industryDriver("optical_refraction_lab_orders_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HealthVault>(db).verifyLensQcAndDispenseEyewear(t, id, true, 8500, "Cash", nullptr,
                                                                            nullptr);
          }}},
        {"cit_bag_manifests_",
         {industryDriver("cit_bag_manifests_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<TransportVault>(db).verifyDualCustodyVaultBagAndBill(t, id, "Chief Vault Officer", 2500000,
                                                                                 false, nullptr, nullptr);
          }}},
        {"bonded_customs_warehouse_lots_",
         {industryDriver("bonded_customs_warehouse_lots_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<TransportVault>(db).releasePartialExBondCargoAndBill(t, id, 50, "EXB-DUTY-PAID", nullptr,
                                                                                 nullptr);
          }}},
        {"diagnostic_lab_specimens_",
         {industryDriver("diagnostic_lab_specimens_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HealthVault>(db).enterLabResultAndReleaseSignedReport(t, id, 5.4, "Lab Technologist",
                                                                                  nullptr);
          }}},
        {"advertising_spot_campaigns_",
         {industryDriver("advertising_spot_campaigns_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<ServicesVault>(db).logAiringAndBillAdvertisingCampaign(t, id, 20, 0, true, nullptr,
                                                                                   nullptr);
          }}},
        // The families invoiced once their gate is met.
        {"auction_consignment_lots_",
         {industryDriver("auction_consignment_lots_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<AgroVault>(db).knockDownHammerAndSettleLot(t, id, "Winning Floor Bidder", 575000, "M-Pesa",
                                                                       nullptr, nullptr);
          }}},
        {"solar_epc_coc_projects_",
         {industryDriver("solar_epc_coc_projects_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<EnergyVault>(db).certifySolarCocAndBillCommissioning(t, id, "COC-2026-118", "Eng. Achieng",
                                                                                 nullptr, nullptr);
          }}},
        {"studio_gear_rentals_",
         {industryDriver("studio_gear_rentals_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HospitalityVault>(db).returnStudioGearAndSettleCharges(t, id, 1, 2000, "M-Pesa", nullptr,
                                                                                   nullptr);
          }}},
        {"medical_ward_admissions_",
         {industryDriver("medical_ward_admissions_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HealthVault>(db).dischargeWardPatientAndClearBill(
                  t, id, 4, 24000, 8000, "Attending Clinician", "cash_receipt", "M-Pesa", nullptr, nullptr);
          }}},
        {"building_contractor_ipcs_",
         {industryDriver("building_contractor_ipcs_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<ConstructionVault>(db).releaseDlpRetentionAndBill(t, id, "DLP-CERT-2026", nullptr, nullptr);
          }}},
        // The clinical plans billed to two payers, each with its later step.
        {"physio_rehab_care_plans_",
         {industryDriver("physio_rehab_care_plans_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HealthVault>(db).logPhysioSessionRomProgress(t, id, "ROM +10 deg flexion", nullptr);
          }}},
        {"diagnostic_radiology_orders_",
         {industryDriver("diagnostic_radiology_orders_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HealthVault>(db).releaseRadiologistSignedReport(t, id, "Dr. A. Mwangi · KMPDC-7731",
                                                                            nullptr);
          }}},
        {"pediatric_therapy_iep_plans_",
         {industryDriver("pediatric_therapy_iep_plans_", t),
          [t](VaultDatabase& db, const QString& id) {
              return faceOf<HealthVault>(db).logPediatricIepMilestone(t, id, "Two-word phrases with prompts", nullptr);
          }}},
    };
    // An industry family is driven by its policy record's bill unless a row above says more (an
    // operation on a stored record).
    static const bool withIndustry = [&] {
        // These families get a create and no operation on a stored record. The tests that need one
        // see an empty onId and skip, or leave that part out.
        for (const QString& prefix : industryFamilies().keys())
            if (!drivers.contains(prefix))
                drivers.insert(prefix, {industryDriver(prefix, t)});
        return true;
    }();
    (void)withIndustry;
    return drivers;
}

// The first record a family driver makes, and its id.
QString firstRecord(VaultDatabase& db, const char* prefix)
{
    // The prefix must have an entry with a create, because calling an empty std::function throws.
    // An operation that answers nothing is taken as done, and the stored list shows whether a
    // record was made.
    if (!familyDrivers().value(QLatin1String(prefix)).create(db, 1).value_or(true))
        return QString();
    const QJsonArray list =
        QJsonDocument::fromJson(db.getSecret(QLatin1String(prefix) + kConformanceTenant).toUtf8()).array();
    // Called on a store where the family has no record yet, so the first in the list is the one
    // just made. The key read above has no month in it; a family keyed by month would give an
    // empty id, as would a value that is not a list.
    return list.isEmpty() ? QString() : list.at(0).toObject().value(QLatin1String("id")).toString();
}

// The family operations that run more than one writer giving a notice, each with the notice the
// user reads first.
struct NoticeCase
{
    // Becomes the name of the data row, so it has to tell the cases apart.
    const char* name;
    std::function<QString(VaultDatabase&)> setup; // the id of a record the operation works on
    // Receives the id that setup returned, or an empty text when the case has no setup; the
    // creates ignore it.
    std::function<bool(VaultDatabase&, const QString& id)> run;
    const char* notice;
};

std::function<bool(VaultDatabase&, const QString&)> creates(const char* prefix)
{
    // Keeps the pointer and not the text, so the prefix has to be a string literal or something
    // that lives as long. The driver is looked up when the case runs.
    return [prefix](VaultDatabase& db, const QString&) {
        // Here an operation that answers nothing counts as failed, unlike in make(), so this
        // serves creates that return a bool.
        return familyDrivers().value(QLatin1String(prefix)).create(db, 1).value_or(false);
    };
}
std::function<QString(VaultDatabase&)> recordOf(const char* prefix)
{
    // Defers the work in the same way: the record is made when the case's setup is called, on that
    // row's own store.
    return [prefix](VaultDatabase& db) { return firstRecord(db, prefix); };
}
std::function<bool(VaultDatabase&, const QString&)> onRecord(const char* prefix)
{
    // Looks the driver up at once, while kNoticeCases is being initialised, so familyDrivers()
    // builds its map at that point, before a test runs. kConformanceTenant, which the map copies,
    // therefore has to be defined above this table. For a prefix without an operation the result
    // is an empty function, which must not be called.
    return familyDrivers().value(QLatin1String(prefix)).onId;
}

// The expected texts carry numbers because each case has a fresh store dated March 2026, where the
// first receipt is RCP-202603-0001. The loan instalment expects JRN-0002, as its setup has already
// registered the loan. When an operation runs its writers in another order, the notice that comes
// first changes and the text here has to follow.
const NoticeCase kNoticeCases[] = {
    {"credit note that restocks", {}, creates("customer_credit_notes_"), "Inventory item saved"},
    {"kit bundle sale", recordOf("product_kit_bundles_"), onRecord("product_kit_bundles_"), "Inventory item saved"},
    {"production batch", {}, creates("production_batches_"), "Inventory item saved"},
    {"van loadout reconciled with returns",
     [](VaultDatabase& db) {
         ConsignmentLoadout l;
         l.party_name = QStringLiteral("Van 1");
         l.item_id = QStringLiteral("i1");
         // Two are loaded so that one can come back. The driver's own reconcile reports 0 returned
         // and would put nothing into stock, so this case brings its own setup and run.
         l.loaded_qty = 2;
         l.direction = QStringLiteral("outward_agent");
         // The dispatch fills in the id. When it fails, the empty id makes the reconcile fail and
         // the case with it.
         return db.dispatchConsignmentLoadout(kConformanceTenant, l, nullptr) ? l.id : QString();
     },
     [](VaultDatabase& db, const QString& id) {
         return db.reconcileConsignmentLoadout(kConformanceTenant, id, 1, 100, "Cash", nullptr);
     },
     "Inventory item saved"},
    {"stock write-off with its journal", {}, creates("stock_wastage_"), "Inventory item saved"},
    {"supplier return with its journal", {}, creates("supplier_purchase_returns_"), "Inventory item saved"},
    {"stock transfer of two lines", {},
     [](VaultDatabase& db, const QString&) {
         StockTransferRecord r;
         StockTransferItem a;
         a.item_id = QStringLiteral("i1");
         StockTransferItem b;
         b.item_id = QStringLiteral("fin");
         // Two different items mean two item writes in one operation, of which the program must
         // hear once.
         r.items = {a, b};
         // Inbound goods come into the shop, so the lines do not depend on stock; fin has none.
         r.direction = QStringLiteral("inbound");
         return db.createStockTransfer(kConformanceTenant, r, nullptr);
     },
     "Inventory item saved"},
    {"layaway plan cancelled with two lines",
     [](VaultDatabase& db) {
         LayawayRecord p;
         p.customer_name = QStringLiteral("Achieng");
         // Both lines name i1, so cancelling handles the same item twice in one operation and must
         // still give one notice.
         p.items = {conformanceLine(QStringLiteral("i1")), conformanceLine(QStringLiteral("i1"))};
         return db.createLayawayPlan(kConformanceTenant, p, 0, "Cash", "") ? p.id : QString();
     },
     [](VaultDatabase& db, const QString& id) { return db.cancelLayawayPlan(kConformanceTenant, id); },
     "Inventory item saved"},
    {"landed cost shipment", {}, creates("landed_cost_shipments_"), "Inventory item saved"},
    {"quality control inspection", recordOf("supplier_qc_lots_"), onRecord("supplier_qc_lots_"),
     "Inventory item saved"},
    {"outgrower produce intake", {}, creates("outgrower_produce_deliveries_"), "Inventory item saved"},
    {"customer trade-in", {}, creates("customer_trade_ins_"), "Inventory item saved"},
    // A hired item stays in stock: the hire's receipt, and the deposit's refund at check-in.
    {"equipment hire check-out", {}, creates("equipment_rentals_"), "Saved RCP-202603-0001"},
    {"equipment hire check-in", recordOf("equipment_rentals_"), onRecord("equipment_rentals_"),
     "Saved CRN-202603-0001"},
    {"insurance split claim", {}, creates("insurance_split_claims_"), "Saved RCP-202603-0001"},
    {"loan instalment with its interest bill", recordOf("business_loan_facilities_"),
     onRecord("business_loan_facilities_"), "Posted journal JRN-0002"},
    {"expense claim reimbursed in cash", recordOf("staff_expense_claims_"), onRecord("staff_expense_claims_"),
     "Saved EXP-202603-0001"},
    {"bank deposit with its safe drop", {}, creates("bank_deposit_slips_"), "Posted journal JRN-0001"},
    {"statutory remittance", {}, creates("statutory_remittances_"), "Saved EXP-202603-0001"},
    {"upfront retainer", {}, creates("deferred_revenue_schedules_"), "Posted journal JRN-0001"},
};

// The record numbers of the family's codes in a stored list: the top-level texts "CODE-digits".
QStringList numbersIn(const QString& stored, const FamilyDescriptor& d)
{
    // The codes are separated by spaces and go into the pattern as they stand, so they must hold
    // no characters with a meaning in regular expressions. With "AB CD" the pattern is
    // ^(AB|CD)-(\d+)$: AB-0001 matches, AB-202603-0001 does not, since nothing but digits may
    // follow the first dash.
    const QStringList codes = QString::fromLatin1(d.numberCodes).split(u' ', Qt::SkipEmptyParts);
    const QRegularExpression number(QStringLiteral("^(%1)-(\\d+)$").arg(codes.join(u'|')));
    QStringList out;
    // Goes over the values of each record and not over named fields, so it needs no knowledge of
    // where a family keeps its number. Numbers, lists and objects read as empty text and do not
    // match.
    for (const QJsonValue& v : QJsonDocument::fromJson(stored.toUtf8()).array())
        for (const QJsonValue& member : v.toObject())
            if (number.match(member.toString()).hasMatch())
                out << member.toString();
    return out;
}

qint64 counterOf(const QString& number)
{
    // Takes the part after the last dash: CRN-0012 gives 12. An empty text gives 0, which is not
    // greater than a number issued before, so a number that was not found fails the comparison.
    return number.section(u'-', -1).toLongLong();
}

// The one number the value gained.
QString newNumber(const QStringList& before, const QStringList& after)
{
    // Compares texts, so the order in the lists does not matter and neither do records that were
    // removed meanwhile.
    QStringList added;
    for (const QString& n : after)
        if (!before.contains(n))
            added << n;
    // Empty both when nothing was added and when several numbers were. A create is expected to add
    // exactly one, and the callers treat an empty text as a failure.
    return added.size() == 1 ? added.first() : QString();
}

} // namespace

// Each promise is a test with a _data() companion that lists the families, and Qt Test calls
// init() and cleanup() around each row, so no row sees another's records. Within a row the order
// is fixed: fetchFamily() sets family, driver and description, the skip conditions come next, and
// make() or onId follow. The digests come from a second connection to the file, so they show what
// was committed and not what the store holds in memory.
class TstFamilyConformance : public QObject
{
    Q_OBJECT

    std::unique_ptr<RowStore> t;
    // The drivers take the whole VaultDatabase, because they reach operations on several of its
    // faces. Valid between init() and cleanup().
    VaultDatabase& db() { return t->whole(); }

    // The row's family, its driver and its description.
    const FamilyDescriptor* family = nullptr;
    // A copy from the map, taken anew for each row by fetchFamily(); an empty function in it means
    // that the family has no such operation.
    FamilyDriver driver;
    FamilyDescription description;

    void fetchFamily()
    {
        QFETCH(QString, prefix);
        // familyOfKey() finds the family a stored key belongs to, and a bare prefix serves as such
        // a key. The comparison after it insists on the exact family, because one prefix can begin
        // another: monthly_budgets_ also begins monthly_budgets_default_.
        family = FamilyRegistry::familyOfKey(prefix);
        QVERIFY(family && QLatin1String(family->prefix) == prefix);
        // The first thing to fail for a newly registered family without a row, and the message
        // names the prefix to add.
        QVERIFY2(familyDrivers().contains(prefix), qPrintable("no conformance entry for " + prefix));
        driver = familyDrivers().value(prefix);
        // A family need not have a description. value() then gives an empty one, and the tests
        // that ask for an audit event, stamps or a guard skip the family.
        description = familyDescriptions().value(prefix);
    }
    // The family's value as one text (a family kept one entry a key gathered into one map).
    QString stored()
    {
        return family->entryKeys ? db().familyStoreText(QLatin1String(family->prefix), kConformanceTenant)
                                 : db().getSecret(familyKey(*family));
    }
    // One record made through the family's operation, which must succeed.
    void make(int n)
    {
        const std::optional<bool> done = driver.create(db(), n);
        // No answer passes here, so for operations that return nothing the check after it, that
        // something is now stored, is the one that counts.
        QVERIFY2(done.value_or(true), family->prefix);
        QVERIFY2(!stored().isEmpty(), family->prefix);
    }
    // A connection of the test's own to the row's file (for its digests and its faults), opened
    // once a row: a new connection reads the whole schema again, and so does one that another
    // connection's schema change left behind. It ends before the row's store does.
    std::unique_ptr<RawSqlite> looking;
    RawSqlite& raw()
    {
        if (!looking)
            looking = std::make_unique<RawSqlite>(t->files().dbPath());
        return *looking;
    }
    // A table's rows as the digests take them: each value as text and a line end, after `tag`.
    // A row goes to the hash as one piece, the same bytes as value by value.
    static void addRows(QCryptographicHash& hash, RawSqlite& raw, const QString& table, const QString& tag)
    {
        QString piece;
        // The order by rowid makes the digest repeatable: without it the same rows could be read
        // in another order and appear as a change.
        for (const QVariantList& row : raw.rows("SELECT * FROM \"" + table + "\" ORDER BY rowid")) {
            piece.clear();
            // The line end keeps values apart. Without it "ab" and "c" would hash like "a" and
            // "bc". NULL and an empty text both read as empty and count as equal here.
            for (const QVariant& v : row)
                piece += tag + v.toString() + u'\n';
            hash.addData(piece.toUtf8());
        }
    }
    // Every row of every table (but one), as one digest: equal digests, equal files.
    QByteArray everything(const QString& apartFrom = QString())
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // The table's name goes in front of each value, so a row that moved from one table to
        // another changes the digest as well.
        for (const QString& table : raw().tables())
            if (table != apartFrom)
                addRows(hash, raw(), table, table + u'|');
        return hash.result();
    }
    // Each table's rows as a digest of their own, by table.
    QHash<QString, QByteArray> eachTable()
    {
        // Separate digests tell which tables changed, where everything() tells only whether
        // something did. The table is the key of the map, so the values need no tag.
        QHash<QString, QByteArray> out;
        for (const QString& table : raw().tables()) {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            addRows(hash, raw(), table, QString());
            out.insert(table, hash.result());
        }
        return out;
    }

    // Shared by the _data() companions. It stands outside the private slots, so Qt Test does not
    // run it as a test of its own.
    static void builtFamilies()
    {
        QTest::addColumn<QString>("prefix");
        for (const FamilyDescriptor* d : FamilyRegistry::built())
            QTest::newRow(d->prefix) << QString::fromLatin1(d->prefix);
    }

private slots:
    // The seeding is handed to RowStore as a function. What it saves is the ground the drivers
    // stand on, so a change of these ids or quantities has to be carried through familyDrivers()
    // and kNoticeCases.
    void init()
    {
        t = std::make_unique<RowStore>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC), [](StoreFixture& s) {
            QVERIFY(s.openAs(kConformanceTenant));
            // 50 in stock at a price of 100 and a cost of 60. The drivers take one or two at a
            // time, so repeated creates do not run short.
            QVERIFY(s.store().upsertInventoryItem(makeItem(kConformanceTenant, "i1", "Flour", 50, 100, 60), false));
            // Starts with none in stock, as the product that the production batch makes.
            QVERIFY(s.store().upsertInventoryItem(makeItem(kConformanceTenant, "fin", "Bread", 0, 200, 0), false));
            Customer c;
            // The customer whose wallet the two wallet drivers top up.
            c.id = QStringLiteral("c1");
            c.tenant_id = kConformanceTenant;
            c.name = QStringLiteral("Achieng");
            QVERIFY(s.store().upsertCustomer(c, false));
        });
    }
    void cleanup()
    {
        looking.reset();
        t.reset();
    }

    // The registry names each prefix once, and no built family is also among those declared for later.
    void prefixesAreNamedOnce()
    {
        QSet<QString> seen;
        for (const FamilyDescriptor* d : FamilyRegistry::all()) {
            const QString prefix = QLatin1String(d->prefix);
            QVERIFY2(!seen.contains(prefix), d->prefix);
            seen.insert(prefix);
        }
        // Looks from the other side than fetchFamily(): there a family without a driver fails,
        // here a driver whose family is no longer on the built list.
        for (const QString& prefix : familyDrivers().keys())
            QVERIFY2(std::any_of(FamilyRegistry::built().begin(), FamilyRegistry::built().end(),
                                 [&](const FamilyDescriptor* d) { return prefix == QLatin1String(d->prefix); }),
                     qPrintable(prefix + " is driven but not built"));
    }

    // A number is issued once: not again after the record holding it is deleted and the store reopened.
    void numbersNeverRepeat_data() { builtFamilies(); }
    // Makes three records and watches the counter at the end of their numbers rise, with the
    // second record removed and the store reopened before the third is made.
    void numbersNeverRepeat()
    {
        fetchFamily();
        // numbersIn() reads the members of a list's records, so a family of another shape or
        // without codes has nothing to compare here.
        if (!family->numberCodes || family->shape != FamilyDescriptor::Shape::List || !driver.create)
            QSKIP("the family numbers no records of its own");
        const QString key = familyKey(*family);
        QStringList before = numbersIn(stored(), *family);
        make(1);
        // Found as the difference between the lists before and after the create, so the test need
        // not know which field holds the number.
        const QString first = newNumber(before, numbersIn(stored(), *family));
        QVERIFY2(!first.isEmpty(), qPrintable(stored()));
        before = numbersIn(stored(), *family);
        make(2);
        const QString second = newNumber(before, numbersIn(stored(), *family));
        QVERIFY2(counterOf(second) > counterOf(first), qPrintable(first + " then " + second));

        // The record holding the second number goes, and the store is opened afresh.
        QJsonArray kept;
        for (const QJsonValue& v : QJsonDocument::fromJson(stored().toUtf8()).array()) {
            const QJsonObject o = v.toObject();
            // Drops each record that carries the second number in one of its own fields and keeps
            // the rest in their order.
            if (std::none_of(o.begin(), o.end(), [&](const QJsonValue& m) { return m.toString() == second; }))
                kept.append(v);
        }
        // Writes the shortened list directly, since not every family has a delete. That also
        // leaves the family's counter as it was, which the third create depends on.
        QVERIFY(db().setSecret(key, QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact))));
        // Checks the test's own step: with the number still in the list, a higher third one would
        // prove nothing.
        QVERIFY(!numbersIn(stored(), *family).contains(second));
        // After reopening, the next number has to come from what the file holds and not from a
        // counter kept in memory.
        QVERIFY(t->files().reopen());
        // Read again because the list is now shorter; newNumber() has to compare with what is
        // stored at this moment.
        before = numbersIn(stored(), *family);
        make(3);
        const QString third = newNumber(before, numbersIn(stored(), *family));
        // Greater and not merely different. With 0001 kept and 0002 removed, a number taken from
        // the length or the highest entry of the list would be 0002 again.
        QVERIFY2(counterOf(third) > counterOf(second), qPrintable(second + " then " + third));
    }

    // Unreadable is not empty: the value is reported, every write refused, nothing written over it
    // and nothing else changed (but the warning the log gets once), whether the text is no JSON
    // or JSON of the wrong kind.
    void unreadableValuesAreRefusedAndKept_data() { builtFamilies(); }
    void unreadableValuesAreRefusedAndKept()
    {
        fetchFamily();
        using Shape = FamilyDescriptor::Shape;
        // Two damages for each shape: one that cannot be read as the family's value at all, and
        // one that is JSON of another kind. A map gets a list, a list gets an object, and a number
        // gets a word and then a list.
        const QStringList damages = family->shape == Shape::Number ? QStringList{"twenty", "[5]"}
            : family->shape == Shape::Map                          ? QStringList{R"({"id":"x",)", R"([{"id":"x"}])"}
                                                                   : QStringList{R"([{"id":"x",)", R"({"id":"x"})"};
        for (const QString& damage : damages) {
            QVERIFY(db().setSecret(familyKey(*family), damage));
            // familyValueUnreadable() is asked with the prefix and the tenant, which does not say
            // which month is meant, so families keyed by month go without this check. The refusals
            // below still apply to them.
            if (!family->monthKey)
                QVERIFY2(db().familyValueUnreadable(QLatin1String(family->prefix), kConformanceTenant),
                         qPrintable(damage));
            // Taken after the damage is in place, so it includes the damaged text. The audit log
            // is left out because the warning about the unreadable value goes there.
            const QByteArray before = everything(QStringLiteral("security_audit_log"));
            if (driver.create) {
                // An operation that answers nothing passes this check; for it the unchanged text
                // and digest below decide.
                const std::optional<bool> done = driver.create(db(), 1);
                QVERIFY2(!done.value_or(false), qPrintable("a write over " + damage + " answered success"));
            }
            // The id x stands in the damaged text of the lists and maps, so an operation that
            // picked readable pieces out of it would find its record. It has to refuse instead.
            if (driver.onId)
                QVERIFY2(!driver.onId(db(), QStringLiteral("x")), qPrintable("a change in " + damage + " answered success"));
            // Compares the text itself, character for character: the damaged value must not be
            // tidied, completed or emptied.
            QCOMPARE(stored(), damage);
            QVERIFY2(everything(QStringLiteral("security_audit_log")) == before, qPrintable(damage));
        }
    }

    // An operation on a stored record refuses an id that no record has, and changes nothing.
    void unknownIdsAreRefused_data() { builtFamilies(); }
    void unknownIdsAreRefused()
    {
        fetchFamily();
        if (!driver.onId)
            QSKIP("the family has no operation on a stored record");
        // One record is made first, so the refusal comes from a family that has something stored
        // and not from an empty one.
        make(1);
        // Covers all tables, the audit log among them, so a refused call must not leave even an
        // event behind.
        const QByteArray before = everything();
        QVERIFY(!driver.onId(db(), QStringLiteral("no-such-record")));
        QVERIFY(everything() == before);
    }

    // A transactions-only reset clears business activity and keeps master data.
    void resetKeepsOrClearsByClass_data() { builtFamilies(); }
    void resetKeepsOrClearsByClass()
    {
        fetchFamily();
        // The reset needs something to clear or keep. A family without a create gets an empty list
        // written directly, which is still a stored text.
        if (driver.create)
            make(1);
        else
            QVERIFY(db().setSecret(familyKey(*family), "[]"));
        QString error;
        QVERIFY2(db().resetShopData(kConformanceTenant, "transactions_only", &error), qPrintable(error));
        // One comparison serves both classes: a family marked Kept must still have its value, and
        // any other must have none left, not even an empty list.
        QCOMPARE(!stored().isEmpty(), family->reset == FamilyDescriptor::Reset::Kept);
    }

    // One operation, one transaction: a write that fails anywhere in it (the family's own value, or
    // any table its postings reach) leaves the whole file as it was, the counter included.
    void aFailedWriteChangesNothing_data() { builtFamilies(); }
    // Learns which tables the create writes, then makes each of them refuse in turn and repeats
    // the create. Nothing may differ afterwards, in whichever table the operation was stopped.
    void aFailedWriteChangesNothing()
    {
        fetchFamily();
        if (!driver.create)
            QSKIP("the family has no operation of its own that writes it");
        // The tables the operation reaches, learnt from a run after a first one (which may also
        // make what every later run finds, such as the chart of accounts).
        make(1);
        // The difference is taken between the first and second run, so a table that only the very
        // first create fills does not count as reached.
        const QHash<QString, QByteArray> beforeSecond = eachTable();
        make(2);
        const QHash<QString, QByteArray> afterSecond = eachTable();
        QStringList reached;
        // Table by table: a digest that changed means that the second create wrote there.
        for (auto it = beforeSecond.cbegin(); it != beforeSecond.cend(); ++it)
            if (afterSecond.value(it.key()) != it.value())
                reached << it.key();
        // The families' values lie in secure_kv. If it did not change, the second create stored
        // nothing new and the list of reached tables would say little; a driver whose value does
        // not vary with n fails here.
        QVERIFY(reached.contains(QStringLiteral("secure_kv")));
        for (const QString& table : std::as_const(reached)) {
            // A family kept one entry a key writes its entries' keys, not the family key.
            const QString entries = QLatin1String(family->prefix) + QStringLiteral("#rec:");
            // In secure_kv the trigger is limited to the family's own keys. The other values in
            // that table can still be written, and a failed operation has to take them back as
            // well. For the remaining tables there is no condition and each insert or update
            // fails.
            const QString when = table != QLatin1String("secure_kv") ? QString()
                : family->entryKeys ? QStringLiteral(" WHEN substr(NEW.k, 1, %1) = '%2'").arg(entries.size()).arg(entries)
                                    : QStringLiteral(" WHEN NEW.k = '%1'").arg(familyKey(*family));
            QVERIFY(raw().exec(QStringLiteral("CREATE TRIGGER fault_i BEFORE INSERT ON \"%1\"%2 BEGIN SELECT "
                                              "RAISE(ABORT, 'fault'); END;")
                                   .arg(table, when)));
            // A row that already exists may be changed by an update, which a trigger on inserts
            // would not see.
            QVERIFY(raw().exec(QStringLiteral("CREATE TRIGGER fault_u BEFORE UPDATE ON \"%1\"%2 BEGIN SELECT "
                                              "RAISE(ABORT, 'fault'); END;")
                                   .arg(table, when)));
            // Taken for each table anew, right before the attempt, so a trace left by one round
            // cannot hide in the next.
            const QByteArray before = everything();
            // New in each round, so the count below belongs to this attempt alone.
            QSignalSpy changed(&db(), &VaultCore::dataChanged);
            // n stays 3 for each table, because a failed attempt must leave no third record; the
            // next round begins from the same two.
            const std::optional<bool> done = driver.create(db(), 3);
            QVERIFY2(!done.value_or(false), qPrintable("a failed write in " + table + " was reported as done"));
            QVERIFY2(everything() == before, qPrintable("a failed write in " + table + " left changes behind"));
            QCOMPARE(changed.count(), 0);
            // Both go before the next table's turn. The names are used again, and a trigger left
            // in place would stop the operation earlier than the table under test.
            QVERIFY(raw().exec("DROP TRIGGER fault_i;") && raw().exec("DROP TRIGGER fault_u;"));
        }
    }

    // A create whose description names an audit event writes it, after its step and in its commit:
    // the newest event of the tenant, of that type, naming the number the record was given.
    void createsWriteTheirAuditEvent_data() { builtFamilies(); }
    void createsWriteTheirAuditEvent()
    {
        fetchFamily();
        // Families without a declared event are left out here; whether they write one is not this
        // test's concern.
        if (description.auditType.isEmpty())
            QSKIP("the family's description names no audit event");
        const QStringList before = numbersIn(stored(), *family);
        make(1);
        const QString number = newNumber(before, numbersIn(stored(), *family));
        // Asks for one event, the newest, so the family's event has to be the last that the
        // operation writes. Events of other writers in the same operation must come before it.
        const QList<SecurityAuditEvent> newest = db().getSecurityAuditLog(kConformanceTenant, 1);
        QVERIFY2(!newest.isEmpty(), "no audit event");
        QCOMPARE(newest.first().event_type, description.auditType);
        // The summary has to name the number, so a family that declares an audit event must also
        // number its records; without a number this fails.
        QVERIFY2(!number.isEmpty() && newest.first().summary.contains(number),
                 qPrintable(newest.first().summary + " does not name " + number));
    }

    // A create fills the currency and the creation time of the record it adds (each one its record
    // has), whatever its own step does.
    void createsStampTheirRecords_data() { builtFamilies(); }
    void createsStampTheirRecords()
    {
        fetchFamily();
        // The stamps are read from the members of a list's records, so families of another shape
        // are left out.
        if (description.stampedKeys.isEmpty() || family->shape != FamilyDescriptor::Shape::List)
            QSKIP("the family's records are stamped with neither a currency nor a creation time");
        QSet<QString> before;
        // The ids already present, so that the loop after the create can tell the new records from
        // older ones.
        for (const QJsonValue& v : QJsonDocument::fromJson(stored().toUtf8()).array())
            before.insert(v.toObject().value(QLatin1String("id")).toString());
        make(1);
        int added = 0;
        for (const QJsonValue& v : QJsonDocument::fromJson(stored().toUtf8()).array()) {
            const QJsonObject o = v.toObject();
            if (before.contains(o.value(QLatin1String("id")).toString()))
                continue;
            ++added;
            // A missing field and a blank one both read as empty text, so either fails, and the
            // message prints the whole record.
            for (const QString& key : description.stampedKeys)
                QVERIFY2(!o.value(key).toString().trimmed().isEmpty(),
                         qPrintable(key + " left blank in " + QString::fromUtf8(QJsonDocument(o).toJson())));
        }
        // Without this count a create that added nothing would pass, as the loop above would have
        // found no record to check.
        QVERIFY2(added > 0, "the create added no record");
    }

    // A change of a stored record in the state the description's guard names is refused, and
    // changes nothing.
    void changesRefuseTheGuardedState_data() { builtFamilies(); }
    void changesRefuseTheGuardedState()
    {
        fetchFamily();
        // Both halves are needed: a guard to break and an operation that could break it.
        if (!description.intoGuardedState || !driver.onId)
            QSKIP("the family's description guards no state of a stored record");
        // Uses firstRecord() and not make(), because the test needs the record's id. The store is
        // fresh, so that record is the only one of the family.
        const QString id = firstRecord(db(), family->prefix);
        QVERIFY2(!id.isEmpty(), qPrintable(stored()));
        // Answers false when the guard names no field or the id is not in the list, which ends the
        // test here and not at a refusal that means nothing.
        QVERIFY(description.intoGuardedState(db(), id));
        // Taken after the record was put into its state, so that this change does not count as the
        // operation's.
        const QByteArray before = everything();
        // The id is a real one, so the guarded state is left as the reason for the refusal. That
        // holds as long as the driver passes values the operation would otherwise accept.
        QVERIFY2(!driver.onId(db(), id), "a change of a record in the guarded state answered success");
        QVERIFY2(everything() == before, "a refused change of a guarded record left changes behind");
    }

    // An operation tells the program once: one dataChanged (none for a family that keeps work in
    // progress) and at most one commit notice, whatever writers it ran.
    void oneCommitNotice_data() { builtFamilies(); }
    void oneCommitNotice()
    {
        fetchFamily();
        if (!driver.create)
            QSKIP("the family has no operation of its own that writes it");
        // Attached after init() has seeded the store, so the items and the customer saved there
        // are not counted.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QSignalSpy committed(&db(), &VaultCore::vaultCommitted);
        make(1);
        // A quiet family keeps work in progress and must send no dataChanged at all; the others
        // must send exactly one, not one for each writer.
        QCOMPARE(changed.count(), family->quiet ? 0 : 1);
        // An upper limit: a create that gives no notice passes too. The exact text and count are
        // checked in oneNoticePerOperation() for the operations listed there.
        QVERIFY2(committed.count() <= 1, qPrintable(QString::number(committed.count()) + " notices"));
    }


    // A family operation that runs several writers which each give a notice (an item saved, a
    // journal posted, a document saved, a drawer movement recorded) still tells the program once,
    // after its commit: one dataChanged and one vaultCommitted, with the notice its writers gave
    // first.
    void oneNoticePerOperation_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("notice");
        // The row carries the place in kNoticeCases and the expected text; the test takes the
        // case's functions from the table by that place. A failing row shows up under the case's
        // name.
        for (int i = 0; i < int(std::size(kNoticeCases)); ++i)
            QTest::newRow(kNoticeCases[i].name) << i << QString::fromUtf8(kNoticeCases[i].notice);
    }
    void oneNoticePerOperation()
    {
        QFETCH(int, operation);
        QFETCH(QString, notice);
        const NoticeCase& c = kNoticeCases[operation];
        // Runs before the spies exist, so the notices of making the record are not mixed with
        // those of the operation under test. A case without a setup gets an empty id.
        const QString id = c.setup ? c.setup(db()) : QString();
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QSignalSpy committed(&db(), &VaultCore::vaultCommitted);
        // The operation has to succeed, since a refused one would give no notice and say nothing
        // about how several are joined.
        QVERIFY(c.run(db(), id));
        QCOMPARE(changed.count(), 1);
        QStringList notices;
        // The first argument of vaultCommitted is the notice's text. Each signal is collected, so
        // a second notice would be seen as well.
        for (const QList<QVariant>& args : std::as_const(committed))
            notices << args.at(0).toString();
        // Comparing whole lists checks two things at once: that there was one notice, and that its
        // text is the one given by the writer that ran first.
        QCOMPARE(notices, QStringList{notice});
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFamilyConformance)
#include "tst_familyconformance.moc"
