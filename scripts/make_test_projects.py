#!/usr/bin/env python3
"""Writes COUNT varied, valid configurations into OUT_DIR (project-001 ...), the same for the same SEED:
communication parameters, IEC 61850 variables and known certificates, each file present or not, with
texts in Windows-1252 letters, both decimal marks and tables from empty to full. Every tenth folder
(project-003 ...) has a name in letters beyond ASCII, with a blank, as users name their stations."""
import argparse
import base64
import random
from pathlib import Path
from xml.sax.saxutils import quoteattr, escape

LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-"
ACCENTED = "àèéìòùÄÖÜßçñ€"  # each one byte in the device's character set
DATA_BYTES = 1438
# Five, so that each is among the folders that compare_windows_cli.sh runs every command on.
FOLDER_NAMES = ["Umspannwerk S\u00fcd", "\u041f\u043e\u0434\u0441\u0442\u0430\u043d\u0446\u0438\u044f",
                "\u5909\u96fb\u6240", "Station \u00d8rsted", "\u03a5\u03c0\u03bf\u03c3\u03c4\u03b1\u03b8\u03bc\u03cc\u03c2"]


def word(rng, low=1, high=16, accented=False):
    text = "".join(rng.choice(LETTERS) for _ in range(rng.randint(low, high)))
    if accented and rng.random() < 0.3:
        text += rng.choice(ACCENTED)
    return text


def octets(rng):
    return [str(rng.randint(0, 255)) for _ in range(4)]


def par_gen(rng):
    fields = []
    for prefix in ("IEC61850_Server_IP", "IEC61850_Server_SM", "IEC61850_Server_GAT"):
        fields += [(f"{prefix}{i + 1}", v) for i, v in enumerate(octets(rng))]
    port = rng.choice([102, 1, 65535, rng.randint(0, 9999), rng.randint(10001, 65535)])
    fields += [
        ("IEC61850_Server_EN_GAT", rng.choice("01")),
        ("IEC61850_Server_Port", str(port)),
        ("IEC61850_Server_Password", word(rng, 0, 24, accented=True)),
        ("IEC61850_Server_Name_Of_Server", word(rng, 1, 32, accented=True)),
        ("Eth_Conn_Device_Name", word(rng, 0, 20)),
        ("Eth_Conn_DHCP_Cable", rng.choice("01")),
        ("Eth_Conn_Enable_DNS", rng.choice("01")),
    ]
    for prefix in ("Eth_Conn_Primary_DNS", "Eth_Conn_Secondary_DNS"):
        fields += [(f"{prefix}{i + 1}", v) for i, v in enumerate(octets(rng))]
    tls = rng.random() < 0.5
    fields += [
        ("TLS_Server_Enable", "1" if tls else "0"),
        ("TLS_Server_Key", pem(rng, "PRIVATE KEY") if tls else ""),
        ("TLS_Server_Key_Password", word(rng, 0, 12) if tls else ""),
        ("TLS_Server_Server_Certificate", pem(rng, "CERTIFICATE") if tls else ""),
        ("TLS_Server_Root_Certificate", pem(rng, "CERTIFICATE") if tls and rng.random() < 0.7 else ""),
        ("TLS_Server_Enable_Known_Cert", rng.choice("01")),
    ]
    for prefix in ("EtherNetIP_IP", "EtherNetIP_SM", "EtherNetIP_GAT"):
        fields += [(f"{prefix}{i + 1}", v) for i, v in enumerate(octets(rng))]
    fields += [
        ("EtherNetIP_EN_GAT", rng.choice("01")),
        ("EtherNetIP_NB_Input", str(rng.randint(0, 496))),
        ("EtherNetIP_NB_Output", str(rng.randint(0, 496))),
        ("NTP_Server_URL", rng.choice(["", "pool.ntp.org", "10.0.0.1", word(rng, 3, 30) + ".example"])),
        ("NTP_Poll_Time", str(rng.randint(0, 10000000))),
    ]
    rng.shuffle(fields)  # the file's order does not matter to the reader
    body = "".join(f"<{name}>{escape(value)}</{name}>" for name, value in fields)
    line_end = rng.choice(["", "\n", "\r\n"])
    return f"<Par_Gen>{line_end}{body}{line_end}</Par_Gen>\n<!--SW_VERSION = 1.000-->\n"


