// Every title and button of the table windows shows its whole text in each shipped language.
#include <QHeaderView>
#include <algorithm>
#include <map>
#include <vector>
#include <QPushButton>

#include "foundation/lang_file.h"
#include "foundation/qt/window_style.h"
#include "tables/tfiec61850_variables.h"
#include "tables/tftls_server_known_cert.h"
#include "tables/window_fixture.h"

namespace cs {
namespace {

// CS_LANGUAGE_DATA is supplied at build time and names the folder that holds the language files.
const std::filesystem::path kLanguages = CS_LANGUAGE_DATA;

class TextsFitTest : public test::TableWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Each column title must fit inside its column width less 4 pixels; the loop starts at column
    // 1, skipping the row-number column. Buttons are grouped by parent widget and sorted by x.
    // Each one must start right of its neighbour's geometry().right(), its last pixel, and be at
    // least Width_For_Text wide.
    void Expect_Texts_Fit(TableWindow& window) {
        GridView& grid = window.View();
        const QFontMetrics header(grid.horizontalHeader()->font());
        for (int col = 1; col < grid.model()->columnCount(); ++col) {
            const QString title = grid.model()->headerData(col, Qt::Horizontal).toString();
            EXPECT_LE(header.horizontalAdvance(title), grid.columnWidth(col) - 4) << title.toStdString();
        }
        // Buttons of one band stand side by side, none over its neighbour.
        std::map<QWidget*, std::vector<QPushButton*>> bands;
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            EXPECT_GE(button->width(), Width_For_Text(button)) << button->text().toStdString();
            bands[button->parentWidget()].push_back(button);
        }
        for (auto& [band, buttons] : bands) {
            std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
            for (size_t i = 1; i < buttons.size(); ++i)
                EXPECT_GT(buttons[i]->x(), buttons[i - 1]->geometry().right()) << buttons[i]->text().toStdString();
        }
    }
};

// The language is loaded before the windows are built, so every caption and width comes from that
// language.
TEST_P(TextsFitTest, TitlesAndButtonsShowTheirWholeText) {
    state.Language_Path = kLanguages;
    state.Language = GetParam();
    Load_Language(state);
    TFIEC61850_Variables variables(state);
    Expect_Texts_Fit(variables);
    TFTLS_Server_Known_Cert certificates(state);
    Expect_Texts_Fit(certificates);
}

// Runs the test once for each language named here.
INSTANTIATE_TEST_SUITE_P(Languages, TextsFitTest, ::testing::Values("English", "Italiano"));

}  // namespace
}  // namespace cs
