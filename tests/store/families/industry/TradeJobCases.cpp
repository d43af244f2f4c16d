#include "TradeJobCases.h"

#include "moc_TradeJobCases.cpp"
