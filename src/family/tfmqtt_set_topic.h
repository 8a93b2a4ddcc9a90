#pragma once
#include "tables/table_window.h"

namespace cs {

class TFTopicTemplate;

// "MQTT Set Topic": the topics the converter publishes and subscribes to (MQTT_Set_Topic.xml), one grid per
// tab page. A double click on a template cell opens the "Set Topic" dialog with its list of keywords.
class TFMQTT_Set_Topic : public TableWindow {
    Q_OBJECT
public:
    explicit TFMQTT_Set_Topic(SharedState& state, QWidget* parent = nullptr);

    void Set_Lang() override;
    void DblClickCell(int row, int col) override;

    // The "Set Topic" dialog, created on first use and kept.
    TFTopicTemplate& Topic_Template();

protected:
    std::optional<Message> Check(const TableData& data) const override;

private:
    void Edit_Template(int row, int col);

    TFTopicTemplate* topicTemplate_ = nullptr;
};

}  // namespace cs
