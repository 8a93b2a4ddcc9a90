// The CSV exchange of a table window: Export… and Import… at the right of the title band and in each grid's
// context menu, on the grid of the active page. Import only fills the grid; the file is written by OK after
// the usual checks.
#include <QAction>
#include <QPushButton>

#include "foundation/atomic_file.h"
#include "foundation/file_read.h"
#include "foundation/helpers.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/file_dialogs.h"
#include "foundation/qt/qt_text.h"
#include "foundation/user_error.h"
#include "tables/table_csv.h"
#include "tables/table_window.h"

namespace cs {
namespace {

constexpr int kCsvButtonWidth = 90;
constexpr int kCsvButtonHeight = 26;
constexpr int kCsvButtonTop = 8;

QPushButton* Title_Button(QWidget* panel, const char* name, int right) {
    auto* button = new QPushButton(panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(right - kCsvButtonWidth, kCsvButtonTop, kCsvButtonWidth, kCsvButtonHeight);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

void TableWindow::Create_Csv_Buttons() {
    QWidget* panel = findChild<QWidget*>(QStringLiteral("P_Title"));
    const int right = width() - 8;
    Btn_Import = Title_Button(panel, "Btn_Import", right);
    Btn_Export = Title_Button(panel, "Btn_Export", right - kCsvButtonWidth - 6);
    connect(Btn_Export, &QPushButton::clicked, this, &TableWindow::Btn_ExportClick);
    connect(Btn_Import, &QPushButton::clicked, this, &TableWindow::Btn_ImportClick);
    for (GridView* view : views_) {
        view->setContextMenuPolicy(Qt::ActionsContextMenu);
        for (QPushButton* button : {Btn_Export, Btn_Import}) {
            auto* action = new QAction(view);
            action->setObjectName(button->objectName());  // the menu entry carries the button's name and text
            connect(action, &QAction::triggered, button, &QPushButton::click);
            view->addAction(action);
        }
    }
}

void TableWindow::Set_Csv_Lang() {
    Btn_Export->setText(Text(state_, 1170));
    Btn_Export->setToolTip(Text(state_, 1172));
    Btn_Import->setText(Text(state_, 1171));
    Btn_Import->setToolTip(Text(state_, 1173));
    for (GridView* view : views_)
        for (QAction* action : view->actions()) {
            const bool exporting = action->objectName() == Btn_Export->objectName();
            action->setText(exporting ? Btn_Export->text() : Btn_Import->text());
            action->setToolTip(exporting ? Btn_Export->toolTip() : Btn_Import->toolTip());
        }
}

std::filesystem::path TableWindow::Csv_Suggested_File() const {
    const std::string& section = data_.Grid(Active_Grid()).Schema().section;
    const std::filesystem::path file = Table_File();
    const bool several = data_.grids.size() > 1;
    return file.parent_path() / (file.stem().string() + (several ? "_" + section : "") + ".csv");
}

void TableWindow::Btn_ExportClick() {
    Active_View().Commit_Edit();
    const QString path = Dialogs::Choose_Save_File(this, Text(state_, 1170), Q(Csv_Suggested_File()),
                                                   Text(state_, 1187));
    if (path.isEmpty()) return;
    const std::string csv = Grid_To_Csv(data_.Grid(Active_Grid()), Csv_Separator_For(Get_Decimal_Separator()));
    try {
        Write_File_Atomically(U(path), csv);
    } catch (const UserError& error) {
        Dialogs::Show_Error(this, Q(std::string(error.what())));
    }
}

void TableWindow::Btn_ImportClick() {
    GridView& view = Active_View();
    view.Commit_Edit();
    const QString path = Dialogs::Choose_Open_File(this, Text(state_, 1171), Q(Csv_Suggested_File().parent_path()),
                                                   Text(state_, 1187));
    if (path.isEmpty()) return;
    const size_t active = Active_Grid();
    GridData filled = data_.Grid(active);
    CsvImport imported;
    try {
        imported = Grid_From_Csv(filled, Read_Whole_File(U(path)));
    } catch (const UserError& error) {
        Dialogs::Show_Error(this, Q(std::string(error.what())));
        return;
    } catch (const CsvError& error) {
        Dialogs::Show_Error(this, Render(state_, error.User_Message()));
        return;
    }
    Message question{1183, std::to_string(imported.rows)};
    if (!imported.ignoredColumns.empty()) {
        std::string names;
        for (const std::string& name : imported.ignoredColumns) names += (names.empty() ? "" : ", ") + name;
        question.parts.insert(question.parts.end(), {std::string("\n"), 1186, names});
    }
    if (!Dialogs::Ask(this, Render(state_, question), Dialogs::Answer::No)) return;
    data_.Grid(active) = std::move(filled);
    Grid_Changed(active);
    view.Set_Current_Cell(1, view.First_Shown_Column());
}

}  // namespace cs
