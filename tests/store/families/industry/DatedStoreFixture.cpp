#include "DatedStoreFixture.h"

#include "moc_DatedStoreFixture.cpp"

#include "store/VaultDatabase.h"
