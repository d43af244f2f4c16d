#include "ReceiptedServiceJobCases.h"

#include "moc_ReceiptedServiceJobCases.cpp"

#include "store/VaultDatabase.h"
