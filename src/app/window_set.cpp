#include "app/window_set.h"

#include <algorithm>

#include "app/main_window.h"
#include "app/tfabout.h"
#include "app/tfnew_project.h"
#include "app/tfopenconf.h"
#include "comm/tfpargen.h"
#include "family/tfbacnetaccess.h"
#include "family/tfbacnetslavesetaccess.h"
#include "family/tfdefoffset.h"
#include "family/tfdnet.h"
#include "family/tfknxaccess.h"
#include "family/tfmodbus_tcp_master_set_access.h"
#include "family/tfmqtt_set_topic.h"
#include "family/tfreceivecan.h"
#include "family/tfreceivej1939.h"
#include "family/tfreceivenmea.h"
#include "family/tfset_pdo_access.h"
#include "family/tfset_sdo_client_access.h"
#include "family/tfset_sdo_server_access.h"
#include "family/tfsetaccess.h"
#include "family/tfsnmp_trap_access.h"
#include "family/tfsnmpmanageraccess.h"
#include "family/tftransmitcan.h"
#include "family/tftransmitj1939.h"
#include "family/tftransmitnmea.h"
#include "tables/tfiec61850_variables.h"
#include "tables/tftls_server_known_cert.h"
#include "update/tfboot.h"
#include "app/tfsoftoptions.h"

