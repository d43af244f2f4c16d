#pragma once
// The registers the documents page opens, a row each: the page's opener, what it runs and the key
// of the business-module shortcut that launches it (nullptr: the page's own menus open it).
// DocumentsPage declares one opener a row, DocumentsPageRegisters.cpp defines them and the
// window's shortcut table takes the keyed rows, all from these rows.
// - REGISTER(opener, description, key): a register as data, run with runRecordRegister;
// - CLASS(opener, Dialog, key): a register of its own class, run with Dialog::run(store, page);
// - OWN(opener, key): an opener written by hand (a register handed what the page adds);
// - STAND_IN(opener, guard, key, title): a register still to come, a stand-in naming it that
//   records its call and changes nothing (Store: it opens with a store; Open: with an open one); the
//   industry registers to come are the rows of DocumentsIndustryRegisterList.h.

#include "pages/documents/DocumentsIndustryRegisterList.h"

#define ZUVENIKA_DOCUMENTS_REGISTERS(REGISTER, CLASS, OWN, STAND_IN) \
    REGISTER(openRecurringInvoicesDialog, kRecurringInvoicesRegister, "recurring_billing") \
    REGISTER(openProjectContractsDialog, kProjectContractsRegister, "project_billing") \
    REGISTER(openSupplierRfqMatrixDialog, kSupplierRfqMatrixRegister, nullptr) \
    REGISTER(openQuarryMiningBlastDialog, kQuarryBlastRegister, nullptr) \
    REGISTER(openUtilitySubMetersDialog, kMeteredUtilityDesk, "sub_meters") \
    REGISTER(openStatutoryFiscalQueueDialog, kFiscalQueueDesk, nullptr) \
    REGISTER(openClearingDemurrageJobsDialog, kClearingJobsDesk, nullptr) \
    REGISTER(openSecurityGuardPostsDialog, kGuardPostsDesk, nullptr) \
    REGISTER(openTenderBondGuaranteesDialog, kTenderBondDesk, "tenders_bonds") \
    REGISTER(openPropertyRentRollDialog, kRentRollDesk, "rent_roll") \
    REGISTER(openFranchiseRoyaltyDeskDialog, kFranchiseRoyaltyDesk, nullptr) \
    REGISTER(openIspFiberSubscribersDialog, kFiberSubscribersDesk, nullptr) \
    ZUVENIKA_DOCUMENTS_INDUSTRY_REGISTERS(STAND_IN)
