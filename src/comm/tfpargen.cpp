/*
 * A dialog for editing one project's ParGen.xml. The constructor builds a title band, a scroll
 * area holding a stack of five collapsible panels whose fields come from the field table, and an
 * OK/Cancel band. FormShow fills the fields from the file; OK reads them back, runs Controllo_Dati
 * and saves. Is_Change records edits for the discard question. Layout runs again when a relayout
 * box toggles. One event filter handles viewport resizes, the "." key in octet fields, and the
 * mouse wheel.
 */
#include "comm/tfpargen.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "comm/category_panel.h"
#include "comm/long_text_edit.h"
#include "comm/panel_grid.h"
#include "comm/tfpargen_tls.h"
#include "comm/par_gen_check.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/qt_text.h"
#include "foundation/qt/window_style.h"
#include "foundation/user_error.h"

namespace cs {

using namespace panel_grid;

namespace {

constexpr int kTitleBandHeight = 69;
constexpr int kButtonBandHeight = 40;
constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 28;

CategoryPanel* Add_Panel(QWidget* stack, const char* name) {
    auto* panel = new CategoryPanel(stack);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

}  // namespace

TFParGen::TFParGen(SharedState& state, QWidget* parent) : FileDialog(parent), state_(state) {
    // FormCreate
    setObjectName(QStringLiteral("FParGen"));
    Apply_Window_Style(this);
    resize(kClientWidth, kClientHeight);
    // Leaves room for the title and button bands plus three panel headers.
    setMinimumHeight(kTitleBandHeight + kButtonBandHeight + 3 * CategoryPanel::kHeaderHeight);
    titleBand_ = Make_Title_Panel(this, kTitleBandHeight, L_SW_Code, L_SW_Desc);

    CPG = new QScrollArea(this);
    CPG->setObjectName(QStringLiteral("CPG"));
    CPG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CPG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The stack is not resized by the scroll area; Stack_Panels sets its size.
    CPG->setWidgetResizable(false);
    CPG->verticalScrollBar()->setTracking(true);
    panelStack_ = new QWidget;
    CPG->setWidget(panelStack_);

    buttonBand_ = new QWidget(this);
    Btn_OK = new QPushButton(buttonBand_);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_Cancel = new QPushButton(buttonBand_);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    // With autoDefault off, neither button becomes the dialog's default when it takes focus.
    Btn_OK->setAutoDefault(false);
    Btn_Cancel->setAutoDefault(false);
    connect(Btn_OK, &QPushButton::clicked, this, &TFParGen::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TFParGen::Btn_CancelClick);

    // panels_ is filled in kParGenPanels order, one panel per entry.
    for (size_t i = 0; i < panels_.size(); ++i) panels_[i] = Add_Panel(panelStack_, kParGenPanels[i].object);
    // The order matters. Fields must exist before their handlers are connected, and before
    // Watch_Panel_Group filters every child existing at that moment. Place_Bands needs the bands
    // and buttons made above.
    Create_Fields();
    Connect_Handlers();
    Watch_Panel_Group();
    Place_Bands();

    // All panels are hidden here; Order_TAB_Panels shows them again one by one.
    for (CategoryPanel* panel : panelStack_->findChildren<CategoryPanel*>(Qt::FindDirectChildrenOnly)) panel->hide();
    Order_TAB_Panels();
    Move_GroupBoxs();
    Set_Lang();
}

void TFParGen::Watch_Panel_Group() {
    // The group takes the wheel from every control on it, so that a multi-line field does not keep it;
    // its viewport's size decides the panels' width; its octet fields take the "." key.
    CPG->viewport()->installEventFilter(this);
    panelStack_->installEventFilter(this);
    // findChildren is recursive by default, so controls nested in panel bodies are filtered too.
    for (QWidget* control : panelStack_->findChildren<QWidget*>()) control->installEventFilter(this);
}

// --- panels ------------------------------------------------------------------------------------

void TFParGen::Order_TAB_Panels() { Order_TAB_Panels_40518(); }

void TFParGen::Order_TAB_Panels_40518() {
    int position = 1;
    QWidget* previous = nullptr;
    for (size_t i = 0; i < panels_.size(); ++i) {
        CategoryPanel* panel = panels_[i];
        panel->show();
        // Composed here only: a later language change leaves the captions as they are.
        panel->setCaption(QString::number(position++) + QStringLiteral(". ") + Text(state_, kParGenPanels[i].caption));
        if (previous) setTabOrder(previous, panel);
        previous = panel;
        // UniqueConnection keeps repeated calls from connecting the same panel twice.
        connect(panel, &CategoryPanel::heightChanged, this, &TFParGen::Stack_Panels, Qt::UniqueConnection);
    }
    Stack_Panels();
}

// Puts the visible panels one under another at the viewport's width. It then sizes the stack to
// their total height, which sets the scroll range.
void TFParGen::Stack_Panels() {
    const int width = CPG->viewport()->width();
    int top = 0;
    for (CategoryPanel* panel : panels_) {
        if (panel->isHidden()) continue;
        panel->setGeometry(0, top, width, panel->height());
        top += panel->height();
    }
    panelStack_->resize(width, top);
}

void TFParGen::Move_GroupBoxs() { RePosition_Objects_40518(); }

void TFParGen::RePosition_Objects_40518() {
    RePosition_Object_Ethernet_Connection();
    RePosition_Object_IEC61850_Server();
    RePosition_Object_TLS_Server();
    RePosition_Object_EtherNetIP();
    RePosition_Object_NTP();
}

void TFParGen::Fit_Panel_Height(ParGenPanel panel) {
    // The body is as tall as its lowest child plus the margin, so it shrinks when rows are hidden.
    Panel(panel)->setBodyHeight(Lowest_Bottom(Panel(panel)->body()) + kBottomMargin);
}

void TFParGen::RePosition_Object_Ethernet_Connection() {
    for (const FieldControls& c : controls_) {
        // Only the kAlwaysOff boxes are touched; in the table, that is the Wi-Fi DHCP box.
        if (!c.box || !c.field->Has(field_trait::kAlwaysOff)) continue;
        c.box->setChecked(false);  // this model has no Wi-Fi
        c.box->setEnabled(false);
    }
    Fit_Panel_Height(ParGenPanel::Ethernet_Connection);
}

void TFParGen::RePosition_Object_IEC61850_Server() {
    // Under cable DHCP the device ignores the address octets; they stay stored and checked.
    const bool fixedAddress = !Check_Box(&ParGen::dhcpOnCable)->isChecked();
    for (const FieldControls& c : controls_)
        if (c.field->panel == ParGenPanel::IEC61850_Server)
            for (QLineEdit* octet : c.octets)
                if (octet) octet->setEnabled(fixedAddress);
    Fit_Panel_Height(ParGenPanel::IEC61850_Server);
}

void TFParGen::RePosition_Object_TLS_Server() {
    QCheckBox* enable = Check_Box(&ParGen::tlsOn);
    const bool on = enable->isChecked();
    for (const FieldControls& c : controls_) {
        // While TLS is off, every TLS field except the enable box is hidden, together with the
        // summary rows.
        if (c.field->panel != ParGenPanel::TLS_Server || c.box == enable) continue;
        for (QWidget* control : std::initializer_list<QWidget*>{c.label, c.line, c.longText, c.box})
            if (control) control->setHidden(!on);
    }
    TLS_Rows->Set_Shown(on);
    Fit_Panel_Height(ParGenPanel::TLS_Server);
}

void TFParGen::RePosition_Object_EtherNetIP() { Fit_Panel_Height(ParGenPanel::EtherNetIP); }

void TFParGen::RePosition_Object_NTP() { Fit_Panel_Height(ParGenPanel::NTP); }

// --- load, save, leave -------------------------------------------------------------------------

void TFParGen::FormShow() {
    // Load_ParGen may throw UserError, which Load_File catches.
    ParGen_To_Fields(Load_ParGen(state_.Files.ParGen));
    // Putting the values in has run the change handlers; loading is no change.
    Is_Change = false;
    // Runs the layout again for the box states that were just loaded.
    Move_GroupBoxs();
}

bool TFParGen::Load_File() {
    try {
        FormShow();
    } catch (const UserError& error) {
        // Nothing was loaded: the previous project's values must not be offered for saving over this file.
        Set_File_Was_Read(false);
        Dialogs::Show_Error(Report_Parent(), error);
        return false;
    }
    // OK will save only after this flag is set.
    Set_File_Was_Read(true);
    return true;
}

void TFParGen::showEvent(QShowEvent* event) {
    FileDialog::showEvent(event);
    // The panels take the width of the laid-out viewport, whatever happened while the window was hidden.
    Stack_Panels();
}

void TFParGen::Btn_OKClick() {
    // Does nothing while the last load failed.
    if (!File_Was_Read()) return;  // never the previous project's values over a file that could not be read
    const ParGen parGen = Fields_To_ParGen();
    if (const std::optional<Message> failure = Controllo_Dati(parGen)) {
        Dialogs::Show_Error(this, Render(state_, *failure));
        // Field_Of may give no field; Show_Field then returns at once.
        Show_Field(Field_Of(*failure));
        return;
    }
    try {
        Save_ParGen(parGen, state_.Files.ParGen);
    } catch (const UserError& error) {
        Dialogs::Show_Error(this, error);  // the edits stay for another try
        return;
    }
    accept();
}

void TFParGen::Show_Field(QLineEdit* field) {
    if (!field) return;
    // Expands every collapsed panel above the field, so that the scroll can reach it.
    for (QWidget* parent = field->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* panel = qobject_cast<CategoryPanel*>(parent); panel && panel->isCollapsed())
            panel->setCollapsed(false);
    CPG->ensureWidgetVisible(field);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

// Cancel, Esc and the close box all end in reject(), which asks the discard question while Is_Change is set.
void TFParGen::Btn_CancelClick() { reject(); }

bool TFParGen::Has_Unsaved_Edits() { return Is_Change; }

void TFParGen::On_Change() { Is_Change = true; }

void TFParGen::On_Click(QCheckBox* box) {
    // Any box click counts as an edit here.
    Is_Change = true;
    for (const FieldControls& c : controls_)
        if (c.box == box && c.field->Has(field_trait::kRelayout)) Move_GroupBoxs();
}

// --- keys, size, wheel -------------------------------------------------------------------------

bool TFParGen::KeyPress(QLineEdit* field, const QString& key) {
    // Returning true swallows the dot, so it never lands in an octet. Any other key goes on as
    // usual.
    if (key != QStringLiteral(".")) return false;
    const auto link = nextOctet_.find(field);
    QLineEdit* next = link == nextOctet_.end() ? nullptr : link->second;
    // On the fourth octet, or when the next octet is hidden or disabled, the dot is still
    // swallowed and focus stays where it is.
    if (next && next->isVisible() && next->isEnabled()) {
        next->setFocus(Qt::OtherFocusReason);
        next->selectAll();  // the digits typed next replace the old value
    }
    return true;
}

void TFParGen::FormResize() {
    // The width is pinned to clientWidth_; only the height follows the user.
    if (width() != clientWidth_) resize(clientWidth_, height());
    Place_Bands();
}

void TFParGen::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TFParGen::Place_Bands() {
    const int bottom = height() - kButtonBandHeight;
    titleBand_->resize(clientWidth_, kTitleBandHeight);
    // std::max keeps the height at 0 when the window is shorter than both bands.
    CPG->setGeometry(0, kTitleBandHeight, clientWidth_, std::max(0, bottom - kTitleBandHeight));
    buttonBand_->setGeometry(0, bottom, clientWidth_, kButtonBandHeight);
    // (40 - 28) / 2 gives a top of 6.
    const int buttonTop = (kButtonBandHeight - kButtonHeight) / 2;
    // Cancel sits 8 px from the right edge, and OK sits 8 px to the left of Cancel.
    Btn_Cancel->setGeometry(clientWidth_ - 8 - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
    Btn_OK->setGeometry(Btn_Cancel->x() - 8 - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
    // Skipped while the stack does not exist.
    if (panelStack_) Stack_Panels();
}

bool TFParGen::FormMouseWheel(const QPoint& globalPosition, int delta) {
    QWidget* client = CPG->viewport();
    // A wheel outside the viewport returns false and is handled as usual.
    if (!client->rect().contains(client->mapFromGlobal(globalPosition))) return false;
    QScrollBar* bar = CPG->verticalScrollBar();
    // Takes one single step per system scroll line. A positive delta scrolls up.
    for (int line = 0; line < QApplication::wheelScrollLines(); ++line)
        bar->triggerAction(delta > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    return true;
}

bool TFParGen::eventFilter(QObject* watched, QEvent* event) {
    // Only the panel group's own controls are watched (Watch_Panel_Group).
    if (event->type() == QEvent::Resize && watched == CPG->viewport()) {
        // The scroll area sizes its viewport only once it is shown: the panels follow its real width.
        Stack_Panels();
    } else if (event->type() == QEvent::KeyPress) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        // Only line edits that are keys of nextOctet_ take the dot handling.
        if (field && nextOctet_.contains(field)) return KeyPress(field, static_cast<QKeyEvent*>(event)->text());
    } else if (event->type() == QEvent::Wheel && isVisible()) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // A purely horizontal wheel has a y of 0 and goes on to the default handling.
        if (wheel->angleDelta().y() != 0)
            return FormMouseWheel(wheel->globalPosition().toPoint(), wheel->angleDelta().y());
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace cs
