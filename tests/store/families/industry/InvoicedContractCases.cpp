#include "InvoicedContractCases.h"

#include "moc_InvoicedContractCases.cpp"
