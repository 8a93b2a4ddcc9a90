// The printed listing of the parameters: the window's panels and captions, in the window's order.
#include "comm/par_gen_listing.h"

#include <gtest/gtest.h>

namespace cs {
namespace {

using Values = std::vector<std::pair<int, std::string>>;

Values Of(const ParGenListedPanel& panel) {
    Values values;
    for (const ParGenListedValue& value : panel.values) values.emplace_back(value.caption, value.value);
    return values;
}

TEST(ParGenListing, EveryPanelWithItsCaptionsInWindowOrder) {
    ParGen p = New_ParGen();
    p.deviceName = "gw-north";
    p.dhcpOnWiFi = true;  // not a choice of this model: not listed
    p.serverGatewayOn = true;
    p.serverPassword = "pw";
    p.tlsOn = true;
    p.tlsServerCertificate = "-----BEGIN CERTIFICATE-----\nAAAA\n";
    p.ntpPollTime = "60";
    const std::vector<ParGenListedPanel> panels = List_ParGen(p, "yes", "no");
    ASSERT_EQ(panels.size(), 5u);
    EXPECT_EQ(panels[0].caption, 1932);
    EXPECT_EQ(Of(panels[0]),
              (Values{{1933, "gw-north"}, {1935, "no"}, {1939, "no"}, {1941, "8.8.8.8"}, {1946, "8.8.8.8"}}));
    EXPECT_EQ(panels[1].caption, 406);
    EXPECT_EQ(Of(panels[1]), (Values{{591, "192.168.0.10"},
                                     {596, "255.255.255.0"},
                                     {601, "yes, 192.168.0.1"},
                                     {407, "102"},
                                     {409, kMaskedValue},
                                     {1959, "Gateway"}}));
    EXPECT_EQ(panels[2].caption, 411);
    EXPECT_EQ(Of(panels[2]), (Values{{412, "yes"},
                                     {414, ""},
                                     {416, ""},
                                     {418, "-----BEGIN CERTIFICATE----- (33 bytes)"},
                                     {420, ""},
                                     {422, "no"}}));
    EXPECT_EQ(panels[3].caption, 1612);
    EXPECT_EQ(
        Of(panels[3]),
        (Values{
            {1613, "192.168.0.5"}, {1618, "255.255.255.0"}, {1623, "no, 192.168.0.1"}, {1631, "496"}, {1633, "496"}}));
    EXPECT_EQ(panels[4].caption, 1916);
    EXPECT_EQ(Of(panels[4]), (Values{{1917, ""}, {1919, "60"}}));

    // Secrets say only whether they are set.
    for (const ParGenListedPanel& panel : panels)
        for (const ParGenListedValue& value : panel.values)
            EXPECT_EQ(value.masked, value.caption == 409 || value.caption == 414 || value.caption == 416)
                << value.caption;
}

}  // namespace
}  // namespace cs
