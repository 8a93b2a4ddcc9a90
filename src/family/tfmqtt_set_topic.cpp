/*
 * Adds a template editor to the MQTT topic window: a double click on a template cell opens the
 * kept Set Topic dialog, and only accepted text is written back to the grid data.
 */
#include "family/tfmqtt_set_topic.h"

#include "family/family_table_window.h"
#include "family/mqtt_set_topic_table.h"
#include "family/tftopictemplate.h"
#include "tables/grid_model.h"

namespace cs {

TFMQTT_Set_Topic::TFMQTT_Set_Topic(SharedState& state, QWidget* parent)
    : TableWindow(state, Table_Window_Config(Window_Entry("TFMQTT_Set_Topic")), parent) {
    setObjectName(QStringLiteral("TFMQTT_Set_Topic"));
}

void TFMQTT_Set_Topic::Set_Lang() {
    TableWindow::Set_Lang();
    if (topicTemplate_) topicTemplate_->Set_Lang();  // it follows this window in the language order
}

TFTopicTemplate& TFMQTT_Set_Topic::Topic_Template() {
    // With this window as Qt parent the dialog is deleted with it, and later calls reuse the same
    // instance.
    if (!topicTemplate_) topicTemplate_ = new TFTopicTemplate(state_, this);
    return *topicTemplate_;
}

void TFMQTT_Set_Topic::DblClickCell(int row, int col) {
    // Publish and subscribe pages keep the template in different columns, so the column follows
    // the active grid.
    const int templateColumn = Active_Grid() == kMqttPublish ? int{kPubTemplate} : int{kSubTemplate};
    if (row >= 1 && col == templateColumn)
        Edit_Template(row, col);
    else
        TableWindow::DblClickCell(row, col);
}

void TFMQTT_Set_Topic::Edit_Template(int row, int col) {
    GridView& view = Active_View();
    // The open cell edit is committed first so the dialog starts from the cell's current text.
    view.Commit_Edit();
    GridData& grid = Data().Grid(Active_Grid());
    TFTopicTemplate& dialog = Topic_Template();
    dialog.Set_Text(grid.Text(row, col));
    if (dialog.exec() == QDialog::Accepted) {
        grid.Set_Text(row, col, dialog.Text());
        view.Model().Cells_Changed();
    }
    // The grid opens its own cell editor after a double click; the dialog did the editing.
    QMetaObject::invokeMethod(
        &view, [&view] { view.Discard_Edit(); }, Qt::QueuedConnection);
}

std::optional<Message> TFMQTT_Set_Topic::Check(const TableData& table) const { return MQTT_Set_Topic_Check(table); }

}  // namespace cs
