#pragma once

#include "store/frame/FamilyDescriptor.h"

#include <QString>

#include <vector>

namespace zuvenika {

// Every record family the store keeps, built or still to be built, by its key prefix and reset
// class. The shop reset and the backup read their lists of keys from here, so a family declared
// once is treated alike everywhere.
class FamilyRegistry
{
public:
    // The families built on the frame, described in full.
    static const FamilyDescriptor promoVoucherRules;
    static const FamilyDescriptor customerWallets;
    static const FamilyDescriptor customerWalletLedger;
    static const FamilyDescriptor customerMemberships;
    static const FamilyDescriptor productKitBundles;
    static const FamilyDescriptor customerCreditNotes;
    static const FamilyDescriptor productionBatches;
    static const FamilyDescriptor consignmentLoadouts;
    static const FamilyDescriptor stockWastage;
    static const FamilyDescriptor supplierPurchaseReturns; // also appended by quality control
    static const FamilyDescriptor itemBinLocations;        // also written and read by the item saves
    static const FamilyDescriptor cashDrawerMovements;     // also recorded by the families that move drawer cash
    static const FamilyDescriptor equipmentRentals;
    static const FamilyDescriptor projectContracts;
    static const FamilyDescriptor insuranceSplitClaims;
    static const FamilyDescriptor amcServiceContracts;
    static const FamilyDescriptor utilitySubMeters;
    static const FamilyDescriptor layawayPlans;
    static const FamilyDescriptor serviceJobCards; // also read by the badges and the display boards
    static const FamilyDescriptor warehouseLocations;
    // Quantities per location, kept parsed in a form of its own: read and written only through
    // LocationStock, never a FamilyMap. Also keeps the counter of the location transfers.
    static const FamilyDescriptor warehouseStock;
    static const FamilyDescriptor landedCostShipments;
    static const FamilyDescriptor supplierQcLots;
    static const FamilyDescriptor outgrowerProduceDeliveries;
    static const FamilyDescriptor customerTradeIns;
    static const FamilyDescriptor stockTransfers;
    static const FamilyDescriptor postDatedCheques;
    static const FamilyDescriptor recurringSchedules;
    static const FamilyDescriptor payrollStatutoryMeta;
    static const FamilyDescriptor staffAdvances;
    static const FamilyDescriptor fixedAssets;
    static const FamilyDescriptor monthlyBudgets;        // one map a month: prefix, tenant, "_" and "yyyy-MM"
    static const FamilyDescriptor monthlyBudgetsDefault; // the standing budget of every month
    static const FamilyDescriptor foreignVendorBills;
    static const FamilyDescriptor supplierRfqs;
    static const FamilyDescriptor externalOutworkOrders;
    static const FamilyDescriptor fleetVehicleLogs;
    static const FamilyDescriptor externalReferralPayouts;
    static const FamilyDescriptor staffSalesQuotas;
    static const FamilyDescriptor businessLoanFacilities; // also written by the loan operations
    static const FamilyDescriptor deliveryDispatches;   // these three are also counted by the badges
    static const FamilyDescriptor returnableContainers;
    static const FamilyDescriptor serviceAppointments; // also completed by the sale that bills a booking
    static const FamilyDescriptor pettyCashVouchers;
    static const FamilyDescriptor pettyCashCeiling;
    static const FamilyDescriptor pettyCashBalance;
    static const FamilyDescriptor staffExpenseClaims;
    static const FamilyDescriptor bankDepositSlips;
    static const FamilyDescriptor statutoryRemittances;
    static const FamilyDescriptor shiftCashCounts;
    static const FamilyDescriptor deferredRevenueSchedules;

    static const std::vector<const FamilyDescriptor*>& all();
    // The family whose prefix begins the key (the longest such prefix), or null.
    static const FamilyDescriptor* familyOfKey(const QString& key);
    // Whether a transactions-only reset keeps the key: it belongs to a master-data family.
    static bool keptByTransactionsReset(const QString& key);
};

} // namespace zuvenika
