#pragma once

#include "platform/PrinterService.h"

#include <memory>

// One system printer for the whole run, made on first use so that start-up
// does not wait for the print system.
class QtPrinterService : public PrinterService
{
public:
    QPrinter &printer() override;

private:
    std::unique_ptr<QPrinter> printer_;
};
