#pragma once

#include <QPrinter>

// The printer that Print configures through the print dialog and prints on.
class PrinterService {
public:
    virtual ~PrinterService() = default;
    virtual QPrinter &printer() = 0;
};