def pem(rng, label):
    raw = bytes(rng.getrandbits(8) for _ in range(rng.randint(30, 600)))
    b64 = base64.b64encode(raw).decode()
    lines = [b64[i:i + 64] for i in range(0, len(b64), 64)]
    return f"-----BEGIN {label}-----\n" + "\n".join(lines) + f"\n-----END {label}-----\n"


def variables(rng):
    rows = []
    names = set()
    for _ in range(rng.choice([0, 1, 3, 10, 25, 50])):
        kind = rng.choice(["Int", "Float", "Digital (Bit)"])
        length = {"Int": rng.choice([1, 2, 4]), "Float": 4, "Digital (Bit)": 1}[kind]
        name = word(rng, 1, 20, accented=True)
        while name in names:
            name = word(rng, 1, 20)
        names.add(name)
        factor = rng.choice(["None", "1", "0.5", "2,5", "-3", "1e3", "none", "0,001"])
        rows.append({
            "Enable": rng.choice(["Y", "Y", "Y", "N"]),
            "Name": name,
            "Type": kind,
            "Length": str(length),
            "ReadOnly": rng.choice("YN"),
            "Position": str(rng.randint(0, DATA_BYTES - 1)),
            "StartBit": str(rng.randint(0, 7)),
            "Conversion": rng.choice(["None", "Int to Float", "Float to Int"]),
            "MultiplicationFactor": factor,
            "Swap": rng.choice("YN"),
            "SwapWord": rng.choice("YN"),
            "Mnemonic": word(rng, 0, 30, accented=True),
        })
    body = "".join("<row " + " ".join(f"{k}={quoteattr(v)}" for k, v in row.items()) + "/>\n" for row in rows)
    return f"<IEC61850_Variables>\n{body}</IEC61850_Variables>\n"


def known_certificates(rng):
    rows = []
    for _ in range(rng.choice([0, 1, 2, 5, 10])):
        rows.append({"Enable": rng.choice("YYN"), "Certificate": pem(rng, "CERTIFICATE"),
                     "Mnemonic": word(rng, 0, 20, accented=True)})
    body = "".join("<row " + " ".join(f"{k}={quoteattr(v, {chr(10): '&#10;'})}" for k, v in row.items()) + "/>\n"
                   for row in rows)
    return f"<TLS_Server_Known_Cert>\n{body}</TLS_Server_Known_Cert>\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("count", type=int)
    parser.add_argument("out_dir", type=Path)
    parser.add_argument("--seed", type=int, default=40518)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    for n in range(1, args.count + 1):
        name = f"project-{n:03d}"
        if n % 10 == 3:
            name += " " + FOLDER_NAMES[n // 10 % len(FOLDER_NAMES)]
        project = args.out_dir / name
        project.mkdir(parents=True, exist_ok=True)
        files = {"ParGen.xml": par_gen, "IEC61850_Variables.xml": variables, "TLS_Known_Cert.xml": known_certificates}
        # Every project holds at least one file; now and then one or two are missing.
        present = [name for name in files if rng.random() < 0.85] or ["ParGen.xml"]
        for name in present:
            # The program writes UTF-8; a file saved elsewhere may declare ISO-8859-1.
            text = files[name](rng)
            if rng.random() < 0.15:
                data = ('<?xml version="1.0" encoding="ISO-8859-1"?>\n' + text).encode("latin-1", errors="replace")
            else:
                data = text.encode("utf-8")
            (project / name).write_bytes(data)


if __name__ == "__main__":
    main()
