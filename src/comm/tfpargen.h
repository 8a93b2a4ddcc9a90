#pragma once
#include <array>
#include <map>
#include <vector>

#include "comm/par_gen.h"
#include "comm/par_gen_fields.h"
#include "foundation/message.h"
#include "foundation/qt/file_dialog.h"
#include "foundation/qt/lang_window.h"
#include "foundation/shared_state.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace cs {

class CategoryPanel;
class LongTextEdit;
class TlsServerRows;

using OctetEdits = std::array<QLineEdit*, 4>;

// The communication parameters window: ParGen.xml of the open project, edited in five collapsible
// panels. Loads the file each time before it is shown; OK validates, saves and closes. Its fields are
// made, worded, loaded, saved and chained from the field table (par_gen_fields.h); a control is reached
// by its object name or through the table (Line_Edit and the like).
class TFParGen : public FileDialog, public LangWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 460;
    static constexpr int kClientHeight = 700;

    explicit TFParGen(SharedState& state, QWidget* parent = nullptr);

    // Loads ParGen.xml into the fields; throws UserError when the file is not well-formed.
    void FormShow();
    // FormShow, with a file that cannot be read reported instead of thrown.
    bool Load_File() override;
    void Btn_OKClick();
    void Btn_CancelClick();
    void On_Change();
    void On_Click(QCheckBox* box);
    // The key handler of the octet fields; true when the key was used up (a ".").
    bool KeyPress(QLineEdit* field, const QString& key);
    void FormResize();
    // True when the wheel was over the panel group and scrolled it.
    bool FormMouseWheel(const QPoint& globalPosition, int delta);
    void Set_Lang() override;

    void Order_TAB_Panels();
    void Order_TAB_Panels_40518();
    void Move_GroupBoxs();
    void RePosition_Objects_40518();
    void RePosition_Object_Ethernet_Connection();
    void RePosition_Object_IEC61850_Server();
    void RePosition_Object_TLS_Server();
    void RePosition_Object_EtherNetIP();
    void RePosition_Object_NTP();

    // The fields as a parameter set, and back.
    ParGen Fields_To_ParGen() const;
    void ParGen_To_Fields(const ParGen& parGen);

    // The editor of a field, found through the field table by the member it holds (nullptr for a member
    // the window has no such editor for).
    QLineEdit* Line_Edit(std::string ParGen::*member) const;
    LongTextEdit* Long_Text(std::string ParGen::*member) const;
    QCheckBox* Check_Box(bool ParGen::*member) const;

    bool Is_Change = false;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool Has_Unsaved_Edits() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls of one row of the field table: its caption label, if any, and its editor.
    struct FieldControls {
        const ParGenField* field = nullptr;
        QLabel* label = nullptr;
        QLineEdit* line = nullptr;
        LongTextEdit* longText = nullptr;
        QCheckBox* box = nullptr;
        OctetEdits octets{};
    };

    const FieldControls* Controls_Of(const ParGenMember& member) const;
    CategoryPanel* Panel(ParGenPanel panel) const { return panels_[static_cast<size_t>(panel)]; }
    // The field a check's message is about (nullptr when none is known), and bringing it into view.
    QLineEdit* Field_Of(const Message& failure) const;
    void Show_Field(QLineEdit* field);
    void Create_Fields();
    void Create_Field(FieldControls& controls, QWidget* body);
    void Connect_Handlers();
    void Chain_Octets();
    void Watch_Panel_Group();
    void Fit_Panel_Height(ParGenPanel panel);
    void Stack_Panels();
    void Place_Bands();
    // Captions longer than their column in the language just applied widen the column and the window.
    void Fit_Captions();

    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QScrollArea* CPG = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    std::array<CategoryPanel*, kParGenPanels.size()> panels_{};
    std::vector<FieldControls> controls_;  // in the order of the field table
    TlsServerRows* TLS_Rows = nullptr;     // summaries, loading and new keys for the TLS fields

    SharedState& state_;
    QWidget* titleBand_ = nullptr;
    QWidget* panelStack_ = nullptr;
    QWidget* buttonBand_ = nullptr;
    // Each octet field and the field a "." moves on to (none at the end of a chain).
    std::map<QLineEdit*, QLineEdit*> nextOctet_;
    int clientWidth_ = kClientWidth;  // wider when a language's captions need it
};

}  // namespace cs
