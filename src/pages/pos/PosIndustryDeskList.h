#pragma once
// The industry desks of the sale screen still to come, a row each: the page's opener, what it
// checks before it opens (Store: a store; Open: a store that is open), the key of the
// business-module shortcut that launches it (nullptr: none) and the title of its dialog. Each is a
// stand-in that records its call and opens a dialog naming the desk, changing nothing. The rows
// are the STAND_IN rows of PosDeskList.h; a desk that is built leaves this list for a row of its
// own there.

// clang-format off
#define ZUVENIKA_POS_INDUSTRY_DESKS(STAND_IN) \
    STAND_IN(openFiberOpticOspDialog, Store, nullptr, "Underground Fiber-Optic Trenching, Splicing & OTDR Loss Gate (<=0.35 dB/km) (FBR-OSP)") \
    STAND_IN(openIvfFertilityLabDialog, Store, nullptr, "Fertility & IVF Embryology Lab Cycle & Double-Witness Gate (IVF-CLN)") \
    STAND_IN(openHvTransformerOilDialog, Store, nullptr, "High-Voltage Substation Transformer Oil & BDV Gate (>=60 kV) (TRF-HVT)") \
    STAND_IN(openPathologyPcrLabDialog, Store, nullptr, "Private Blood Bank, Pathology & Molecular PCR ISO-15189 Gate (PCR-LAB)") \
    STAND_IN(openHeavyCraneHireDialog, Store, nullptr, "Industrial Heavy Crane Hire & DOSH Lifting-Gear Gate (CRN-LFT)") \
    STAND_IN(openCyberSocPentestDialog, Store, nullptr, "Managed Cybersecurity SOC, Pentest & Red-Team Remediation Gate (CYB-SOC)") \
    STAND_IN(openWindTurbineMaintenanceDialog, Store, nullptr, "Utility Wind Turbine Blade & GWO Torque-Calibration Gate (WND-TRB)")
// clang-format on
