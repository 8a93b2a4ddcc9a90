// TFParGen: the fields of the window to and from the parameter set.
#include <QCheckBox>
#include <QLineEdit>

#include "comm/long_text_edit.h"
#include "comm/tfpargen.h"
#include "foundation/qt/qt_text.h"

namespace cs {
namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

// Every field of the window with the member of the parameter set it holds, in one list for both
// directions. The EtherNet/IP tunnel port is fixed and stored nowhere.
template <class Visitor>
void For_Each_Field(const TFParGen& w, Visitor&& visit) {
    visit(w.E_IEC61850_Server_IP, &ParGen::IEC61850_Server_IP);
    visit(w.E_IEC61850_Server_SM, &ParGen::IEC61850_Server_SM);
    visit(w.E_IEC61850_Server_GAT, &ParGen::IEC61850_Server_GAT);
    visit(w.CB_IEC61850_Server_En_GAT, &ParGen::IEC61850_Server_EN_GAT);
    visit(w.E_IEC61850_Server_Port, &ParGen::IEC61850_Server_Port);
    visit(w.E_IEC61850_Server_Password, &ParGen::IEC61850_Server_Password);
    visit(w.E_IEC61850_Name_of_Server, &ParGen::IEC61850_Server_Name_Of_Server);

    visit(w.E_EthConn_Device_Name, &ParGen::Eth_Conn_Device_Name);
    visit(w.CB_EthConn_En_DHCP_Cable, &ParGen::Eth_Conn_DHCP_Cable);
    visit(w.CB_EthConn_En_DHCP_WiFi, &ParGen::Eth_Conn_DHCP_WiFi);
    visit(w.CB_EthConn_Enable_DNS, &ParGen::Eth_Conn_Enable_DNS);
    visit(w.E_EthConn_Pri_DNS_IP, &ParGen::Eth_Conn_Primary_DNS);
    visit(w.E_EthConn_Sec_DNS_IP, &ParGen::Eth_Conn_Secondary_DNS);

    visit(w.CB_TLS_Server_Enable, &ParGen::TLS_Server_Enable);
    visit(w.E_TLS_Server_Key, &ParGen::TLS_Server_Key);
    visit(w.E_TLS_Server_Key_Pass, &ParGen::TLS_Server_Key_Password);
    visit(w.E_TLS_Server_Server_Cert, &ParGen::TLS_Server_Server_Certificate);
    visit(w.E_TLS_Server_Root_Cert, &ParGen::TLS_Server_Root_Certificate);
    visit(w.CB_TLS_Server_En_Known_Cert, &ParGen::TLS_Server_Enable_Known_Cert);

    visit(w.E_EtherNetIP_IP, &ParGen::EtherNetIP_IP);
    visit(w.E_EtherNetIP_SM, &ParGen::EtherNetIP_SM);
    visit(w.E_EtherNetIP_GAT, &ParGen::EtherNetIP_GAT);
    visit(w.CB_EtherNetIP_GAT, &ParGen::EtherNetIP_EN_GAT);
    visit(w.E_EtherNetIP_NByte_In, &ParGen::EtherNetIP_NB_Input);
    visit(w.E_EtherNetIP_NByte_Out, &ParGen::EtherNetIP_NB_Output);

    visit(w.E_NTP_Server_URL, &ParGen::NTP_Server_URL);
    visit(w.E_NTP_Poll_Time, &ParGen::NTP_Poll_Time);
}

}  // namespace

ParGen TFParGen::Fields_To_ParGen() const {
    ParGen p;
    For_Each_Field(*this, Overloaded{
        [&p](QLineEdit* edit, std::string ParGen::*member) { p.*member = U(edit->text()); },
        [&p](LongTextEdit* edit, std::string ParGen::*member) { p.*member = U(edit->value()); },
        [&p](QCheckBox* box, bool ParGen::*member) { p.*member = box->isChecked(); },
        [&p](const OctetEdits& edits, Octets ParGen::*member) {
            for (size_t i = 0; i < edits.size(); ++i) (p.*member)[i] = U(edits[i]->text());
        },
    });
    return p;
}

void TFParGen::ParGen_To_Fields(const ParGen& p) {
    For_Each_Field(*this, Overloaded{
        [&p](QLineEdit* edit, std::string ParGen::*member) { edit->setText(Q(p.*member)); },
        [&p](LongTextEdit* edit, std::string ParGen::*member) { edit->setValue(Q(p.*member)); },
        [&p](QCheckBox* box, bool ParGen::*member) { box->setChecked(p.*member); },
        [&p](const OctetEdits& edits, Octets ParGen::*member) {
            for (size_t i = 0; i < edits.size(); ++i) edits[i]->setText(Q((p.*member)[i]));
        },
    });
}

}  // namespace cs
