#include "full_project.h"

#include <openssl/asn1.h>

#include <ctime>

#include "support/temp_dir.h"
#include "support/tls_material.h"

namespace cs::test {

const KnownClient& Known_Client() {
    static const KnownClient client = [] {
        const Pkey key = New_Ec_Key();
        const X509Ptr certificate =
            Make_Certificate({.subject = "O=Plant,CN=scada-station-4", .key = key.get(), .validToDays = 400});
        std::tm end{};
        ASN1_TIME_to_tm(X509_get0_notAfter(certificate.get()), &end);
        char day[16];
        std::strftime(day, sizeof day, "%Y-%m-%d", &end);
        return KnownClient{Pem(certificate.get()), day};
    }();
    return client;
}

namespace {

std::string Xml_Attribute(const std::string& text) {
    std::string escaped;
    for (char c : text) escaped += c == '\n' ? std::string("&#10;") : std::string(1, c);
    return escaped;
}

}  // namespace

void Write_Full_Project(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    Write_File(dir / "ParGen.xml",
               "<Par_Gen><IEC61850_Server_IP1>10</IEC61850_Server_IP1><IEC61850_Server_Password>Secret-pw-77"
               "</IEC61850_Server_Password>"
               "<IEC61850_Server_Name_Of_Server>Substation_7</IEC61850_Server_Name_Of_Server>"
               "<Eth_Conn_Device_Name>gw-north</Eth_Conn_Device_Name><TLS_Server_Enable>1</TLS_Server_Enable>"
               "<TLS_Server_Enable_Known_Cert>1</TLS_Server_Enable_Known_Cert>"
               "<TLS_Server_Key>-----BEGIN PRIVATE KEY-----\nPRIVATEKEYBYTES\n-----END PRIVATE KEY-----"
               "</TLS_Server_Key>"
               "<TLS_Server_Key_Password>Key-pw-99</TLS_Server_Key_Password>"
               "<NTP_Server_URL>pool.ntp.org</NTP_Server_URL><NTP_Poll_Time>60</NTP_Poll_Time></Par_Gen>"
               "<!--SW_VERSION = 1.000-->");
    std::string rows;
    for (int i = 1; i <= 12; ++i)
        rows += "<row Enable=\"Y\" Name=\"Feeder_" + std::to_string(i) + "\" Type=\"Float\" Length=\"4\" Position=\"" +
                std::to_string(i * 4) + "\" Conversion=\"None\" MultiplicationFactor=\"0,1\" Mnemonic=\"Current L" +
                std::to_string(i) + "\"/>";
    Write_File(dir / "IEC61850_Variables.xml", "<IEC61850_Variables>" + rows + "</IEC61850_Variables>");
    Write_File(dir / "TLS_Known_Cert.xml",
               "<TLS_Server_Known_Cert><row Enable=\"Y\" Certificate=\"-----BEGIN CERTIFICATE-----&#10;MIIBclient&#10;"
               "-----END CERTIFICATE-----\" Mnemonic=\"SCADA client\"/><row Enable=\"N\" Certificate=\"old\" "
               "Mnemonic=\"retired\"/><row Enable=\"Y\" Certificate=\"" +
                   Xml_Attribute(Known_Client().pem) + "\" Mnemonic=\"Station 4\"/></TLS_Server_Known_Cert>");
}

}  // namespace cs::test
