/*
 * Creates the printer on the first call and returns that same printer on every later call.
 */
#include "platform/QtPrinterService.h"

QPrinter &QtPrinterService::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>();
    return *printer_;
}
