/*
 * Turns a CommissioningReport into HTML, lets a QTextDocument lay it out on A4 landscape pages and
 * paints it on a paged device: either a PDF writer filling a memory buffer or a printer.
 * Report_Html writes the heading table and then each section as captioned fields, a bordered table
 * or the data map picture. The picture reaches the document as a resource under kDataMapUrl, which
 * the HTML names. Write_Report_Pdf passes the buffer's bytes to Write_File_Atomically, while
 * Report_Data_Map and Report_Date_Now supply the picture and date that callers pass to the report.
 */
#include "app/report_pdf.h"

#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include "foundation/atomic_file.h"
#include "image/data_map_rows.h"
#include "tables/data_map_picture.h"

namespace cs {
namespace {

// Escapes markup first, then turns each line break into <br>. "\r\n" is replaced before "\n" so it
// yields one break and no stray carriage return; "a<b\r\nc" becomes "a&lt;b<br>c".
QString Html(const std::string& text) {
    return QString::fromStdString(text)
        .toHtmlEscaped()
        .replace(QStringLiteral("\r\n"), QStringLiteral("<br>"))
        .replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// The same key is used by Paint_Report's addResource and by Report_Html's img tag; if they differ,
// the picture is not found.
const QString kDataMapUrl = QStringLiteral("report://data-map");

QString Fields_Html(const std::vector<std::pair<std::string, std::string>>& fields) {
    QString html = QStringLiteral("<table cellspacing='0' cellpadding='2'>");
    for (const auto& [caption, value] : fields) {
        const bool heading = value.empty() && !caption.starts_with(' ');
        html += heading ? QStringLiteral("<tr><td colspan='2'><b>%1</b></td></tr>").arg(Html(caption))
                        : QStringLiteral("<tr><td width='260'>&nbsp;&nbsp;&nbsp;%1</td><td>%2</td></tr>")
                              .arg(Html(caption.substr(caption.find_first_not_of(' '))), Html(value));
    }
    return html + QStringLiteral("</table>");
}

QString Table_Html(const ReportTable& table) {
    QString html = QStringLiteral("<table border='1' cellspacing='0' cellpadding='3' width='100%'><tr>");
    for (const std::string& title : table.header)
        html += QStringLiteral("<th bgcolor='#e8e8e8' align='left'>%1</th>").arg(Html(title));
    html += QStringLiteral("</tr>");
    for (const std::vector<std::string>& row : table.rows) {
        html += QStringLiteral("<tr>");
        // A cell is set in typewriter type only when its index equals fixedColumn; a value that
        // matches no index leaves the whole table plain.
        for (size_t i = 0; i < row.size(); ++i)
            html += (static_cast<int>(i) == table.fixedColumn ? QStringLiteral("<td><tt>%1</tt></td>")
                                                              : QStringLiteral("<td>%1</td>"))
                        .arg(Html(row[i]));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// The picture's size in the document: its whole on one page below the section's title (the page's text
// area is about 940 x 610 of the document's units), never enlarged.
QSize Data_Map_Box(QSize picture) { return picture.scaled(picture.boundedTo(QSize(900, 540)), Qt::KeepAspectRatio); }

QString Report_Html(const CommissioningReport& report, const QImage& dataMap) {
    const bool withDataMap = !dataMap.isNull();
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<h1>%1</h1><table cellspacing='0' cellpadding='2'>").arg(Html(report.title));
    for (const auto& [caption, value] : report.heading)
        html += QStringLiteral("<tr><td width='160'><b>%1</b></td><td>%2</td></tr>").arg(Html(caption), Html(value));
    html += QStringLiteral("</table>");
    for (const ReportSection& section : report.sections) {
        // Only a DataMap section that has a picture starts a new page, so the picture and its
        // title stay together.
        const bool pictureHere = withDataMap && section.kind == ReportSection::Kind::DataMap;
        html += (pictureHere ? QStringLiteral("<h2 style='page-break-before: always'>%1</h2>")
                             : QStringLiteral("<h2>%1</h2>"))
                    .arg(Html(section.title));
        switch (section.kind) {
        case ReportSection::Kind::Fields: html += Fields_Html(section.fields); break;
        case ReportSection::Kind::Table:
            if (!section.table.header.empty() && !section.table.rows.empty()) html += Table_Html(section.table);
            break;
        case ReportSection::Kind::DataMap:
            if (pictureHere) {
                // A 1200 x 400 picture is bounded to 900 x 400 and scaled, keeping its aspect, to
                // 900 x 300; a 600 x 400 picture stays as it is.
                const QSize box = Data_Map_Box(dataMap.size());
                html += QStringLiteral("<p><img src='%1' width='%2' height='%3'></p>")
                            .arg(kDataMapUrl)
                            .arg(box.width())
                            .arg(box.height());
                continue;  // the picture replaces the note
            }
            // Without a picture, a DataMap section shows only its title and note.
            break;
        }
        if (!section.note.empty()) html += QStringLiteral("<p><i>%1</i></p>").arg(Html(section.note));
    }
    return html + QStringLiteral("</body></html>");
}

}  // namespace

void Paint_Report(const CommissioningReport& report, QPagedPaintDevice& device, const QImage& dataMap) {
    // The document adds 2 cm of its own around the text and puts the page numbers there.
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter));
    QTextDocument document;
    // Without shaping no ligatures are drawn, so the text found in the PDF is the text written.
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    font.setStyleStrategy(QFont::PreferNoShaping);
    document.setDefaultFont(font);
    // The picture is registered under kDataMapUrl so that the img tag in the HTML finds it.
    if (!dataMap.isNull()) document.addResource(QTextDocument::ImageResource, QUrl(kDataMapUrl), dataMap);
    document.setHtml(Report_Html(report, dataMap));
    document.print(&device);  // lays the text out on pages and numbers them
}

std::string Report_Pdf_Bytes(const CommissioningReport& report, const QImage& dataMap) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromStdString(report.title));
        writer.setCreator(QStringLiteral("CS40518"));
        writer.setResolution(300);
        Paint_Report(report, writer, dataMap);
    }  // the writer completes the file when it goes
    return buffer.data().toStdString();
}

void Write_Report_Pdf(const CommissioningReport& report, const std::filesystem::path& file, const QImage& dataMap) {
    // The whole PDF exists in memory before the file is touched.
    Write_File_Atomically(file, Report_Pdf_Bytes(report, dataMap));
}

QImage Report_Data_Map(const SharedState& state) {
    return Render_Data_Map(Data_Map_Of_File(state.Files.IEC61850_Variables), Data_Map_Texts(state));
}

std::string Report_Date_Now() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
}

}  // namespace cs
