#pragma once
// The industry registers of the documents page still to come, a row each: the page's opener, what
// it checks before it opens (Store: a store; Open: a store that is open), the key of the
// business-module shortcut that launches it (nullptr: none) and the title of its dialog. Each is a
// stand-in that records its call and opens a dialog naming the register, changing nothing. The
// rows are STAND_IN rows of DocumentsRegisterList.h; a register that is built leaves this list for
// a row of its own there.

// clang-format off
#define ZUVENIKA_DOCUMENTS_INDUSTRY_REGISTERS(STAND_IN) \
// clang-format on
