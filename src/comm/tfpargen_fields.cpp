// TFParGen: the fields of the window, made, connected, chained, loaded and saved from the field table.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <variant>

#include "comm/category_panel.h"
#include "comm/long_text_edit.h"
#include "comm/panel_grid.h"
#include "comm/tfpargen.h"
#include "comm/tfpargen_tls.h"
#include "foundation/qt/qt_text.h"

namespace cs {

using namespace panel_grid;

namespace {

// A box that shares its row with other fields (a gateway's box beside its address) is narrow.
bool Shares_Its_Row(const ParGenField& field) {
    // Every other table entry is compared by panel and row, with the field itself skipped by
    // address; a box alone on its row gets the wider kCheckWidth.
    for (const ParGenField& other : ParGen_Fields())
        if (&other != &field && other.panel == field.panel && other.row == field.row) return true;
    return false;
}

}  // namespace

// Widgets are created in window order, panel by panel, but each lands at its field-table index, so
// controls_ stays in table order. This must run before Connect_Handlers, Controls_Of and the
// editor lookups, which read each entry's field pointer.
void TFParGen::Create_Fields() {
    const std::span<const ParGenField> fields = ParGen_Fields();
    controls_.resize(fields.size());
    // In window order, panel by panel, so that Tab follows what the user sees.
    const std::vector<const ParGenField*> order = ParGen_Window_Order();
    for (size_t i = 0; i < panels_.size(); ++i) {
        QWidget* body = panels_[i]->body();
        for (const ParGenField* field : order) {
            if (static_cast<size_t>(field->panel) != i) continue;
            // The slot is the field's position in the table (its address minus the table's start),
            // not its position in window order.
            FieldControls& controls = controls_[static_cast<size_t>(field - fields.data())];
            controls.field = field;
            Create_Field(controls, body);
        }
        // The TLS rows come after the panel's own fields because their constructor looks up the
        // key, password and certificate editors and connects to them.
        if (static_cast<ParGenPanel>(i) == ParGenPanel::TLS_Server) TLS_Rows = new TlsServerRows(*this, state_, body);
    }
}

void TFParGen::Create_Field(FieldControls& c, QWidget* body) {
    const ParGenField& field = *c.field;
    const QString name = QString::fromLatin1(field.object);
    if (field.label) c.label = Add_Label(body, field.row, QString::fromLatin1(field.label));
    switch (field.editor) {
    case ParGenEditor::Line:
        c.line = Add_Edit(body, field.row, name);
        if (field.maxLength > 0) c.line->setMaxLength(field.maxLength);
        // The fixed text stays in the disabled editor; Connect_Handlers skips unstored fields, so
        // it never reaches On_Change.
        if (!field.Stored()) {  // fixed by the device
            c.line->setText(QString::fromLatin1(field.initial));
            c.line->setEnabled(false);
        }
        break;
    case ParGenEditor::Long_Text: c.longText = Add_Long_Text(body, field.row, name); break;
    case ParGenEditor::Dotted_Address: c.octets = Add_Octets(body, field.row, name); break;
    case ParGenEditor::Check:
        c.box = Add_Check(body, field.row, name, Shares_Its_Row(field) ? kGatewayCheckWidth : kCheckWidth);
        break;
    }
}

// Stored editors report edits to On_Change. A box whose field has kNoChange gets no toggled
// handler, so On_Click never sees it.
void TFParGen::Connect_Handlers() {
    for (const FieldControls& c : controls_) {
        if (!c.field->Stored()) continue;
        if (c.line) connect(c.line, &QLineEdit::textChanged, this, &TFParGen::On_Change);
        if (c.longText) connect(c.longText, &QPlainTextEdit::textChanged, this, &TFParGen::On_Change);
        for (QLineEdit* octet : c.octets)
            if (octet) connect(octet, &QLineEdit::textChanged, this, &TFParGen::On_Change);
        if (c.box && !c.field->Has(field_trait::kNoChange))
            connect(c.box, &QCheckBox::toggled, this, [this, box = c.box] { On_Click(box); });
    }
    Chain_Octets();
}

// For example, two addresses A and B in one panel give A1→A2→A3→A4→B1…B4→none. The chain never
// crosses panels because previous is reset per panel.
void TFParGen::Chain_Octets() {
    // The addresses of a panel form one chain, in row order: a "." moves on by one field.
    for (size_t panel = 0; panel < panels_.size(); ++panel) {
        QLineEdit* previous = nullptr;
        for (const ParGenField* field : ParGen_Window_Order()) {
            if (static_cast<size_t>(field->panel) != panel || field->editor != ParGenEditor::Dotted_Address) continue;
            for (QLineEdit* octet : Controls_Of(field->member)->octets) {
                if (previous) nextOctet_[previous] = octet;
                nextOctet_[octet] = nullptr;
                previous = octet;
            }
        }
    }
}

// A linear search comparing the variant; it returns nullptr when no table row holds the member.
const TFParGen::FieldControls* TFParGen::Controls_Of(const ParGenMember& member) const {
    for (const FieldControls& c : controls_)
        if (c.field->member == member) return &c;
    return nullptr;
}

QLineEdit* TFParGen::Line_Edit(std::string ParGen::*member) const {
    const FieldControls* c = Controls_Of(member);
    return c ? c->line : nullptr;
}

LongTextEdit* TFParGen::Long_Text(std::string ParGen::*member) const {
    const FieldControls* c = Controls_Of(member);
    return c ? c->longText : nullptr;
}

QCheckBox* TFParGen::Check_Box(bool ParGen::*member) const {
    const FieldControls* c = Controls_Of(member);
    return c ? c->box : nullptr;
}

// Only a message whose first part is a text number can be placed. Each field's failure number is
// the first of its messages, and 0 means none. An address with failure 500 maps text 502 to its
// third octet, while a line field matches only its exact number.
QLineEdit* TFParGen::Field_Of(const Message& failure) const {
    if (failure.parts.empty() || !std::holds_alternative<int>(failure.parts.front())) return nullptr;
    const int text = std::get<int>(failure.parts.front());
    for (const FieldControls& c : controls_) {
        const int first = c.field->failure;
        if (first == 0) continue;
        // An address's four messages are consecutive texts, one per octet.
        if (c.octets[0] && text >= first && text < first + 4) return c.octets[static_cast<size_t>(text - first)];
        if (c.line && text == first) return c.line;
    }
    return nullptr;
}

// The kind of member pointer held in the variant picks the editor. A string comes from the line
// edit if there is one, else from the long text. Disabled fixed fields are copied as well, with
// their initial text.
ParGen TFParGen::Fields_To_ParGen() const {
    ParGen p;
    for (const FieldControls& c : controls_) {
        const ParGenMember& member = c.field->member;
        if (const auto* text = std::get_if<std::string ParGen::*>(&member))
            p.** text = U(c.line ? c.line->text() : c.longText->value());
        else if (const auto* flag = std::get_if<bool ParGen::*>(&member))
            p.** flag = c.box->isChecked();
        else if (const auto* octets = std::get_if<Octets ParGen::*>(&member))
            for (size_t i = 0; i < c.octets.size(); ++i) (p.**octets)[i] = U(c.octets[i]->text());
    }
    return p;
}

// The inverse of Fields_To_ParGen. QLineEdit emits textChanged on setText when the text differs,
// so once handlers are connected, loading also calls On_Change.
void TFParGen::ParGen_To_Fields(const ParGen& p) {
    for (const FieldControls& c : controls_) {
        const ParGenMember& member = c.field->member;
        if (const auto* text = std::get_if<std::string ParGen::*>(&member)) {
            if (c.line) c.line->setText(Q(p.**text));
            if (c.longText) c.longText->setValue(Q(p.**text));
        } else if (const auto* flag = std::get_if<bool ParGen::*>(&member)) {
            c.box->setChecked(p.**flag);
        } else if (const auto* octets = std::get_if<Octets ParGen::*>(&member)) {
            for (size_t i = 0; i < c.octets.size(); ++i) c.octets[i]->setText(Q((p.**octets)[i]));
        }
    }
}

}  // namespace cs
