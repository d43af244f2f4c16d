#include "InvoicedContractCases.h"

#include "moc_InvoicedContractCases.cpp"

#include "store/VaultDatabase.h"
