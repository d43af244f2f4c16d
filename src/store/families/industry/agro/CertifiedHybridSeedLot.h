#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// Hybrid seed by the packet (at least one) plus dressing and the tags, once germination is at
// least 85.0 % and the lot tag is given.
#define ZUVENIKA_CERTIFIED_HYBRID_SEED_LOT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, seed_lot_number) \
    F(Text, agro_dealer_or_coop_buyer) \
    F(Text, hybrid_variety_and_pack_spec, "H614D Highland Maize Hybrid · 2kg Dressed Bags") \
    F(Whole, packets_dispatched, 2500) \
    F(Number, price_per_packet, 560) \
    F(Number, seed_dressing_and_kephis_tag_fee, 80000) \
    F(Number, germination_rate_percent, 92.5) \
    F(Text, kephis_lot_cert_tag_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "kephis_germination_passed_dispatched")
ZUVENIKA_INDUSTRY_RECORD(CertifiedHybridSeedLot, certifiedHybridSeedLotFromJson, certifiedHybridSeedLotToJson,
                         ZUVENIKA_CERTIFIED_HYBRID_SEED_LOT, kCertifiedHybridSeedLots, certifiedHybridSeedLots,
                         kSeedLotPolicy);

} // namespace zuvenika
