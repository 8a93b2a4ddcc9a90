// "Report…": the commissioning report of the open configuration.
#include <QPrintDialog>
#include <QPrinter>
#include <ctime>

#include "app/app_texts.h"
#include "app/commissioning_report.h"
#include "app/main_window.h"
#include "app/report_pdf.h"
#include "foundation/path_text.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/file_dialogs.h"
#include "foundation/qt/qt_text.h"
#include "foundation/user_error.h"

namespace cs {

// Only a PDF path the user chose starts the work. Building the report, rendering the data map and
// writing the PDF share one try, so a UserError from any of them is shown and ends here, before
// printing is offered.
void TFMontavoreFirmWare::Write_Report() {
    // For a configuration named Line3 this proposes Line3_report.pdf inside its own folder.
    const std::filesystem::path suggested = state_.Project_Path / Path_From_Utf8(state_.Project_Name + "_report.pdf");
    const QString path = Dialogs::Choose_Save_File(this, Text(state_, 1188), Q(suggested), Text(state_, 2033));
    if (path.isEmpty()) return;
    CommissioningReport report;
    QImage dataMap;
    try {
        report = Build_Commissioning_Report(state_, Report_Date_Now(),
                                            Tls_Certificate_Inspector(state_.Text_Table, std::time(nullptr)));
        dataMap = Report_Data_Map(state_);
        Write_Report_Pdf(report, Path_From_QString(path), dataMap);
    } catch (const UserError& error) {
        Dialogs::Show_Error(this, error);
        return;
    }
    // Printing uses the same report and picture that went into the file.
    if (!Dialogs::Ask(this, Text(state_, kTextPrintReport))) return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) Paint_Report(report, printer, dataMap);
}

}  // namespace cs