namespace cs {

WindowSet::WindowSet(SharedState& state, QWidget* owner) : state_(state), owner_(owner) {}

TFNew_Project& WindowSet::New_Project() { return Lazy(newProject_, kNewProject); }
TFOpenConf& WindowSet::Open_Conf() { return Lazy(openConf_, kOpenConf); }
TFParGen& WindowSet::Par_Gen() { return Lazy(parGen_, kParGen); }
TFBoot& WindowSet::Boot() { return Lazy(boot_, kBoot); }
TFIEC61850_Variables& WindowSet::IEC61850_Variables() { return Lazy(iec61850Variables_, kIEC61850); }
TFTLS_Server_Known_Cert& WindowSet::TLS_Known_Cert() { return Lazy(tlsKnownCert_, kTLS); }

TFSoftOptions& WindowSet::Soft_Options() {
    const bool created = softOptions_ != nullptr;
    TFSoftOptions& window = Lazy(softOptions_, kSoftOptions);
    if (!created) {
        // A language chosen there switches every window at once, the main window first.
        window.Set_Change_Language([this] {
            if (auto* main = qobject_cast<TFMontavoreFirmWare*>(owner_))
                main->Change_Language();
            else
                Change_Language();
        });
    }
    return window;
}

TFAbout& WindowSet::About() {
    if (!about_) about_ = new TFAbout(state_, owner_);
    return *about_;
}

void WindowSet::Show_About() { About().exec(); }

bool WindowSet::Show_SoftOptions() { return Soft_Options().exec() == QDialog::Accepted; }

void WindowSet::Show_ParGen() { Par_Gen().exec(); }

void WindowSet::Show_IEC61850_Variables() { IEC61850_Variables().exec(); }

void WindowSet::Show_TLS_Known_Cert() { TLS_Known_Cert().exec(); }

// Step 5 always updates over Ethernet.
void WindowSet::Show_Boot() {
    Boot().Form_Type = TFBoot::FormType::Ethernet;
    Boot().exec();
}

TFSetAccess& WindowSet::Set_Access() { return Lazy(setAccess_, kSetAccess); }
TFModbus_TCP_Master_Set_Access& WindowSet::Modbus_TCP_Master_Set_Access() {
    return Lazy(modbusTcpMasterSetAccess_, kModbus_TCP_Master_Set_Access);
}
TFBACnetAccess& WindowSet::BACnet_Access() { return Lazy(bacnetAccess_, kBACnetAccess); }
TFBACnetSlaveSetAccess& WindowSet::BACnet_Slave_Set_Access() {
    return Lazy(bacnetSlaveSetAccess_, kBACnetSlaveSetAccess);
}
TFReceiveCAN& WindowSet::Receive_CAN() { return Lazy(receiveCan_, kReceiveCAN); }
TFTransmitCAN& WindowSet::Transmit_CAN() { return Lazy(transmitCan_, kTransmitCAN); }
TFSet_PDO_Access& WindowSet::Set_PDO_Access() { return Lazy(setPdoAccess_, kSet_PDO_Access); }
TFSet_SDO_Client_Access& WindowSet::Set_SDO_Client_Access() {
    return Lazy(setSdoClientAccess_, kSet_SDO_Client_Access);
}
TFSet_SDO_Server_Access& WindowSet::Set_SDO_Server_Access() {
    return Lazy(setSdoServerAccess_, kSet_SDO_Server_Access);
}
TFDNet& WindowSet::DNet() { return Lazy(dNet_, kDNet); }
TFDefOffset& WindowSet::Def_Offset() { return Lazy(defOffset_, kDefOffset); }
TFReceiveJ1939& WindowSet::Receive_J1939() { return Lazy(receiveJ1939_, kReceiveJ1939); }
TFTransmitJ1939& WindowSet::Transmit_J1939() { return Lazy(transmitJ1939_, kTransmitJ1939); }
TFKNXAccess& WindowSet::KNX_Access() { return Lazy(knxAccess_, kKNXAccess); }
// The Set Topic dialog belongs to this window, which passes its language on to it.
TFMQTT_Set_Topic& WindowSet::MQTT_Set_Topic() { return Lazy(mqttSetTopic_, kMQTT_Set_Topic); }
TFReceiveNMEA& WindowSet::Receive_NMEA() { return Lazy(receiveNmea_, kReceiveNMEA); }
TFTransmitNMEA& WindowSet::Transmit_NMEA() { return Lazy(transmitNmea_, kTransmitNMEA); }
TFSNMPManagerAccess& WindowSet::SNMP_Manager_Access() { return Lazy(snmpManagerAccess_, kSNMPManagerAccess); }
TFSNMP_Trap_Access& WindowSet::SNMP_Trap_Access() { return Lazy(snmpTrapAccess_, kSNMP_Trap_Access); }

void WindowSet::Show_Family(FamilyWindow window) {
    switch (window) {
        case FamilyWindow::BACnetSlaveSetAccess:
            BACnet_Slave_Set_Access().exec();
            break;
        case FamilyWindow::ReceiveCAN:
            Receive_CAN().exec();
            break;
        case FamilyWindow::TransmitCAN:
            Transmit_CAN().exec();
            break;
        case FamilyWindow::Set_PDO_Access:
            Set_PDO_Access().exec();
            break;
        case FamilyWindow::Set_SDO_Client_Access:
            Set_SDO_Client_Access().exec();
            break;
        case FamilyWindow::Set_SDO_Server_Access:
            Set_SDO_Server_Access().exec();
            break;
        case FamilyWindow::DNet:
            DNet().exec();
            break;
        case FamilyWindow::DefOffset:
            Def_Offset().exec();
            break;
        case FamilyWindow::KNXAccess:
            KNX_Access().exec();
            break;
        case FamilyWindow::MQTT_Set_Topic:
            MQTT_Set_Topic().exec();
            break;
        case FamilyWindow::SNMPManagerAccess:
            SNMP_Manager_Access().exec();
            break;
        case FamilyWindow::SNMP_Trap_Access:
            SNMP_Trap_Access().exec();
            break;
    }  // no default: every family button has its case
}

void WindowSet::Create_All() {
    New_Project();
    Open_Conf();
    About();
    Soft_Options();
    Par_Gen();
    TLS_Known_Cert();
    IEC61850_Variables();
    Boot();
    Set_Access();
    Modbus_TCP_Master_Set_Access();
    BACnet_Access();
    BACnet_Slave_Set_Access();
    Receive_CAN();
    Transmit_CAN();
    Set_PDO_Access();
    Set_SDO_Client_Access();
    Set_SDO_Server_Access();
    DNet();
    Def_Offset();
    Receive_J1939();
    Transmit_J1939();
    KNX_Access();
    MQTT_Set_Topic();
    Receive_NMEA();
    Transmit_NMEA();
    SNMP_Manager_Access();
    SNMP_Trap_Access();
}

void WindowSet::Change_Language() {
    std::stable_sort(created_.begin(), created_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [rank, window] : created_) window->Set_Lang();
}

}  // namespace cs
