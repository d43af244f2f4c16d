#include "ReceiptedServiceJobCases.h"

#include "moc_ReceiptedServiceJobCases.cpp"
