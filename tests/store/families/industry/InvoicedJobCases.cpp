#include "InvoicedJobCases.h"

#include "moc_InvoicedJobCases.cpp"

#include "store/VaultDatabase.h"
