// radio_emulator: a VR-120 on a pseudo-terminal, for trying and timing the clone transfers by
// hand or from scripts.
//
//   radio_emulator send [IMAGE] [options]     the receiver sends IMAGE (a .120 file; blocks
//                                             231..239 hold a filler pattern) - for a read
//   radio_emulator receive [options]          the receiver takes a write
// options: --line-rate  --no-echo  --short-at K  --long-at K  --bad-checksum N  --stall-at K
//          --short-every K  --long-every K  --burst MS  --delay MS (before each answer)
//          --opening HEX (8 bytes)  --frame-head HEX (4 bytes): another receiver's layout
//          --keeps-sending (a device that sends all the time)
//          --out FILE (receive: the image received)  --wait SECONDS (default 300)
//
// Prints the device to open on its first line, then a report when the exchange is over.
#include "support/radio_emulator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

using de120::test::RadioEmulator;
using de120::test::RadioFaults;

int main(int argc, char** argv) {
    if (argc < 2 || (std::strcmp(argv[1], "send") != 0 && std::strcmp(argv[1], "receive") != 0)) {
        std::cerr << "usage: radio_emulator send [IMAGE] [options] | receive [options]\n";
        return 2;
    }
    const bool send = std::strcmp(argv[1], "send") == 0;
    RadioFaults faults;
    std::string memory, outPath;
    int waitSeconds = 300;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> int { return i + 1 < argc ? std::atoi(argv[++i]) : -1; };
        if (a == "--line-rate")
            faults.lineRate = true;
        else if (a == "--keeps-sending")
            faults.keepsSending = true;
        else if (a == "--no-echo")
            faults.echo = false;
        else if (a == "--short-at")
            faults.shortAnswerAt = next();
        else if (a == "--long-at")
            faults.longAnswerAt = next();
        else if (a == "--bad-checksum")
            faults.badChecksumBlock = next();
        else if (a == "--short-every")
            faults.shortAnswerEvery = next();
        else if (a == "--long-every")
            faults.longAnswerEvery = next();
        else if (a == "--burst")
            faults.burstMs = next();
        else if (a == "--delay")
            faults.answerDelayMs = next();
        else if (a == "--stall-at")
            faults.stallAt = next();
        else if (a == "--wait")
            waitSeconds = next();
        else if ((a == "--opening" || a == "--frame-head") && i + 1 < argc) {
            std::string bytes;
            for (const char* h = argv[++i]; h[0] && h[1]; h += 2)
                bytes.push_back(
                    static_cast<char>(std::strtol(std::string(h, 2).c_str(), nullptr, 16)));
            (a == "--opening" ? faults.opening : faults.frameHead) = bytes;
        } else if (a == "--out" && i + 1 < argc)
            outPath = argv[++i];
        else if (send && memory.empty() && a[0] != '-') {
            std::ifstream in(a, std::ios::binary);
            memory.assign(std::istreambuf_iterator<char>(in), {});
            if (memory.size() < 7392) {
                std::cerr << "radio_emulator: " << a << " is not a 7392-byte image\n";
                return 2;
            }
            memory.resize(7392);
            for (int k = 7392; k < RadioEmulator::kMemorySize; ++k)
                memory.push_back(static_cast<char>(k * 5));
        } else {
            std::cerr << "radio_emulator: unknown option " << a << '\n';
            return 2;
        }
    }
    RadioEmulator radio(send ? RadioEmulator::Mode::Send : RadioEmulator::Mode::Receive, memory,
                        faults);
    std::string error;
    if (!radio.Start(&error)) {
        std::cerr << "radio_emulator: " << error << '\n';
        return 1;
    }
    std::cout << radio.devicePath() << std::endl;
    if (!radio.WaitUntilFinished(waitSeconds * 1000)) {
        std::cout << "not finished after " << waitSeconds << " s; " << radio.received().size()
                  << " bytes received\n";
        return 1;
    }
    std::cout << "exchange: " << radio.exchangeMs() / 1000.0 << " s\n";
    std::cout << "line settings 9600 8N1 seen: " << (radio.lineSettingsSeen() ? "yes" : "no")
              << '\n';
    if (send) {
        std::cout << "requests: " << radio.requests() << '\n';
        std::cout << "sent on a busy wire: " << radio.busyWireSends() << '\n';
        std::cout << "latest byte: " << radio.latestByteMs() << " ms after its time\n";
        return 0;
    }
    const auto report = radio.ParseWrite();
    std::cout << "received: " << radio.received().size() << " bytes, " << report.frames
              << " frames, " << (report.wellFormed ? "well formed" : report.problem) << '\n';
    std::cout << "smallest gap between frames: " << report.minFrameGapMs << " ms\n";
    if (!outPath.empty() && report.wellFormed)
        std::ofstream(outPath, std::ios::binary).write(report.memory.data(), 7392);
    return report.wellFormed ? 0 : 1;
}
