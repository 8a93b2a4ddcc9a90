// TFParGen::Set_Lang: the texts of the communication parameters window.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "comm/category_panel.h"
#include "comm/long_text_edit.h"
#include "comm/panel_grid.h"
#include "comm/tfpargen.h"
#include "comm/tfpargen_tls.h"
#include "foundation/qt/qt_text.h"

namespace cs {

void TFParGen::Set_Lang() {
    const auto text = [this](int number) { return Text(state_, number); };
    const auto caption = [&text](auto* control, int number) { control->setText(text(number)); };
    const auto hint = [&text](QWidget* control, int number) { control->setToolTip(text(number)); };
    // The four octet hints of an address are consecutive numbers: first to fourth byte.
    const auto octetHints = [&hint](const OctetEdits& octets, int first) {
        for (size_t i = 0; i < octets.size(); ++i) hint(octets[i], first + static_cast<int>(i));
    };

    setWindowTitle(text(400));
    caption(L_SW_Desc, 401);
    caption(Btn_OK, 402);
    caption(Btn_Cancel, 403);
    hint(Btn_OK, 404);
    hint(Btn_Cancel, 405);

    caption(L_EthConn_Device_Name, 1933);
    hint(E_EthConn_Device_Name, 1934);
    caption(CB_EthConn_En_DHCP_Cable, 1935);
    hint(CB_EthConn_En_DHCP_Cable, 1936);
    caption(CB_EthConn_En_DHCP_WiFi, 1937);
    hint(CB_EthConn_En_DHCP_WiFi, 1938);
    caption(CB_EthConn_Enable_DNS, 1939);
    hint(CB_EthConn_Enable_DNS, 1940);
    caption(L_EthConn_Primary_DNS, 1941);
    octetHints(E_EthConn_Pri_DNS_IP, 1942);
    caption(L_EthConn_Secondary_DNS, 1946);
    octetHints(E_EthConn_Sec_DNS_IP, 1947);

    caption(L_IEC61850_Server_IP, 591);
    octetHints(E_IEC61850_Server_IP, 592);
    caption(L_IEC61850_Server_SM, 596);
    octetHints(E_IEC61850_Server_SM, 597);
    caption(CB_IEC61850_Server_En_GAT, 601);
    hint(CB_IEC61850_Server_En_GAT, 602);
    octetHints(E_IEC61850_Server_GAT, 603);
    caption(L_IEC61850_Server_Port, 407);
    hint(E_IEC61850_Server_Port, 408);
    caption(L_IEC61850_Server_Password, 409);
    hint(E_IEC61850_Server_Password, 410);
    caption(L_IEC61850_Name_of_Server, 1959);
    hint(E_IEC61850_Name_of_Server, 1960);

    caption(CB_TLS_Server_Enable, 412);
    hint(CB_TLS_Server_Enable, 413);
    caption(L_TLS_Server_Key, 414);
    hint(E_TLS_Server_Key, 415);
    caption(L_TLS_Server_Key_Pass, 416);
    hint(E_TLS_Server_Key_Pass, 417);
    caption(L_TLS_Server_Server_Cert, 418);
    hint(E_TLS_Server_Server_Cert, 419);
    caption(L_TLS_Server_Root_Cert, 420);
    hint(E_TLS_Server_Root_Cert, 421);
    caption(CB_TLS_Server_En_Known_Cert, 422);
    hint(CB_TLS_Server_En_Known_Cert, 423);

    caption(L_EtherNetIP_IP, 1613);
    octetHints(E_EtherNetIP_IP, 1614);
    caption(L_EtherNetIP_SM, 1618);
    octetHints(E_EtherNetIP_SM, 1619);
    caption(CB_EtherNetIP_GAT, 1623);
    hint(CB_EtherNetIP_GAT, 1624);
    octetHints(E_EtherNetIP_GAT, 1625);
    caption(L_EtherNetIP_TunnelPort, 1629);
    hint(E_EtherNetIP_TunnelPort, 1630);
    caption(L_EtherNetIP_NByte_In, 1631);
    hint(E_EtherNetIP_NByte_In, 1632);
    caption(L_EtherNetIP_NByte_Out, 1633);
    hint(E_EtherNetIP_NByte_Out, 1634);

    caption(L_NTP_Server_URL, 1917);
    hint(E_NTP_Server_URL, 1918);
    caption(L_NTP_Poll_Time, 1919);
    hint(E_NTP_Poll_Time, 1920);
    TLS_Rows->Set_Lang();
    Fit_Captions();
}

void TFParGen::Fit_Captions() {
    const std::vector<QWidget*> bodies = {CP_Ethernet_Connection->body(), CP_IEC61850_Server->body(),
                                          CP_TLS_Server->body(), CP_EtherNetIP->body(), CP_NTP->body()};
    const int extra = std::max(0, panel_grid::Caption_Overflow(bodies));
    panel_grid::Widen_Caption_Column(bodies, extra);
    clientWidth_ = kClientWidth + extra;
    if (width() != clientWidth_) resize(clientWidth_, height());
    Place_Bands();
}

}  // namespace cs
