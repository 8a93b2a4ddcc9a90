#!/usr/bin/env python3
"""Kills `cs40518-cli compile` at random moments and counts bank pairs that no longer belong together.

The project switches between two contents on every run, so bin/bank1.bin and bin/bank2.bin must always
both be of content A or both of content B; one of each is a mixed pair. Each mixed pair is counted once
and mended by an undisturbed compile before the next run. Also counts the temporary bank
files left in bin/ right after each kill and after one last compile that is not killed.

    scripts/bank_kill_loop.py build/bin/cs40518-cli [RUNS]
"""
import hashlib
import os
import random
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def par_gen(ntp_name, device_name):
    elements = {"NTP_Server_URL": ntp_name, "NTP_Poll_Time": "60", "Eth_Conn_Device_Name": device_name}
    return "<Par_Gen>" + "".join(f"<{k}>{v}</{k}>" for k, v in elements.items()) + "</Par_Gen>"


def known_certs(letter):
    rows = "".join(f'<row Enable="Y" Certificate="{letter * 4000}"/>' for _ in range(10))
    return f"<TLS_Server_Known_Cert>{rows}</TLS_Server_Known_Cert>"


CONTENTS = [
    {"ParGen.xml": par_gen("pool.ntp.org", "a"), "TLS_Known_Cert.xml": known_certs("a")},
    {"ParGen.xml": par_gen("", "b"), "TLS_Known_Cert.xml": known_certs("b")},
]


def write_project(project, content):
    for name, text in content.items():
        with open(os.path.join(project, name), "w", encoding="utf-8") as f:
            f.write(text)


def digest(path):
    try:
        with open(path, "rb") as f:
            return hashlib.sha256(f.read()).hexdigest()
    except FileNotFoundError:
        return None


def temporaries(bin_dir):
    return [n for n in os.listdir(bin_dir) if n.startswith(("bank1.bin.", "bank2.bin."))]


def main():
    cli = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    work = tempfile.mkdtemp(prefix="bank-kill-")
    try:
        project = os.path.join(work, "P")
        bin_dir = os.path.join(project, "bin")
        os.makedirs(bin_dir)
        compile_cmd = [cli, "compile", project]

        # The pair each content gives, and how long an undisturbed compile takes.
        pairs, durations = [], []
        for content in CONTENTS:
            write_project(project, content)
            for _ in range(5):
                start = time.monotonic()
                subprocess.run(compile_cmd, check=True, stdout=subprocess.DEVNULL)
                durations.append(time.monotonic() - start)
            pairs.append((digest(os.path.join(bin_dir, "bank1.bin")), digest(os.path.join(bin_dir, "bank2.bin"))))
        assert pairs[0][0] != pairs[1][0] and pairs[0][1] != pairs[1][1]
        window = statistics.median(durations) * 1.2

        mixed = killed = leftovers_seen = 0
        for run in range(runs):
            write_project(project, CONTENTS[run % 2])
            process = subprocess.Popen(compile_cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(random.uniform(0, window))
            if process.poll() is None:
                process.send_signal(signal.SIGKILL)
                killed += 1
            process.wait()
            pair = (digest(os.path.join(bin_dir, "bank1.bin")), digest(os.path.join(bin_dir, "bank2.bin")))
            leftovers_seen += len(temporaries(bin_dir))
            if pair not in pairs:
                # Counted once, then mended, so that every run starts from a consistent pair.
                mixed += 1
                subprocess.run(compile_cmd, check=True, stdout=subprocess.DEVNULL)

        subprocess.run(compile_cmd, check=True, stdout=subprocess.DEVNULL)
        remaining = temporaries(bin_dir)
        print(f"runs {runs}, killed while running {killed}, mixed pairs {mixed}, "
              f"temporary files seen after kills {leftovers_seen}, left after the next compile {len(remaining)} "
              f"(compile takes {statistics.median(durations) * 1000:.1f} ms)")
        return 1 if mixed or remaining else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
