#pragma once
#include <QImage>
#include <QString>
#include <filesystem>
#include <string>

#include "app/commissioning_report.h"

class QPagedPaintDevice;

namespace cs {

// The report laid out on A4 landscape pages (tables, then the data map picture where one is given), on a
// PDF writer or a printer. Needs a QGuiApplication for its fonts.
void Paint_Report(const CommissioningReport& report, QPagedPaintDevice& device, const QImage& dataMap = {});

// The report as PDF bytes; written to a file atomically by Write_Report_Pdf (UserError naming the file).
std::string Report_Pdf_Bytes(const CommissioningReport& report, const QImage& dataMap = {});
void Write_Report_Pdf(const CommissioningReport& report, const std::filesystem::path& file, const QImage& dataMap = {});

// The picture of the data map of the state's variable table, as the report shows it. Throws UserError when
// the table's file is not well-formed.
QImage Report_Data_Map(const SharedState& state);

// The local date and time a report is dated with, "2026-12-13 04:55".
std::string Report_Date_Now();

}  // namespace cs
