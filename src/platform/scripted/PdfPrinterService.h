#pragma once

#include "platform/PrinterService.h"

#include <QTemporaryDir>

// A printer that writes a PDF file, by default into a temporary folder of its
// own that is removed with it.
class PdfPrinterService : public PrinterService
{
public:
    PdfPrinterService();
    explicit PdfPrinterService(const QString &pdfPath);

    QPrinter &printer() override { return printer_; }
    QString pdfPath() const { return printer_.outputFileName(); }

private:
    QTemporaryDir dir_;
    QPrinter printer_;
};
