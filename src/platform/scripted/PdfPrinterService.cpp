/*
 * Points the printer at a PDF file: the path given, or printed.pdf inside the service's own
 * temporary folder.
 */
#include "platform/scripted/PdfPrinterService.h"

PdfPrinterService::PdfPrinterService() : PdfPrinterService(QString()) {}

PdfPrinterService::PdfPrinterService(const QString &pdfPath)
{
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(pdfPath.isEmpty() ? dir_.filePath(QStringLiteral("printed.pdf"))
                                                 : pdfPath);
}
