// TFParGen: the fields of the window to and from the parameter set.
#include <QCheckBox>
#include <QLineEdit>

#include "comm/long_text_edit.h"
#include "comm/tfpargen.h"
#include "foundation/qt/qt_text.h"

namespace cs {
namespace {

Octets Octets_Of(const OctetEdits& edits) {
    Octets octets;
    for (size_t i = 0; i < edits.size(); ++i) octets[i] = U(edits[i]->text());
    return octets;
}

void Show_Octets(const OctetEdits& edits, const Octets& octets) {
    for (size_t i = 0; i < edits.size(); ++i) edits[i]->setText(Q(octets[i]));
}

}  // namespace

ParGen TFParGen::Fields_To_ParGen() const {
    ParGen p;
    p.IEC61850_Server_IP = Octets_Of(E_IEC61850_Server_IP);
    p.IEC61850_Server_SM = Octets_Of(E_IEC61850_Server_SM);
    p.IEC61850_Server_GAT = Octets_Of(E_IEC61850_Server_GAT);
    p.IEC61850_Server_EN_GAT = CB_IEC61850_Server_En_GAT->isChecked();
    p.IEC61850_Server_Port = U(E_IEC61850_Server_Port->text());
    p.IEC61850_Server_Password = U(E_IEC61850_Server_Password->text());
    p.IEC61850_Server_Name_Of_Server = U(E_IEC61850_Name_of_Server->text());

    p.Eth_Conn_Device_Name = U(E_EthConn_Device_Name->text());
    p.Eth_Conn_DHCP_Cable = CB_EthConn_En_DHCP_Cable->isChecked();
    p.Eth_Conn_DHCP_WiFi = CB_EthConn_En_DHCP_WiFi->isChecked();
    p.Eth_Conn_Enable_DNS = CB_EthConn_Enable_DNS->isChecked();
    p.Eth_Conn_Primary_DNS = Octets_Of(E_EthConn_Pri_DNS_IP);
    p.Eth_Conn_Secondary_DNS = Octets_Of(E_EthConn_Sec_DNS_IP);

    p.TLS_Server_Enable = CB_TLS_Server_Enable->isChecked();
    p.TLS_Server_Key = U(E_TLS_Server_Key->value());
    p.TLS_Server_Key_Password = U(E_TLS_Server_Key_Pass->text());
    p.TLS_Server_Server_Certificate = U(E_TLS_Server_Server_Cert->value());
    p.TLS_Server_Root_Certificate = U(E_TLS_Server_Root_Cert->value());
    p.TLS_Server_Enable_Known_Cert = CB_TLS_Server_En_Known_Cert->isChecked();

    p.EtherNetIP_IP = Octets_Of(E_EtherNetIP_IP);
    p.EtherNetIP_SM = Octets_Of(E_EtherNetIP_SM);
    p.EtherNetIP_GAT = Octets_Of(E_EtherNetIP_GAT);
    p.EtherNetIP_EN_GAT = CB_EtherNetIP_GAT->isChecked();
    p.EtherNetIP_NB_Input = U(E_EtherNetIP_NByte_In->text());
    p.EtherNetIP_NB_Output = U(E_EtherNetIP_NByte_Out->text());

    p.NTP_Server_URL = U(E_NTP_Server_URL->text());
    p.NTP_Poll_Time = U(E_NTP_Poll_Time->text());
    return p;
}

void TFParGen::ParGen_To_Fields(const ParGen& p) {
    Show_Octets(E_IEC61850_Server_IP, p.IEC61850_Server_IP);
    Show_Octets(E_IEC61850_Server_SM, p.IEC61850_Server_SM);
    Show_Octets(E_IEC61850_Server_GAT, p.IEC61850_Server_GAT);
    CB_IEC61850_Server_En_GAT->setChecked(p.IEC61850_Server_EN_GAT);
    E_IEC61850_Server_Port->setText(Q(p.IEC61850_Server_Port));
    E_IEC61850_Server_Password->setText(Q(p.IEC61850_Server_Password));
    E_IEC61850_Name_of_Server->setText(Q(p.IEC61850_Server_Name_Of_Server));

    E_EthConn_Device_Name->setText(Q(p.Eth_Conn_Device_Name));
    CB_EthConn_En_DHCP_Cable->setChecked(p.Eth_Conn_DHCP_Cable);
    CB_EthConn_En_DHCP_WiFi->setChecked(p.Eth_Conn_DHCP_WiFi);
    CB_EthConn_Enable_DNS->setChecked(p.Eth_Conn_Enable_DNS);
    Show_Octets(E_EthConn_Pri_DNS_IP, p.Eth_Conn_Primary_DNS);
    Show_Octets(E_EthConn_Sec_DNS_IP, p.Eth_Conn_Secondary_DNS);

    CB_TLS_Server_Enable->setChecked(p.TLS_Server_Enable);
    E_TLS_Server_Key->setValue(Q(p.TLS_Server_Key));
    E_TLS_Server_Key_Pass->setText(Q(p.TLS_Server_Key_Password));
    E_TLS_Server_Server_Cert->setValue(Q(p.TLS_Server_Server_Certificate));
    E_TLS_Server_Root_Cert->setValue(Q(p.TLS_Server_Root_Certificate));
    CB_TLS_Server_En_Known_Cert->setChecked(p.TLS_Server_Enable_Known_Cert);

    Show_Octets(E_EtherNetIP_IP, p.EtherNetIP_IP);
    Show_Octets(E_EtherNetIP_SM, p.EtherNetIP_SM);
    Show_Octets(E_EtherNetIP_GAT, p.EtherNetIP_GAT);
    CB_EtherNetIP_GAT->setChecked(p.EtherNetIP_EN_GAT);
    E_EtherNetIP_NByte_In->setText(Q(p.EtherNetIP_NB_Input));
    E_EtherNetIP_NByte_Out->setText(Q(p.EtherNetIP_NB_Output));

    E_NTP_Server_URL->setText(Q(p.NTP_Server_URL));
    E_NTP_Poll_Time->setText(Q(p.NTP_Poll_Time));
}

}  // namespace cs
