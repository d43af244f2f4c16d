#include "TradeJobCases.h"

#include "moc_TradeJobCases.cpp"

#include "store/VaultDatabase.h"
