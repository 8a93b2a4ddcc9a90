#pragma once
#include <QWidget>
#include <utility>
#include <vector>

#include "foundation/qt/lang_window.h"
#include "foundation/shared_state.h"

namespace cs {

class TFAbout;
class TFNew_Project;
class TFOpenConf;
class TFParGen;
class TFBoot;
class TFSoftOptions;
class TFIEC61850_Variables;
class TFTLS_Server_Known_Cert;
class TFSetAccess;
class TFModbus_TCP_Master_Set_Access;
class TFBACnetAccess;
class TFBACnetSlaveSetAccess;
class TFReceiveCAN;
class TFTransmitCAN;
class TFSet_PDO_Access;
class TFSet_SDO_Client_Access;
class TFSet_SDO_Server_Access;
class TFDNet;
class TFDefOffset;
class TFReceiveJ1939;
class TFTransmitJ1939;
class TFKNXAccess;
class TFMQTT_Set_Topic;
class TFReceiveNMEA;
class TFTransmitNMEA;
class TFSNMPManagerAccess;
class TFSNMP_Trap_Access;

// The hidden family buttons of the main window and the windows they show.
enum class FamilyWindow {
    BACnetSlaveSetAccess, ReceiveCAN, TransmitCAN, Set_PDO_Access, Set_SDO_Client_Access,
    Set_SDO_Server_Access, DNet, DefOffset, KNXAccess, MQTT_Set_Topic, SNMPManagerAccess, SNMP_Trap_Access
};

// Every window of the program but the main one. Each exists once for the whole run and keeps its state
// between showings; it is created on first use, which starts the program quicker and looks the same to
// the user: a window applies the loaded texts when it is created, and Change_Language reaches all that
// exist.
class WindowSet {
public:
    WindowSet(SharedState& state, QWidget* owner);

    TFNew_Project& New_Project();
    TFOpenConf& Open_Conf();
    TFParGen& Par_Gen();
    TFBoot& Boot();
    TFIEC61850_Variables& IEC61850_Variables();
    TFTLS_Server_Known_Cert& TLS_Known_Cert();
    TFSoftOptions& Soft_Options();
    TFAbout& About();
    // The family windows; those reached from no button are shown only through these.
    TFSetAccess& Set_Access();
    TFModbus_TCP_Master_Set_Access& Modbus_TCP_Master_Set_Access();
    TFBACnetAccess& BACnet_Access();
    TFBACnetSlaveSetAccess& BACnet_Slave_Set_Access();
    TFReceiveCAN& Receive_CAN();
    TFTransmitCAN& Transmit_CAN();
    TFSet_PDO_Access& Set_PDO_Access();
    TFSet_SDO_Client_Access& Set_SDO_Client_Access();
    TFSet_SDO_Server_Access& Set_SDO_Server_Access();
    TFDNet& DNet();
    TFDefOffset& Def_Offset();
    TFReceiveJ1939& Receive_J1939();
    TFTransmitJ1939& Transmit_J1939();
    TFKNXAccess& KNX_Access();
    TFMQTT_Set_Topic& MQTT_Set_Topic();
    TFReceiveNMEA& Receive_NMEA();
    TFTransmitNMEA& Transmit_NMEA();
    TFSNMPManagerAccess& SNMP_Manager_Access();
    TFSNMP_Trap_Access& SNMP_Trap_Access();

    void Show_About();
    bool Show_SoftOptions();  // true when the options were confirmed with OK
    void Show_ParGen();
    void Show_IEC61850_Variables();
    void Show_TLS_Known_Cert();
    void Show_Boot();
    void Show_Family(FamilyWindow window);

    // Creates every window that does not exist yet (benchmarks compare this with creation on first use).
    void Create_All();

    // Set_Lang of every window created so far, in the program's fixed order.
    void Change_Language();

private:
    // Position of each window in the order Change_Language follows.
    enum Rank { kNewProject, kOpenConf, kSoftOptions, kBoot, kParGen, kTLS, kIEC61850, kFamily };
    // The family windows follow, each at kFamily + its place in the family's order.
    enum FamilyRank {
        kSetAccess = kFamily, kModbus_TCP_Master_Set_Access, kProfinetFileName, kBACnetAccess, kImportEDEFile,
        kBACnetSlaveSetAccess, kBACnet_Eng_Unit, kReceiveCAN, kTransmitCAN, kSet_PDO_Access, kSet_SDO_Client_Access,
        kSet_SDO_Server_Access, kDNet, kDefOffset, kReceiveJ1939, kTransmitJ1939, kKNXAccess, kMQTT_Set_Topic,
        kTopicTemplate, kReceiveNMEA, kTransmitNMEA, kSNMPManagerAccess, kSNMP_Trap_Access,
    };

    template <class Window>
    Window& Lazy(Window*& slot, int rank) {
        if (!slot) {
            slot = new Window(state_, owner_);
            created_.emplace_back(rank, slot);
        }
        return *slot;
    }

    SharedState& state_;
    QWidget* owner_;
    std::vector<std::pair<int, LangWindow*>> created_;

    TFNew_Project* newProject_ = nullptr;
    TFOpenConf* openConf_ = nullptr;
    TFParGen* parGen_ = nullptr;
    TFBoot* boot_ = nullptr;
    TFIEC61850_Variables* iec61850Variables_ = nullptr;
    TFTLS_Server_Known_Cert* tlsKnownCert_ = nullptr;
    TFSoftOptions* softOptions_ = nullptr;
    TFAbout* about_ = nullptr;  // not translated: outside Change_Language
    TFSetAccess* setAccess_ = nullptr;
    TFModbus_TCP_Master_Set_Access* modbusTcpMasterSetAccess_ = nullptr;
    TFBACnetAccess* bacnetAccess_ = nullptr;
    TFBACnetSlaveSetAccess* bacnetSlaveSetAccess_ = nullptr;
    TFReceiveCAN* receiveCan_ = nullptr;
    TFTransmitCAN* transmitCan_ = nullptr;
    TFSet_PDO_Access* setPdoAccess_ = nullptr;
    TFSet_SDO_Client_Access* setSdoClientAccess_ = nullptr;
    TFSet_SDO_Server_Access* setSdoServerAccess_ = nullptr;
    TFDNet* dNet_ = nullptr;
    TFDefOffset* defOffset_ = nullptr;
    TFReceiveJ1939* receiveJ1939_ = nullptr;
    TFTransmitJ1939* transmitJ1939_ = nullptr;
    TFKNXAccess* knxAccess_ = nullptr;
    TFMQTT_Set_Topic* mqttSetTopic_ = nullptr;  // owns TFTopicTemplate
    TFReceiveNMEA* receiveNmea_ = nullptr;
    TFTransmitNMEA* transmitNmea_ = nullptr;
    TFSNMPManagerAccess* snmpManagerAccess_ = nullptr;
    TFSNMP_Trap_Access* snmpTrapAccess_ = nullptr;
};

}  // namespace cs
