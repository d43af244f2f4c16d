// The texts of the built-in user guide. Each chapter's picture is a screenshot of the page it
// describes, taken by the program's help-image capture mode and built into the :/help/ resources.
#include "dialogs/HelpManualChapters.h"

#include <array>

namespace zuvenika {

namespace {

// Builds the whole guide inside the function the first time it is called and hands out the same
// array ever after. A static local is constructed once, even when several threads make the first
// call together, and it is ready whenever the call comes, so code running during start-up cannot
// meet an array that is not built yet. HelpManualChapters::chapter() is the way in from outside,
// because the unnamed namespace keeps this function private to the file; no bounds are checked
// here, that is left to chapter().
const std::array<HelpManualChapter, HelpManualChapters::kCount>& allChapters()
{
    // The outer braces belong to std::array and the inner ones to the plain array it holds. Each
    // entry fills HelpManualChapter by position: title, picture name, paragraphs. Title and
    // picture name are both QString, so swapping them still compiles and shows the file name as
    // the heading. An entry beyond kCount does not compile, but one too few does and leaves an
    // empty chapter at the end, so change kCount together with the entries. The numbers in the
    // titles are typed by hand: index 0 carries "1.", index 9 carries "10.", and a chapter
    // inserted between them shifts every later index that a caller passes.
    static const std::array<HelpManualChapter, HelpManualChapters::kCount> chapters = {{
        {QStringLiteral("1. Getting Started & Navigation"),
         QStringLiteral("01_getting_started.png"),
         {QStringLiteral("Zuvenika Rovez keeps your whole business in one encrypted workspace on this computer. "
                         "Everything you enter is saved at once; the Saved notice at the top of the window "
                         "confirms each change."),
          QStringLiteral("The sidebar on the left leads to every page: Overview, Point of Sale, Products & "
                         "Stock, Documents & LPOs and the Industry Hub under DAILY SALES; Accounting, "
                         "Customers, Team & Payroll, Reports and Analytics under MANAGEMENT; Devices, Cloud & "
                         "Backups and Settings under WORKSPACE. Pages your role may not use are not shown."),
          QStringLiteral("The top bar shows the page you are on, your shift, the phone pairing, the cloud "
                         "status and New Sale. The first-launch wizard sets up your business profile, country "
                         "and currency; you can run it again from Settings."),
          QStringLiteral("Shortcuts: Ctrl+1 to Ctrl+8 open the main pages, Ctrl+K searches every feature, "
                         "Ctrl+D switches between light and dark mode and F1 opens this guide.")}},
        {QStringLiteral("2. Point of Sale & Checkout"),
         QStringLiteral("02_pos_checkout.png"),
         {QStringLiteral("Press F2 (or New Sale) to open the sale screen. Search the catalogue by name, SKU or "
                         "barcode, or scan: a scanned code adds its item to the cart, weighing-scale labels "
                         "add their weight or price, and serial numbers find their unit."),
          QStringLiteral("Change a line's quantity or discount in the cart; the totals, tax and loyalty "
                         "points update as you go. Pick or type the customer to give their prices and points."),
          QStringLiteral("F9 (Complete Sale) takes the payment: cash with quick notes and the change due, "
                         "M-Pesa by prompt or code, card, split tender, the customer's wallet, or credit "
                         "within the customer's limit. The sale updates stock, serials and loyalty in one "
                         "step and prints the receipt when printing is set up."),
          QStringLiteral("F3 puts the keyboard on the cart: + and - count the current line up and down, the "
                         "arrow keys move between lines, Enter opens the line's quantity calculator and "
                         "Delete removes the line."),
          QStringLiteral("Each payment method shows its key: Alt+1 cash, Alt+2 M-Pesa STK, Alt+3 M-Pesa "
                         "manual, Alt+4 card, Alt+5 bank, Alt+6 credit, Alt+7 wallet, Alt+8 split tender. "
                         "Choose the method by its key, then F9 takes the payment."),
          QStringLiteral("F4 holds the cart for later and F6 opens tables and kitchen tickets; returns, "
                         "layaway, job cards and deliveries are on the counter desks of the same page.")}},
        {QStringLiteral("3. M-Pesa STK & M-Pesa Manual"),
         QStringLiteral("03_mpesa_payments.png"),
         {QStringLiteral("Connect M-Pesa in Settings, under payments and messaging: Paystack, Safaricom "
                         "Daraja or the managed gateway of your cloud account. Verify the keys before use; the "
                         "check tells you whether the connection works."),
          QStringLiteral("M-Pesa prompt (STK push): enter the customer's phone number at checkout; the "
                         "customer confirms on the phone and the sale completes when the payment is "
                         "confirmed."),
          QStringLiteral("M-Pesa manual: the customer pays to your till or paybill and you type the M-Pesa "
                         "confirmation code, which is kept with the sale."),
          QStringLiteral("Invoices and other documents can be paid by M-Pesa from the documents page in the "
                         "same two ways.")}},
        {QStringLiteral("4. Inventory & Manufacturing"),
         QStringLiteral("04_inventory_manufacturing.png"),
         {QStringLiteral("Products & Stock lists every item with its stock, prices and alerts. Add or edit "
                         "an item with its SKU, barcode, unit, retail, wholesale and cost prices, tax, "
                         "picture, variants, batches and expiry dates, and serial tracking with warranty."),
          QStringLiteral("Restock and stock adjustments keep a record of every movement. Stock takes, "
                         "transfers, break-bulk, wastage and supplier returns are in the page's tools."),
          QStringLiteral("Recipes (bills of materials) and production batches (Ctrl+M) turn raw materials "
                         "into finished goods at their true cost."),
          QStringLiteral("Import and export the catalogue as Excel or CSV, and print barcode labels and shelf "
                         "tags from the label studio.")}},
        {QStringLiteral("5. Documents & Invoicing"),
         QStringLiteral("05_documents_invoicing.png"),
         {QStringLiteral("Documents & LPOs (Ctrl+2) raises invoices, pro-formas, receipts, quotations, "
                         "purchase orders, delivery notes, goods-received notes, credit and debit notes and "
                         "statements. Each gets its own number."),
          QStringLiteral("Convert a quotation into an invoice or a purchase order into a bill, record "
                         "payments as they come in, and receive goods against an order."),
          QStringLiteral("Print a document, save it as PDF or share it by e-mail, SMS or WhatsApp. Where "
                         "fiscal signing is set up, documents are signed with the tax authority.")}},
        {QStringLiteral("6. Accounting & Reports"),
         QStringLiteral("06_accounting_reports.png"),
         {QStringLiteral("Accounting & Bills (Ctrl+5) keeps the chart of accounts, journals, supplier bills "
                         "and payments, vendors and bank and M-Pesa reconciliation. Books from QuickBooks or "
                         "a spreadsheet can be imported there."),
          QStringLiteral("Reports Center (F7) prints and exports typeset reports: X, Y and Z register "
                         "readings, sales and tax journals, profit and loss, stock valuation, attendance and "
                         "payroll. Seal the day with the Z report at closing."),
          QStringLiteral("Analytics & FX (Ctrl+6) shows trends, margins and exchange rates.")}},
        {QStringLiteral("7. Customers, CRM & SMS"),
         QStringLiteral("07_customers_crm_sms.png"),
         {QStringLiteral("Customers (Ctrl+3) keeps each customer's contacts, credit limit, debt, loyalty "
                         "points, wallet and membership. Statements show what a customer owes and has paid."),
          QStringLiteral("Send reminders and campaigns by SMS, WhatsApp or e-mail once a channel is set up "
                         "in Settings, and record feedback with its replies."),
          QStringLiteral("Credit notes and wallet top-ups are kept with the customer and used at the "
                         "counter.")}},
        {QStringLiteral("8. Team, Roles & Payroll"),
         QStringLiteral("08_team_rbac_payroll.png"),
         {QStringLiteral("Team & Payroll (Ctrl+7) keeps your staff, their roles and departments, sign-in PINs, "
                         "shifts, tasks and leave. Each role decides which pages and actions its holders may "
                         "use: hidden, view only or full access."),
          QStringLiteral("Staff clock in at the start of their shift; the opening float and the shift's Y "
                         "report go with it. Switch the person at the counter from the user dock without "
                         "signing out."),
          QStringLiteral("Payroll records each month's pay with the statutory deductions. The card studio "
                         "designs staff ID cards, event badges and business cards with a QR code of the card "
                         "serial, and the verifier checks a scanned card.")}},
        {QStringLiteral("9. Hardware, Sync & IoT"),
         QStringLiteral("09_hardware_sync_iot.png"),
         {QStringLiteral("Set up receipt printers, the cash drawer, scanners and scales in Settings, under "
                         "hardware. Network, USB, serial and system printers are supported; a test print "
                         "confirms the choice."),
          QStringLiteral("With a cloud account your changes are synchronised in the background; the Cloud "
                         "Sync button shows whether everything has been sent. Working offline loses nothing: "
                         "changes wait and go out when the connection returns."),
          QStringLiteral("Devices & IoT (Ctrl+8) pairs phones, displays and other terminals on your local "
                         "network, and shows cameras, sensors and the customer display.")}},
        {QStringLiteral("10. Security, Backups, Reset & Shortcuts"),
         QStringLiteral("10_security_backup_reset.png"),
         {QStringLiteral("Set a screen-lock PIN in Settings, under security; the screen locks after the "
                         "minutes you choose without input, and Ctrl+L locks it at once."),
          QStringLiteral("Cloud & Backups (Ctrl+B) writes encrypted backup files on demand and on a schedule, "
                         "to a safe folder or the cloud, and restores them. Keep the backup passphrase "
                         "somewhere safe: without it a backup cannot be opened."),
          QStringLiteral("Reset Shop Data starts the business afresh; only the owner may do it, after typing "
                         "RESET and the account password. Make a backup first."),
          QStringLiteral("Shortcuts: F1 guide, F2 point of sale, F3 the cart, F4 hold cart, F6 tables, F7 reports, F9 "
                         "complete sale, Alt+1 to Alt+8 payment methods, Ctrl+K quick launch, Ctrl+L lock, Ctrl+D dark mode, Ctrl+, "
                         "settings, Ctrl+1 to Ctrl+8 pages.")}},
    }};
    // The reference stays good until the static objects are destroyed at program exit, so callers
    // may keep it, or a reference to one chapter in it, without copying any text. The array is
    // const and nothing changes it after construction, which is why later readers need no lock.
    // Returning it by value would copy ten chapters on every call and would leave chapter()
    // handing out a reference into a temporary that is already gone.
    return chapters;
}

} // namespace

const HelpManualChapter& HelpManualChapters::chapter(int index)
{
    // The ampersand matters. A plain auto would copy the array into this function, and the
    // reference returned on the next line would then point into a local that is destroyed as the
    // function ends. Bound as a reference, it is only a short name for the static array, and the
    // first call through here is also the one that builds it.
    const auto& chapters = allChapters();
    // The range is tested before the index is converted, because operator[] does no checking and
    // size_t has no negative values: -1 would turn into the largest size_t and read far outside
    // the array. Testing index >= 0 first, while it is still an int, stops that. Both branches
    // name an element of the same const array, so the conditional yields the element itself and
    // not a temporary copy, which is what makes it right to return by reference. The fallback
    // chapters[0] relies on kCount being at least 1.
    return index >= 0 && index < kCount ? chapters[size_t(index)] : chapters[0];
}

} // namespace zuvenika
