#include "InvoicedJobCases.h"

#include "moc_InvoicedJobCases.cpp"
