/*
 * Adds Export and Import buttons to a window's title panel, mirrors them as context-menu actions
 * on each grid, and runs the two exchanges. Each menu action carries its button's object name,
 * which Set_Csv_Texts uses to copy the matching text and tooltip. Triggering an action clicks its
 * button, so one handler on the button serves both. Set_Csv_Texts needs the actions that
 * Create_Csv_Buttons makes. Import parses into a copy of the grid and replaces the original only
 * after the user agrees.
 */
#include "tables/csv_window_actions.h"

#include <QAction>
#include <QPushButton>

#include "foundation/atomic_file.h"
#include "foundation/file_read.h"
#include "foundation/helpers.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/file_dialogs.h"
#include "foundation/qt/qt_text.h"
#include "foundation/user_error.h"
#include "tables/grid_view.h"

namespace cs {
namespace {

constexpr int kCsvButtonWidth = 90;
constexpr int kCsvButtonHeight = 26;
constexpr int kCsvButtonTop = 8;

QPushButton* Title_Button(QWidget* panel, const char* name, int right) {
    auto* button = new QPushButton(panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(right - kCsvButtonWidth, kCsvButtonTop, kCsvButtonWidth, kCsvButtonHeight);
    // The button is not auto-default, so it does not become the default button when focused and
    // Enter does not press it.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CsvButtons Create_Csv_Buttons(QWidget* titlePanel, int right, const std::vector<GridView*>& views) {
    CsvButtons buttons;
    buttons.importButton = Title_Button(titlePanel, "Btn_Import", right);
    // Export's right edge is 96 pixels left of import's: the width plus a 6-pixel gap. With right
    // 600, import starts at x 510 and export at x 414.
    buttons.exportButton = Title_Button(titlePanel, "Btn_Export", right - kCsvButtonWidth - 6);
    for (GridView* view : views) {
        view->setContextMenuPolicy(Qt::ActionsContextMenu);
        // Export is added first, so it is listed above Import in the menu.
        for (QPushButton* button : {buttons.exportButton, buttons.importButton}) {
            auto* action = new QAction(view);
            action->setObjectName(button->objectName());  // the menu entry carries the button's name and text
            // Triggering the action clicks the button, so whatever is connected to the button's
            // click also runs from the menu.
            QObject::connect(action, &QAction::triggered, button, &QPushButton::click);
            view->addAction(action);
        }
    }
    return buttons;
}

void Set_Csv_Texts(const SharedState& state, const CsvButtons& buttons, const std::vector<GridView*>& views) {
    buttons.exportButton->setText(Text(state, 1170));
    buttons.exportButton->setToolTip(Text(state, 1172));
    buttons.importButton->setText(Text(state, 1171));
    buttons.importButton->setToolTip(Text(state, 1173));
    for (GridView* view : views)
        for (QAction* action : view->actions()) {
            // An action counts as Export only by its object name; every other action on the view
            // takes the import button's texts.
            const bool exporting = action->objectName() == buttons.exportButton->objectName();
            const QPushButton* button = exporting ? buttons.exportButton : buttons.importButton;
            action->setText(button->text());
            action->setToolTip(button->toolTip());
        }
}

void Export_Grid_Csv(QWidget* parent, const SharedState& state, const GridData& grid,
                     const std::filesystem::path& suggested, CsvRows rows) {
    const QString path = Dialogs::Choose_Save_File(parent, Text(state, 1170), Q(suggested), Text(state, 1187));
    // An empty path means the dialog was cancelled, and nothing is written.
    if (path.isEmpty()) return;
    // The separator comes from the user's decimal mark through Csv_Separator_For.
    const std::string csv = Grid_To_Csv(grid, Csv_Separator_For(Get_Decimal_Separator()), rows);
    try {
        Write_File_Atomically(Path_From_QString(path), csv);
    } catch (const UserError& error) {
        Dialogs::Show_Error(parent, error);
    }
}

bool Import_Grid_Csv(QWidget* parent, const SharedState& state, GridData& grid, const std::filesystem::path& folder,
                     CsvRows rows) {
    const QString path = Dialogs::Choose_Open_File(parent, Text(state, 1171), Q(folder), Text(state, 1187));
    if (path.isEmpty()) return false;
    // The copy is filled instead of the grid, so a failed or refused import leaves the grid
    // unchanged.
    GridData filled = grid;
    CsvImport imported;
    try {
        imported = Grid_From_Csv(filled, Read_Whole_File(Path_From_QString(path)), rows);
    } catch (const UserError& error) {
        Dialogs::Show_Error(parent, error);
        return false;
    } catch (const CsvError& error) {
        // CsvError holds a structured Message, which is rendered with the state's texts before it
        // is shown.
        Dialogs::Show_Error(parent, Render(state, error.User_Message()));
        return false;
    }
    Message question{1183, std::to_string(imported.rows)};
    if (!imported.ignoredColumns.empty()) {
        std::string names;
        // The names are joined with ", ": {"A", "B"} gives "A, B".
        for (const std::string& name : imported.ignoredColumns) names += (names.empty() ? "" : ", ") + name;
        question.parts.insert(question.parts.end(), {std::string("\n"), 1186, names});
    }
    // No is the preselected answer, and a No keeps the original grid.
    if (!Dialogs::Ask(parent, Render(state, question), Dialogs::Answer::No)) return false;
    grid = std::move(filled);
    return true;
}

}  // namespace cs
